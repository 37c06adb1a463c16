#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace tumble {

/// A point of the navigation mesh, with the polygon that tells one storey from another. It reads as false for none.
struct NavSpot {
  uint32_t polygon = 0;
  Vec3 position;

  explicit operator bool() const { return polygon != 0; }
};

}  // namespace tumble
