#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/ui/controls/on_screen_controls.h"

namespace tumble::course {

/// Circles a follow point and keeps out of the scenery: it comes in at once, and backs out gently.
/// Whoever reads the player's input calls `UpdateWithInput` once a frame, after the character has moved.
class ExampleCharacterCamera : public Component {
 public:
  Ref<tumble::Camera> Camera;
  Vec2 FollowPointFraming{0.5f, 1.5f};  ///< Metres along its own right and up.
  float FollowingSharpness = 10000;

  float DefaultDistance = 7;  ///< Metres.
  float MinDistance = 0;
  float MaxDistance = 10;
  float DistanceMovementSpeed = 5;  ///< Metres a unit of zoom input.
  float DistanceMovementSharpness = 10;

  bool InvertX = false;
  bool InvertY = false;
  float DefaultVerticalAngle = 30;  ///< Degrees, downward.
  float MinVerticalAngle = -90;
  float MaxVerticalAngle = 90;
  float RotationSpeed = 1.3f;  ///< Degrees a unit of rotation input.
  float RotationSharpness = 10000;
  bool RotateWithPhysicsMover = false;  ///< Asks its driver to turn it with the platform underfoot.

  float ObstructionCheckRadius = 0.2f;  ///< Metres. It should enclose the corners of the near plane.
  LayerMask ObstructionLayers = LayerMask::All();
  float ObstructionSharpness = 10000;
  std::vector<Ref<Collider>> IgnoredColliders;

  bool optimizePhysicsChecks = false;  ///< Looks for obstructions only every second frame.
  bool cacheIgnoredColliders = false;  ///< Keeps to the list as it is at start.
  bool cacheVectors = false;           ///< Keeps its stored heading while there is no sideways input.

  float moveSpeed = 2;                  ///< Metres a second, in the glide to a new target.
  Ref<ScreenStick> joystick;            ///< Optional. While it is held, `Change` and `ChangeMove` are refused.
  std::vector<Ref<Object>> NoRotateUI;  ///< A first finger on one of these stops all turning.

  // Its drivers read and write these in play.
  Vec3 PlanarDirection = kForward;
  float TargetDistance = 0;

  Ref<Object> FollowTransform() const { return target_; }
  void SetFollowTransform(Object& target);
  void StopFollowing() { target_ = nullptr; }
  void SetPositionAndRotation(Vec3 position, Quat rotation, Object& player);
  void UpdateWithInput(float seconds, float zoomInput, Vec2 rotationInput);

  /// Flips between turning freely and looking along +z.
  void Change();
  /// Glides for a moment instead of keeping up.
  void ChangeMove();
  bool PointerOverNoRotateUI() const;

 private:
  void OnCreate() override;
  void OnStart() override;

  void Turn(Vec2 input, float seconds);
  void Zoom(float input);
  void Follow(float seconds);
  void AvoidScenery(Vec3 framing, float seconds);
  /// How far it can go along `way`, if not all of it.
  std::optional<float> Clearance(Vec3 from, Vec3 way) const;
  bool IsStickHeld() const { return joystick && joystick->IsHeld(); }
  void EndGlide() { gliding_ = false; }

  Ref<Object> target_;
  Vec3 followed_;
  Vec3 storedDirection_ = kForward;
  float pitch_ = 0;
  float distance_ = 0;
  float framingShare_ = 1;  ///< How much of the framing offset there is room for.
  std::vector<Ref<Collider>> ignoredAtStart_;
  bool obstructed_ = false;
  bool checkedScenery_ = false;  ///< In the latest frame.
  bool fixedHeading_ = false;
  bool gliding_ = false;
  bool placed_ = false;
};

}  // namespace tumble::course
