/*
 * Turns a frame's input into the rotation and velocity that the motor asks for in its steps.
 * `SetInputs` stores the steering and any jump request, since frames and steps need not coincide;
 * `UpdateRotation` and `UpdateVelocity` use them, and `AfterCharacterUpdate` settles the jump and
 * the crouch once the motor has moved. Within a step the velocity is first run or flown, then
 * given the jump, then the outside pushes.
 */
#include "course/player/lobby/lobby_controller.h"

namespace tumble::course {

void ExampleCharacterController::OnCreate() {
  motor_ = object().Get<CharacterMotor>();
  if (Require(motor_, "a motor beside it")) motor_->controller = *this;
}

void ExampleCharacterController::OnStart() {
  Require(MeshRoot, "MeshRoot");
  SprintStatus = false;
}

void ExampleCharacterController::SetInputs(const PlayerCharacterInputs& inputs) {
  steering_ = SteerByCamera(inputs, motor_->up());
  // With the stick at rest this look is zero, which `UpdateRotation` takes as keeping the present
  // heading.
  if (OrientationMethod == course::OrientationMethod::TowardsMovement) steering_.look = Normalized(steering_.move);
  if (inputs.JumpDown) RequestJump();
  // Sounds ignore the time scale, and would march on behind a pause.
  SoundSteps(!IsZero(steering_.move) && Time::Scale() > 0);
  crouch_.ReadInputs(inputs, figure());
}

void ExampleCharacterController::SoundSteps(bool on) {
  // Acts just on a change; calling `Play` every frame would keep restarting the loop.
  if (!audioSteps || on == audioSteps->IsPlaying()) return;
  if (on) {
    audioSteps->Play();
  } else {
    audioSteps->Stop();
  }
}

void ExampleCharacterController::OnSpintDown() {
  SprintStatus = true;
  RequestJump();
}

void ExampleCharacterController::OnsprintUp() {
  SprintStatus = false;
  // Cancels a press that is still waiting; a jump already taken goes on.
  jump_.Withdraw();
}

void ExampleCharacterController::OnForceUp() {
  motor_->ForceUnground();
  if (_animator) _animator->SetBool("isJump", true);
}

void ExampleCharacterController::OnJumpAfter() {
  jumpForced_ = true;
  OnForceUp();
}

void ExampleCharacterController::UpdateRotation(Quat& rotation, float seconds) {
  const Vec3 look = ProjectOnPlane(steering_.look, motor_->up());
  if (OrientationSharpness > 0 && !IsZero(look)) {
    rotation = LookRotation(HeadingTowards(*motor_, look, Damping(OrientationSharpness, seconds)), motor_->up());
  }
  Lean(rotation, Damping(BonusOrientationSharpness, seconds));
}

void ExampleCharacterController::Lean(Quat& rotation, float weight) {
  using enum course::BonusOrientationMethod;
  const bool onSlope = BonusOrientationMethod == TowardsGroundSlopeAndGravity && motor_->ground().stable;
  // `None` still leans towards the world's up, so a tilted character rights itself.
  Vec3 wanted = BonusOrientationMethod == None ? kUp : -Normalized(Gravity);
  if (onSlope) wanted = motor_->ground().normal;
  if (IsZero(wanted)) return;

  // The old up axis is needed twice: for the turn, which leaves the heading alone, and for the
  // shift below. Moving the position by (old up - new up) times the radius leaves the centre of
  // the capsule's lower sphere where it was.
  const Vec3 up = rotation * kUp;
  rotation = FromToRotation(up, Slerp(up, wanted, weight)) * rotation;
  // It rolls on the capsule's round end. The motor's own `SetPosition` is a teleport, and would lose the ground.
  if (onSlope) transform().SetPosition(motor_->position() + (up - rotation * kUp) * motor_->capsule().radius());
}

void ExampleCharacterController::UpdateVelocity(Vec3& velocity, float seconds) {
  if (motor_->ground().stable) {
    Run(velocity, seconds);
  } else {
    Fly(velocity, seconds);
  }
  // After running or flying, so that neither the blend towards running speed nor the drag weakens
  // the launch. `Run` also clears `isJump`, which a take-off must then set.
  TakeRequestedJump(velocity, seconds);
  // Last, because a take-off replaces the speed along the up axis and would swallow an upward
  // push. The exchange empties the sum, so it acts once.
  velocity += std::exchange(addedVelocity_, {});
}

void ExampleCharacterController::Run(Vec3& velocity, float seconds) {
  velocity = RunTowards(*motor_, AlongGround(*motor_, velocity), steering_.move * MaxStableMoveSpeed,
                        Damping(StableMovementSharpness, seconds));
  if (!_animator) return;
  // Signed: walking backwards gives a negative value.
  _animator->SetFloat("forward", Dot(velocity, motor_->forward()));
  _animator->SetBool("isJump", false);
}

void ExampleCharacterController::Fly(Vec3& velocity, float seconds) {
  if (IsZero(steering_.move)) {
    SoundSteps(false);
  } else {
    velocity += AirPush(velocity, seconds);
  }
  velocity = Fall(velocity, Gravity, Drag, seconds);
}

// Steers in the air without going past `MaxAirMoveSpeed`, yet without slowing a faster jump. At a
// limit of 15, a speed of 14.9 and a push of 0.3 straight ahead leave 0.1 of the push. At 20 the
// cap is 20, so steering can turn or brake but not speed up.
Vec3 ExampleCharacterController::AirPush(Vec3 velocity, float seconds) const {
  const Vec3 planar = ProjectOnPlane(velocity, motor_->up());
  const float speed = Length(planar);
  Vec3 push = steering_.move * (AirAccelerationSpeed * seconds);
  // At the limit the part along the motion is dropped and the sideways part kept. A push against
  // the motion fails the test and brakes in full.
  if (speed >= MaxAirMoveSpeed && Dot(push, planar) > 0) push = ProjectOnPlane(push, Normalized(planar));
  // Even a push at right angles would add a little speed in every step.
  push = ClampLength(planar + push, std::max(speed, MaxAirMoveSpeed)) - planar;
  return Dot(velocity + push, push) > 0 ? AcrossSteepSlope(*motor_, push) : push;
}

void ExampleCharacterController::RequestJump() {
  // With the motor off no time passes here, so a press would be kept and go off when it comes back on.
  if (motor_->enabled()) jump_.Request();
}

void ExampleCharacterController::TakeRequestedJump(Vec3& velocity, float seconds) {
  // Runs in steps without a request too: it clears the take-off mark, without which `EndStep`
  // would not allow the next jump.
  jump_.BeginStep(seconds);
  // Spent here whatever follows, so one call of `OnJumpAfter` gives one jump. It skips both the
  // request and the ground check.
  const bool forced = std::exchange(jumpForced_, false);
  if (!forced && !(jump_.requested() && jump_.IsAllowed(motor_->ground(), jumpRules()))) return;
  // At the defaults, a full-stick jump from a level run at 10 leaves at 10 upwards and 20
  // forwards, since the sideways part of the launch is added to the run.
  jump_.TakeOff(velocity, JumpRequest::Direction(*motor_) * JumpUpSpeed + steering_.move * JumpScalableForwardSpeed,
                motor_->up());
  OnForceUp();
  if (audioJump) audioJump->Play();
}

void ExampleCharacterController::AfterCharacterUpdate(float seconds) {
  jump_.EndStep(seconds, motor_->ground(), jumpRules());
  crouch_.StandIfWanted(figure());
}

}  // namespace tumble::course
