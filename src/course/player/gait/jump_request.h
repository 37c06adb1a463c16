#pragma once

#include <limits>

#include "platform/physics/character_motor.h"

namespace tumble::course {

/// Carries a press of the jump button from its frame to a physics step, and allows one jump between landings.
class JumpRequest {
 public:
  /// A controller's settings.
  struct Rules {
    bool whenSliding = false;   ///< Ground too steep to stand on counts too.
    float preGroundGrace = 0;   ///< Seconds that a press waits for the ground.
    float postGroundGrace = 0;  ///< Seconds past an edge in which a jump still counts.

    bool IsGrounded(const Ground& ground) const { return whenSliding ? ground.found : ground.stable; }
  };

  /// Up, or away from a slope that is too steep to stand on.
  static Vec3 Direction(const CharacterMotor& motor);

  void Request();
  void Withdraw() { requested_ = false; }
  /// As if no jump had been used since the last landing.
  void Renew() { consumed_ = tookOff_ = false; }

  bool requested() const { return requested_; }
  bool consumed() const { return consumed_; }
  /// In the latest step, which still reports the ground.
  bool tookOff() const { return tookOff_; }

  // These go in this order within a step.
  void BeginStep(float seconds);
  bool IsAllowed(const Ground& ground, const Rules& rules) const;
  /// Uses the jump up. `launch` takes the place of the velocity's part along `up`.
  void TakeOff(Vec3& velocity, Vec3 launch, Vec3 up);
  /// Whether the character stays on the ground, and so may jump again.
  bool EndStep(float seconds, const Ground& ground, const Rules& rules);

 private:
  bool requested_ = false;
  bool consumed_ = false;
  bool tookOff_ = false;
  float sinceRequest_ = std::numeric_limits<float>::infinity();
  float sinceGrounded_ = 0;
};

}  // namespace tumble::course
