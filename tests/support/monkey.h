#pragma once

#include "support/driver.h"

namespace tumble::support {

/// Random taps, drags, keys and trips to the background. It returns to the scene whenever it leaves it.
void Monkey(Driver& game, float seconds, uint64_t seed);

}  // namespace tumble::support
