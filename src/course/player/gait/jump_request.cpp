/*
 * Decides whether a press becomes a jump from two clocks, the time since the press and the time
 * since the ground.
 */
#include "course/player/gait/jump_request.h"

namespace tumble::course {

Vec3 JumpRequest::Direction(const CharacterMotor& motor) {
  const Ground& ground = motor.ground();
  return ground.found && !ground.stable ? ground.normal : motor.up();
}

void JumpRequest::Request() {
  requested_ = true;
  sinceRequest_ = 0;
}

void JumpRequest::BeginStep(float seconds) {
  tookOff_ = false;
  sinceRequest_ += seconds;
}

bool JumpRequest::IsAllowed(const Ground& ground, const Rules& rules) const {
  return !consumed_ && (rules.IsGrounded(ground) || sinceGrounded_ <= rules.postGroundGrace);
}

void JumpRequest::TakeOff(Vec3& velocity, Vec3 launch, Vec3 up) {
  // Removes the old speed along `up` first: falling at 8 with a launch of 10 still leaves at 10,
  // not 2.
  velocity += launch - Project(velocity, up);
  requested_ = false;
  consumed_ = tookOff_ = true;
}

bool JumpRequest::EndStep(float seconds, const Ground& ground, const Rules& rules) {
  // Runs after the take-off decision, so even with no grace a press gets one step.
  if (sinceRequest_ > rules.preGroundGrace) requested_ = false;
  const bool grounded = rules.IsGrounded(ground);
  sinceGrounded_ = grounded ? 0 : sinceGrounded_ + seconds;
  // Without the `tookOff_` test, ground still reported in the jump's own step would allow another
  // jump at once.
  if (!grounded || tookOff_) return false;
  consumed_ = false;
  return true;
}

}  // namespace tumble::course
