#pragma once

#include <cstdint>

namespace tumble::support {

/// Covers every transform, the random generator and the preferences of the running game.
uint64_t Checksum();

}  // namespace tumble::support
