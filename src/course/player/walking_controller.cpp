/*
 * Turns the player's inputs into the rotation and velocity that the character motor asks for in
 * its steps. `SetInputs` stores the steering, the ladder axis and any jump request once a frame;
 * `UpdateRotation` and `UpdateVelocity` use them later, and `AfterCharacterUpdate` settles
 * landings, crouching and the end of a climb. `state_` chooses between the ladder, where `climb_`
 * supplies the movement, and running, flying and jumping. Pushes and wall hits are stored between
 * steps and used up by the next velocity update off the ladder.
 */
#include "course/player/walking_controller.h"

#include "course_modes/jump_towers.h"

namespace tumble::course {
namespace {

/// How quickly a jump stops drifting once the stick is let go, which is what makes small platforms landable.
constexpr float kAirBrakeSharpness = 15;

}  // namespace

void MyCharacterController::OnCreate() {
  motor_ = object().Get<CharacterMotor>();
  if (Require(motor_, "a motor beside it")) motor_->controller = *this;
}

void MyCharacterController::OnStart() {
  Require(MeshRoot, "MeshRoot");
  SprintStatus = false;
  MaxAirMoveSpeed = MaxStableMoveSpeed;
}

void MyCharacterController::OnDisable() {
  jump_.Withdraw();
  animation_.HandOver();
}

void MyCharacterController::SetInputs(const PlayerCharacterInputs& inputs) {
  // With `cacheInput` the directions change on calls 2, 4, 6 and so on; the buttons below are
  // still looked at on the calls between, so the caching skips no press.
  if (!cacheInput || ++inputCount_ % 2 == 0) ReadDirections(inputs);
  // With the motor off no time passes here, so a press would be kept and go off when the ride or the death ends.
  const bool inControl = motor_->enabled();
  if (inputs.ClimbLadder && inControl) ToggleLadder();
  if (state_ != CharacterState::Default) return;

  const bool standing = inControl && motor_->ground().stable;
  if (inputs.JumpDown && inControl) {
    jump_.Request();
  } else if (standing && jump_.tookOff()) {
    jump_.Withdraw();
  }
  animation_.SoundSteps(standing);
  crouch_.ReadInputs(inputs, figure());
}

void MyCharacterController::ReadDirections(const PlayerCharacterInputs& inputs) {
  ladderInput_ = inputs.MoveAxisForward;
  steering_ = SteerByCamera(inputs, motor_->up());
}

void MyCharacterController::ToggleLadder() {
  const auto found = motor_->Overlaps(motor_->position(), motor_->rotation(), {InteractionLayer, true});
  const Ref<MyLadder> ladder = found.empty() ? nullptr : found.front()->object().Get<MyLadder>();
  if (!ladder) return;
  // The same key gets off again, but only while the overlap finds a ladder.
  if (state_ == CharacterState::Climbing) return climb_.Drop();
  // Must be set first, since the transition is refused without a ladder.
  activeLadder_ = ladder;
  TransitionToState(CharacterState::Climbing);
}

void MyCharacterController::TransitionToState(CharacterState state) {
  const bool climbs = state == CharacterState::Climbing;
  if (climbs && !activeLadder_) return;
  if (state_ == CharacterState::Climbing) EndClimbing(_animator);
  state_ = state;
  motor_->solvesCollisions = motor_->solvesGround = !climbs;
  if (!climbs) return;
  // A request kept from the ground could otherwise fire on leaving the ladder.
  jump_.Withdraw();
  animation_.HandOver();
  climb_.Begin(*activeLadder_);
}

float MyCharacterController::CalculateAnimationSpeed(float inputMagnitude) const {
  if (!enableSpeedSync) return Lerp(0.1f, 1, inputMagnitude);
  // With a move speed of 10 and a base of 5 the ratio is 2; times 0.5 this plays at 1 for full
  // input, and at 0.5 for half.
  const float ratio = baseSpeedForAnimation > 0 ? MaxStableMoveSpeed / baseSpeedForAnimation : 1;
  return Clamp(ratio * targetAnimationSpeed * inputMagnitude, 0.1f, 3);
}

void MyCharacterController::AddVelocity(Vec3 velocity) {
  if (state_ == CharacterState::Default) addedVelocity_ += velocity;
}

void MyCharacterController::OnSpintDown() {
  SprintStatus = true;
  // As in `SetInputs`, a press during a ride would otherwise wait and go off afterwards.
  if (motor_->enabled()) jump_.Request();
}

void MyCharacterController::OnsprintUp() {
  SprintStatus = false;
  jump_.Withdraw();
}

void MyCharacterController::OnForceUp() {
  motor_->ForceUnground();
  ShowTakeOff();
}

void MyCharacterController::OnJumpAfter() {
  jump_.Request();
  jump_.Renew();
  OnForceUp();
}

void MyCharacterController::BeforeCharacterUpdate(float) {
  if (state_ != CharacterState::Climbing || !climb_.IsInterrupted()) return;
  motor_->baseVelocity = {};
  TransitionToState(CharacterState::Default);
}

void MyCharacterController::UpdateRotation(Quat& rotation, float seconds) {
  if (state_ == CharacterState::Climbing) {
    rotation = climb_.Rotation();
    return;
  }
  const bool followsCamera = IsZero(steering_.move) ? AlignToCameraWhenIdle : StrafeMode;
  const Vec3 target = followsCamera ? steering_.look : steering_.move;
  if (OrientationSharpness > 0 && !IsZero(target)) {
    const Vec3 heading = optimizeRotation ? Lerp(motor_->forward(), target, OrientationSharpness * seconds)
                                          : HeadingTowards(*motor_, target, Damping(OrientationSharpness, seconds));
    // A heading halfway between opposite directions can come out as zero, which gives nothing to
    // look along; the old rotation then stays.
    if (!IsZero(heading)) rotation = LookRotation(Normalized(ProjectOnPlane(heading, motor_->up())), motor_->up());
  }
  if (OrientTowardsGravity) rotation = FromToRotation(rotation * kUp, -Gravity) * rotation;
}

void MyCharacterController::UpdateVelocity(Vec3& velocity, float seconds) {
  if (state_ == CharacterState::Climbing) {
    velocity = climb_.Velocity(ladderInput_, seconds);
    ShowClimbing(_animator, ladderInput_);
    return;
  }
  if (motor_->ground().stable) {
    Run(velocity, seconds);
  } else {
    Fly(velocity, seconds);
  }
  // Follows `Run`, which clears the animator's jump flag and pulls the speed towards the running
  // speed; in the other order both would work against the take-off.
  TakeRequestedJump(velocity, seconds);
  // Joins last and is emptied, so a push acts in full and only once.
  velocity += std::exchange(addedVelocity_, {});
}

void MyCharacterController::Run(Vec3& velocity, float seconds) {
  velocity = simplifyGravity ? MoveTowards(velocity, ProjectOnPlane(velocity, motor_->up()), seconds)
                             : AlongGround(*motor_, velocity);
  velocity =
      RunTowards(*motor_, velocity, steering_.move * MaxStableMoveSpeed, Damping(StableMovementSharpness, seconds));
  const float input = Length(steering_.move);
  // While strafing sideways the speed along the facing direction is near 0 though the character
  // runs, so the input is used there instead.
  animation_.ShowRun(StrafeMode ? input * MaxStableMoveSpeed : std::abs(Dot(velocity, motor_->forward())), input);
}

void MyCharacterController::Fly(Vec3& velocity, float seconds) {
  if (LengthSquared(steering_.move) > 0) {
    const Vec3 target = AcrossSteepSlope(*motor_, steering_.move * MaxAirMoveSpeed);
    // Only the part across gravity changes, so steering does not slow the fall. A shortfall of 10
    // metres a second gains 1 in a 0.02 second step at the default acceleration.
    velocity += ProjectOnPlane(target - velocity, Gravity) * (AirAccelerationSpeed * seconds);
  } else {
    velocity = Lerp(velocity, Project(velocity, motor_->up()), Damping(kAirBrakeSharpness, seconds));
  }
  velocity = Fall(velocity, Gravity, Drag, seconds);
  animation_.KeepPace(Length(steering_.move));
}

void MyCharacterController::TakeRequestedJump(Vec3& velocity, float seconds) {
  jump_.BeginStep(seconds);
  // Taken before the early return, so a wall touched earlier without a request cannot serve a
  // later jump.
  const std::optional<Vec3> wall = std::exchange(wallNormal_, std::nullopt);
  if (!jump_.requested()) return;

  const auto launch = [&](Vec3 direction) {
    jump_.TakeOff(velocity, direction * JumpSpeed, motor_->up());
    ShowTakeOff();
  };
  // Needs a first jump already used, and `doubleJumped_` allows one more until the landing resets
  // it.
  if (AllowDoubleJump && jump_.consumed() && !doubleJumped_ && !jumpRules().IsGrounded(motor_->ground())) {
    doubleJumped_ = true;
    launch(motor_->up());
  }
  if (wall || jump_.IsAllowed(motor_->ground(), jumpRules())) {
    // Without this the motor could hold the character to the ground and swallow the launch.
    motor_->ForceUnground();
    launch(wall.value_or(JumpRequest::Direction(*motor_)));
  }
}

void MyCharacterController::ShowTakeOff() {
  // Further launches in one flight are not counted, as `TakeOff` is true only for the first.
  if (animation_.TakeOff() && plusToJumpManager) plusToJumpManager->TryAddJumpPoint();
}

void MyCharacterController::OnMovementHit(const Hit& hit, bool stable) {
  if (state_ != CharacterState::Default || (skipMinorCollisions && Length(motor_->baseVelocity) < 1)) return;
  if (AllowWallJump && !motor_->ground().stable && !stable) wallNormal_ = hit.normal;
}

void MyCharacterController::AfterCharacterUpdate(float seconds) {
  if (state_ == CharacterState::Climbing) {
    if (!climb_.Advance(seconds)) TransitionToState(CharacterState::Default);
    return;
  }
  if (jump_.EndStep(seconds, motor_->ground(), jumpRules())) {
    doubleJumped_ = false;
    animation_.Land();
  }
  animation_.HoldJump(motor_->ground().stable);
  crouch_.StandIfWanted(figure());
}

}  // namespace tumble::course
