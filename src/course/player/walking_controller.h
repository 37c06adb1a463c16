#pragma once

#include <optional>
#include <string>
#include <vector>

#include "course/player/gait/crouch.h"
#include "course/player/gait/jump_request.h"
#include "course/player/ladder.h"
#include "course/player/walk_animation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_motor.h"

namespace tumble::course_modes {
class PlusToJumpManager;
}

namespace tumble::course {

enum class CharacterState { Default, Climbing };

/// How the course player runs, jumps, crouches and climbs ladders. It steers the motor on its own object.
class MyCharacterController : public Component, public MotorController {
 public:
  bool StrafeMode = false;  ///< Faces the camera's way, not the way it moves.
  bool AlignToCameraWhenIdle = true;
  float OrientationSharpness = 10;  ///< 0 never turns.
  bool OrientTowardsGravity = false;

  float MaxStableMoveSpeed = 10;  ///< Metres a second.
  float StableMovementSharpness = 15;
  float MaxAirMoveSpeed = 10;  ///< Follows `MaxStableMoveSpeed` every frame.
  float AirAccelerationSpeed = 5;
  float Drag = 0.1f;
  Vec3 Gravity{0, -30, 0};

  bool AllowJumpingWhenSliding = false;
  bool AllowDoubleJump = false;
  bool AllowWallJump = false;
  float JumpSpeed = 10;                  ///< Metres a second. At 0 a jump is neither seen nor heard.
  float JumpPreGroundingGraceTime = 0;   ///< Seconds that a press waits for the ground.
  float JumpPostGroundingGraceTime = 0;  ///< Seconds past an edge in which a jump still counts.

  float ClimbingSpeed = 4;          ///< Metres a second.
  float AnchoringDuration = 0.25f;  ///< Seconds to get on or off a ladder.
  LayerMask InteractionLayer;       ///< Where ladders are looked for.

  std::vector<Ref<Collider>> IgnoredColliders;
  Ref<Object> MeshRoot;  ///< Squashed while crouching.

  Ref<Animator> _animator;          ///< The worn skin's; there may be none.
  float baseSpeedForAnimation = 5;  ///< The move speed at which the run plays at `targetAnimationSpeed`.
  float targetAnimationSpeed = 0.5f;
  bool enableSpeedSync = true;
  std::string jumpStateName = "Sherif_Jump";
  float jumpFreezeNormalizedTime = 0.5f;  ///< Where the jump's animation holds until the landing.
  bool enableJumpFreezeMidAir = true;

  bool cacheInput = false;           ///< Reads the direction only every second frame.
  bool simplifyGravity = false;      ///< Cheaper on slopes.
  bool optimizeRotation = false;     ///< Turns along a line, not an arc.
  bool skipMinorCollisions = false;  ///< Ignores hits below 1 m/s.

  Ref<AudioSource> audioSteps;                             ///< Optional; a loop.
  Ref<AudioSource> audioJump;                              ///< Optional.
  Ref<course_modes::PlusToJumpManager> plusToJumpManager;  ///< Optional; told of every take-off.
  bool SprintStatus = false;                               ///< Between `OnSpintDown` and `OnsprintUp`.

  CharacterMotor& motor() const { return *motor_; }
  CharacterState CurrentCharacterState() const { return state_; }
  bool IsCrouching() const { return crouch_.IsDown(); }

  /// Once a frame.
  void SetInputs(const PlayerCharacterInputs& inputs);
  /// `Climbing` takes the ladder that was last reached for, and is refused without one.
  void TransitionToState(CharacterState state);
  float CalculateAnimationSpeed(float inputMagnitude) const;
  /// Added once, in the next step. Not on a ladder.
  void AddVelocity(Vec3 velocity);

  /// Despite their names, these ask for a jump and withdraw the request.
  void OnSpintDown();
  void OnsprintUp();
  /// Lets go of the ground in the jump's pose, for something else to supply the speed.
  void OnForceUp();
  /// The same, and asks for a jump even if one has been used.
  void OnJumpAfter();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override { MaxAirMoveSpeed = MaxStableMoveSpeed; }
  void OnDisable() override;

  void BeforeCharacterUpdate(float seconds) override;
  void UpdateRotation(Quat& rotation, float seconds) override;
  void UpdateVelocity(Vec3& velocity, float seconds) override;
  void OnMovementHit(const Hit& hit, bool stable) override;
  void AfterCharacterUpdate(float seconds) override;
  bool IsColliderValidForCollisions(const Collider& collider) const override {
    return !IsAmong(collider, IgnoredColliders);
  }

  void ReadDirections(const PlayerCharacterInputs& inputs);
  void ToggleLadder();
  void Run(Vec3& velocity, float seconds);
  void Fly(Vec3& velocity, float seconds);
  void TakeRequestedJump(Vec3& velocity, float seconds);
  /// Seen, heard and counted once a jump.
  void ShowTakeOff();
  JumpRequest::Rules jumpRules() const {
    return {AllowJumpingWhenSliding, JumpPreGroundingGraceTime, JumpPostGroundingGraceTime};
  }
  Crouch::Figure figure() const { return {*motor_, MeshRoot, IgnoredColliders}; }

  Ref<CharacterMotor> motor_;
  CharacterState state_ = CharacterState::Default;
  Steering steering_;
  float ladderInput_ = 0;
  unsigned inputCount_ = 0;
  Vec3 addedVelocity_;
  JumpRequest jump_;
  bool doubleJumped_ = false;
  std::optional<Vec3> wallNormal_;  ///< Of a wall that it ran into in the last step.
  Crouch crouch_;
  Ref<MyLadder> activeLadder_;
  LadderClimb climb_{*this};
  WalkAnimation animation_{*this};
};

}  // namespace tumble::course
