#pragma once

#include "platform/core/random.h"

namespace tumble::wizard_arena {

/// A stretch of the arena's floor, in whole metres from its middle along one axis, both ends in.
struct Span {
  int from = 0;
  int to = 0;

  /// A whole metre of it, at random.
  int Pick() const { return Random::Int(from, to + 1); }
};

/// Where enemies and health appear, across and along the floor.
inline constexpr Span kField{-32, 31};
/// Along the volcanic hall, where the golems come from further off.
inline constexpr Span kLongField{-45, 44};

}  // namespace tumble::wizard_arena
