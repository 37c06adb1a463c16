#pragma once

#include "platform/physics/physics.h"

namespace tumble {

class CapsuleMover;

/// What a character has under its feet.
struct Ground {
  bool found = false;   ///< Any, even too steep to stand on.
  bool stable = false;  ///< It is standing.
  Vec3 normal = kUp;
  Ref<Collider> collider;
};

/// A second base for the component that decides how a character moves. Override privately; the motor calls these once
/// a physics step, in this order.
class MotorController {
 public:
  virtual ~MotorController() = default;

 private:
  friend class CharacterMotor;

  virtual void BeforeCharacterUpdate(float /*seconds*/) {}
  virtual void PostGroundingUpdate(float /*seconds*/) {}
  virtual void UpdateRotation(Quat& /*rotation*/, float /*seconds*/) {}
  virtual void UpdateVelocity(Vec3& velocity, float seconds) = 0;
  /// `stable` says whether the surface could be stood on.
  virtual void OnMovementHit(const Hit& /*hit*/, bool /*stable*/) {}
  virtual void AfterCharacterUpdate(float /*seconds*/) {}

  virtual bool IsColliderValidForCollisions(const Collider&) const { return true; }
};

/// Moves a capsule through the world as its controller wishes. Its position is the feet; its object is unscaled.
/// It adds its own `CapsuleCollider`. Whatever it stands on carries it. Disabled, it leaves the transform to others and
/// still sets off triggers.
class CharacterMotor : public Component {
 public:
  Ref<MotorController> controller;  ///< Found on its object when empty.
  LayerMask collidableLayers = LayerMask::All();
  float steepestSlope = 60;  ///< Degrees.
  float stepHeight = 0.5f;   ///< Metres.
  bool solvesCollisions = true;
  bool solvesGround = true;

  /// Its own, without a platform's. It survives a teleport, and loses the part that runs into a surface.
  Vec3 baseVelocity;

  /// The simulated pose; between steps the transform shows a smoothed one.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  /// Teleports, enabled or not.
  void SetPosition(Vec3 position) { SetPose(position, rotation()); }
  void SetRotation(Quat rotation) { SetPose(position(), rotation); }
  void SetPose(Vec3 position, Quat rotation);

  const Ground& ground() const { return ground_; }
  /// The ground lets go from the next probe on, so this step still reports it.
  void ForceUnground(float seconds = 0.1f) { ungroundedFor_ = std::max(seconds, 0.001f); }

  /// It starts with radius 0.5, height 2 and offset 1.
  void SetCapsule(float radius, float height, float offset);
  CapsuleCollider& capsule() const;
  /// What the capsule would overlap there, itself apart.
  std::vector<Ref<Collider>> Overlaps(Vec3 position, Quat rotation, const Filter& filter) const;

  Vec3 VelocityToReach(Vec3 target, float seconds) const { return (target - position()) / seconds; }
  /// The unit direction along a surface that has the same heading.
  Vec3 TangentTo(Vec3 direction, Vec3 surfaceNormal) const;

 private:
  friend class Physics;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Tick();
  void Settle(CapsuleMover& mover);
  void Travel(CapsuleMover& mover);
  /// How far the ground has moved and turned it since it was last asked.
  std::pair<Vec3, Quat> TakeCarry(Vec3 position);
  void RememberGround();
  void RideBetweenSteps();

  mutable Ref<CapsuleCollider> capsule_;  ///< Added when first needed.
  Ref<StepSmoothing> smoothing_;
  Ground ground_;
  Vec3 groundPosition_;
  Quat groundRotation_;
  float ungroundedFor_ = 0;
};

}  // namespace tumble
