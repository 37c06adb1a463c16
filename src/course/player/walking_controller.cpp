#include "course/player/walking_controller.h"

namespace tumble::course {
namespace {

constexpr float kRadius = 0.5f;  // Metres.
constexpr float kStandingHeight = 2;
constexpr float kCrouchingHeight = 1;
/// How quickly a jump stops drifting once the stick is let go, which is what makes small platforms landable.
constexpr float kAirBrakeSharpness = 15;

bool IsZero(Vec3 v) { return LengthSquared(v) < 1e-10f; }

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
  jump_.requested = false;
  animation_.HandOver();
}

void MyCharacterController::SetInputs(const PlayerCharacterInputs& inputs) {
  if (!cacheInput || ++inputCount_ % 2 == 0) ReadDirections(inputs);
  // With the motor off no time passes here, so a press would be kept and go off when the ride or the death ends.
  const bool inControl = motor_->enabled();
  if (inputs.ClimbLadder && inControl) ToggleLadder();
  if (state_ != CharacterState::Default) return;

  const bool standing = inControl && motor_->ground().stable;
  if (inputs.JumpDown && inControl) {
    RequestJump();
  } else if (standing && jump_.tookOff) {
    jump_.requested = jump_.tookOff = false;
  }
  animation_.SoundSteps(standing);

  if (inputs.CrouchDown) {
    wantsToCrouch_ = true;
    SetCrouching(true);
  } else if (inputs.CrouchUp) {
    wantsToCrouch_ = false;
  }
}

void MyCharacterController::ReadDirections(const PlayerCharacterInputs& inputs) {
  const Vec3 up = motor_->up();
  ladderInput_ = inputs.MoveAxisForward;
  look_ = Normalized(ProjectOnPlane(inputs.CameraRotation * kForward, up));
  if (IsZero(look_)) look_ = Normalized(ProjectOnPlane(inputs.CameraRotation * kUp, up));
  move_ = LookRotation(look_, up) * ClampLength({inputs.MoveAxisRight, 0, inputs.MoveAxisForward}, 1);
}

void MyCharacterController::ToggleLadder() {
  const auto found = motor_->Overlaps(motor_->position(), motor_->rotation(), {InteractionLayer, true});
  const Ref<MyLadder> ladder = found.empty() ? nullptr : found.front()->object().Get<MyLadder>();
  if (!ladder) return;
  if (state_ == CharacterState::Climbing) return climb_.Drop();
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
  jump_.requested = false;
  animation_.HandOver();
  climb_.Begin(*activeLadder_);
}

float MyCharacterController::CalculateAnimationSpeed(float inputMagnitude) const {
  if (!enableSpeedSync) return Lerp(0.1f, 1, inputMagnitude);
  const float ratio = baseSpeedForAnimation > 0 ? MaxStableMoveSpeed / baseSpeedForAnimation : 1;
  return Clamp(ratio * targetAnimationSpeed * inputMagnitude, 0.1f, 3);
}

void MyCharacterController::AddVelocity(Vec3 velocity) {
  if (state_ == CharacterState::Default) addedVelocity_ += velocity;
}

void MyCharacterController::OnSpintDown() {
  SprintStatus = true;
  if (motor_->enabled()) RequestJump();
}

void MyCharacterController::OnsprintUp() { SprintStatus = jump_.requested = false; }

void MyCharacterController::OnForceUp() {
  motor_->ForceUnground();
  animation_.TakeOff();
}

void MyCharacterController::OnJumpAfter() {
  RequestJump();
  jump_.consumed = jump_.tookOff = false;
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
  const bool followsCamera = IsZero(move_) ? AlignToCameraWhenIdle : StrafeMode;
  const Vec3 target = followsCamera ? look_ : move_;
  if (OrientationSharpness > 0 && !IsZero(target)) {
    const Vec3 forward = motor_->forward();
    // Turned about its own up axis, so that an about-turn cannot go over its head.
    const float turn = SignedAngle(forward, target, motor_->up()) * Damping(OrientationSharpness, seconds);
    const Vec3 heading = optimizeRotation ? Lerp(forward, target, OrientationSharpness * seconds)
                                          : AngleAxis(turn, motor_->up()) * forward;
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
  motor_->ground().stable ? Run(velocity, seconds) : Fly(velocity, seconds);
  TakeRequestedJump(velocity, seconds);
  velocity += std::exchange(addedVelocity_, {});
}

void MyCharacterController::Run(Vec3& velocity, float seconds) {
  const Vec3 normal = motor_->ground().normal;
  velocity = simplifyGravity ? MoveTowards(velocity, ProjectOnPlane(velocity, motor_->up()), seconds)
                             : motor_->TangentTo(velocity, normal) * Length(velocity);
  const float input = Length(move_);
  const Vec3 target = motor_->TangentTo(move_, normal) * (input * MaxStableMoveSpeed);
  velocity = Lerp(velocity, target, Damping(StableMovementSharpness, seconds));
  animation_.ShowRun(StrafeMode ? input * MaxStableMoveSpeed : std::abs(Dot(velocity, motor_->forward())), input);
}

void MyCharacterController::Fly(Vec3& velocity, float seconds) {
  const Vec3 up = motor_->up();
  if (LengthSquared(move_) > 0) {
    Vec3 target = move_ * MaxAirMoveSpeed;
    // Steering must not climb a slope that is too steep to stand on.
    if (const Ground& ground = motor_->ground(); ground.found) {
      target = ProjectOnPlane(target, Normalized(Cross(Cross(up, ground.normal), up)));
    }
    velocity += ProjectOnPlane(target - velocity, Gravity) * (AirAccelerationSpeed * seconds);
  } else {
    velocity = Lerp(velocity, Project(velocity, up), Damping(kAirBrakeSharpness, seconds));
  }
  velocity = (velocity + Gravity * seconds) / (1 + Drag * seconds);
  animation_.KeepPace(Length(move_));
}

void MyCharacterController::RequestJump() {
  jump_.requested = true;
  jump_.sinceRequest = 0;
}

void MyCharacterController::TakeRequestedJump(Vec3& velocity, float seconds) {
  jump_.tookOff = false;
  jump_.sinceRequest += seconds;
  const std::optional<Vec3> wall = std::exchange(jump_.wallNormal, std::nullopt);
  if (!jump_.requested) return;

  const auto launch = [&](Vec3 direction) {
    velocity += direction * JumpSpeed - Project(velocity, motor_->up());
    jump_.requested = false;
    jump_.consumed = jump_.tookOff = true;
    animation_.TakeOff();
  };
  if (AllowDoubleJump && jump_.consumed && !jump_.doubleConsumed && !IsGrounded()) {
    jump_.doubleConsumed = true;
    launch(motor_->up());
  }
  if (wall || (!jump_.consumed && (IsGrounded() || jump_.sinceAble <= JumpPostGroundingGraceTime))) {
    const Ground& ground = motor_->ground();
    motor_->ForceUnground();
    launch(wall.value_or(ground.found && !ground.stable ? ground.normal : motor_->up()));
  }
}

bool MyCharacterController::IsGrounded() const {
  return AllowJumpingWhenSliding ? motor_->ground().found : motor_->ground().stable;
}

void MyCharacterController::OnMovementHit(const Hit& hit, bool stable) {
  if (state_ != CharacterState::Default || (skipMinorCollisions && Length(motor_->baseVelocity) < 1)) return;
  if (AllowWallJump && !motor_->ground().stable && !stable) jump_.wallNormal = hit.normal;
}

void MyCharacterController::AfterCharacterUpdate(float seconds) {
  if (state_ == CharacterState::Climbing) {
    if (!climb_.Advance(seconds)) TransitionToState(CharacterState::Default);
    return;
  }
  if (jump_.sinceRequest > JumpPreGroundingGraceTime) jump_.requested = false;
  jump_.sinceAble = IsGrounded() ? 0 : jump_.sinceAble + seconds;
  if (IsGrounded() && !jump_.tookOff) {
    jump_.consumed = jump_.doubleConsumed = false;
    animation_.Land();
  }
  animation_.HoldJump(motor_->ground().stable);
  if (isCrouching_ && !wantsToCrouch_) TryToStand();
}

bool MyCharacterController::IsColliderValidForCollisions(const Collider& collider) const {
  return std::ranges::none_of(IgnoredColliders, [&](const auto& ignored) { return ignored.Get() == &collider; });
}

void MyCharacterController::SetCrouching(bool crouching) {
  isCrouching_ = crouching;
  const float height = crouching ? kCrouchingHeight : kStandingHeight;
  motor_->SetCapsule(kRadius, height, height / 2);
  MeshRoot->transform().SetLocalScale({1, height / kStandingHeight, 1});
}

void MyCharacterController::TryToStand() {
  SetCrouching(false);
  const auto inTheWay = motor_->Overlaps(motor_->position(), motor_->rotation(), {motor_->collidableLayers});
  if (std::ranges::any_of(inTheWay, [&](const auto& each) { return IsColliderValidForCollisions(*each); })) {
    SetCrouching(true);
  }
}

}  // namespace tumble::course
