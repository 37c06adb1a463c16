#pragma once

#include <vector>

#include "course/player/gait/crouch.h"
#include "course/player/gait/jump_request.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"

namespace tumble::course {

/// World directions, from something other than a player.
struct AICharacterInputs {
  Vec3 MoveVector;
  Vec3 LookVector;
};

enum class OrientationMethod { TowardsCamera, TowardsMovement };
/// Where the character's up axis points; `None` is the world's up.
enum class BonusOrientationMethod { None, TowardsGravity, TowardsGroundSlopeAndGravity };

/// How the player of the lobby and the arena runs, jumps and crouches. It steers the motor on its own object.
/// Unlike the course player it leaps forward with a jump, and keeps its speed in the air.
class ExampleCharacterController : public Component, public MotorController {
 public:
  enum class CharacterState { Default };

  float MaxStableMoveSpeed = 10;  ///< Metres a second.
  float StableMoveSpeed = 15;     ///< Speed rewards and trails keep their values in these two;
  float StandartSpeed = 15;       ///< the movement reads neither.
  float StableMovementSharpness = 15;

  float OrientationSharpness = 10;  ///< 0 never turns.
  course::OrientationMethod OrientationMethod = course::OrientationMethod::TowardsCamera;
  course::BonusOrientationMethod BonusOrientationMethod = course::BonusOrientationMethod::None;
  float BonusOrientationSharpness = 10;

  float MaxAirMoveSpeed = 15;       ///< Metres a second that steering can reach. A jump may be faster.
  float AirAccelerationSpeed = 15;  ///< Metres a second squared.
  float Drag = 0.1f;
  Vec3 Gravity{0, -30, 0};

  bool AllowJumpingWhenSliding = false;
  float JumpUpSpeed = 10;                ///< Metres a second.
  float JumpScalableForwardSpeed = 10;   ///< Metres a second that a jump adds at full input.
  float JumpPreGroundingGraceTime = 0;   ///< Seconds that a press waits for the ground.
  float JumpPostGroundingGraceTime = 0;  ///< Seconds past an edge in which a jump still counts.

  std::vector<Ref<Collider>> IgnoredColliders;
  Ref<Object> MeshRoot;  ///< Squashed while crouching.
  Ref<Object> CameraFollowPoint;
  float CrouchedCapsuleHeight = 1;  ///< Metres.

  Ref<Animator> _animator;      ///< The worn skin's; there may be none.
  Ref<AudioSource> audioSteps;  ///< Optional; a loop.
  Ref<AudioSource> audioJump;   ///< Optional; at each take-off.
  bool SprintStatus = false;    ///< Between `OnSpintDown` and `OnsprintUp`.

  CharacterMotor& motor() const { return *motor_; }
  CharacterState CurrentCharacterState() const { return state_; }
  bool IsCrouching() const { return crouch_.IsDown(); }

  /// Once a frame.
  void SetInputs(const PlayerCharacterInputs& inputs);
  void SetInputs(const AICharacterInputs& inputs) { steering_ = {inputs.MoveVector, inputs.LookVector}; }
  void TransitionToState(CharacterState state) { state_ = state; }
  /// Added once, in the next step.
  void AddVelocity(Vec3 velocity) { addedVelocity_ += velocity; }

  /// Despite their names, these ask for a jump and withdraw the request.
  void OnSpintDown();
  void OnsprintUp();
  /// Lets go of the ground in the jump's pose, for something else to supply the speed.
  void OnForceUp();
  /// Jumps in the next step, even in the air.
  void OnJumpAfter();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override { SoundSteps(false); }

  void UpdateRotation(Quat& rotation, float seconds) override;
  void UpdateVelocity(Vec3& velocity, float seconds) override;
  void AfterCharacterUpdate(float seconds) override;
  bool IsColliderValidForCollisions(const Collider& collider) const override {
    return !IsAmong(collider, IgnoredColliders);
  }

  void Lean(Quat& rotation, float weight);
  void Run(Vec3& velocity, float seconds);
  void Fly(Vec3& velocity, float seconds);
  Vec3 AirPush(Vec3 velocity, float seconds) const;
  void RequestJump();
  void TakeRequestedJump(Vec3& velocity, float seconds);
  void SoundSteps(bool on);
  JumpRequest::Rules jumpRules() const {
    return {AllowJumpingWhenSliding, JumpPreGroundingGraceTime, JumpPostGroundingGraceTime};
  }
  Crouch::Figure figure() const { return {*motor_, MeshRoot, IgnoredColliders, CrouchedCapsuleHeight}; }

  Ref<CharacterMotor> motor_;
  CharacterState state_ = CharacterState::Default;
  Steering steering_;
  Vec3 addedVelocity_;
  JumpRequest jump_;
  bool jumpForced_ = false;  ///< Kept apart from the request, so that letting go of the button cannot withdraw it.
  Crouch crouch_;
};

}  // namespace tumble::course
