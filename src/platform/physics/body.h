#pragma once

#include "platform/physics/physics.h"

namespace tumble {

struct RigidBody;

/// Makes the colliders at and below its object one solid thing. Add a `StepSmoothing` to one that is watched closely.
class Body : public Component {
 public:
  float mass = 1;  ///< Kilograms.
  bool usesGravity = true;
  float drag = 0;  ///< Share of the speed lost a second.
  float angularDrag = 0.05f;
  float friction = 0.6f;
  float bounciness = 0;
  glm::bvec3 frozenPosition;  ///< World axes that forces do not move it along,
  glm::bvec3 frozenRotation;  ///< or turn it about.
  bool continuous = false;    ///< Swept, so that it cannot pass through a thin wall.

  Vec3 velocity;         ///< Metres a second.
  Vec3 angularVelocity;  ///< Radians a second.

  Body();
  ~Body() override;

  /// A kinematic body moves only as it is told to, and pushes others.
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool isKinematic);

  /// The simulated pose.
  Vec3 position() const;
  Quat rotation() const;
  /// These apply at once, ignore frozen axes, and give it no velocity.
  void MoveTo(Vec3 position);
  void TurnTo(Quat rotation);

  /// Newtons, for the next step.
  void AddForce(Vec3 force) { AddImpulse(force * Time::kPhysicsStep); }
  void AddImpulse(Vec3 impulse);
  void AddAngularImpulse(Vec3 impulse);

  /// Also zeroes both velocities.
  void Sleep();
  void Wake();
  bool IsSleeping() const;

  /// The first thing that its solid colliders would meet. It skips what they overlap already.
  std::optional<Hit> Sweep(Vec3 direction, float distance, const Filter& filter = {}) const;

 private:
  friend class Collider;
  friend class Joint;
  friend class Physics;
  friend class Space;

  void OnEnable() override;
  void OnDisable() override;
  void ClaimColliders();

  void RushToObstacle();
  /// Brings the simulation's copy up to date. False when there is nothing to simulate.
  bool Prepare();
  void Regroup();
  void ReadBack();

  std::unique_ptr<RigidBody> rigid_;
  LiveList<Collider> colliders_;
  bool isKinematic_ = false;
  bool regroup_ = true;
};

}  // namespace tumble
