#pragma once

#include "platform/scene/object.h"

// Moves that the player and the bots share.
namespace tumble::course {

struct Flight {
  float seconds;
  float distance;  ///< Metres, in a random level direction.
  float height;    ///< Metres, at the top of the arc.
};

/// Throws a body through the air, spinning wildly.
Routine FlyAndSpin(Ref<Object> body, Flight flight);
/// The same, then lays it on its back on the ground where it came down, or at height 0 over a hole.
Routine FlyAndLand(Ref<Object> body, Flight flight);
Routine TurnTo(Ref<Object> object, Quat rotation, float seconds);

/// The height of an arc that peaks at 1 when `t`, which runs from 0 to 1, is a half.
constexpr float Arc(float t) { return 4 * t * (1 - t); }

}  // namespace tumble::course
