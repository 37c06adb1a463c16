#pragma once

#include "platform/physics/body.h"

namespace tumble {

/// Ties the `Body` on its object to another, or to the world.
class Joint : public Component {
 public:
  Ref<Body> connected;  ///< Empty for the world.
  Vec3 anchor;          ///< In its own object's space.

 protected:
  Body& body() const { return *object().Get<Body>(); }
  /// Null unless it is live and dynamic.
  static RigidBody* Simulated(Ref<Body> body);
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;

  /// Before each step.
  virtual void Apply() = 0;
};

/// Pulls two anchors together while they are farther apart than `maxDistance`, and apart while nearer than
/// `minDistance`.
class SpringJoint final : public Joint {
 public:
  Vec3 connectedAnchor;  ///< In the other body's space, or the world's.
  float stiffness = 10;  ///< Newtons a metre.
  float damping = 0.2f;  ///< Newtons a metre a second.
  float minDistance = 0;
  float maxDistance = 0;

 private:
  void Apply() override;
};

/// Lets the body turn about one axis through its anchor, as the two stand at the first step.
class HingeJoint final : public Joint {
 public:
  Vec3 axis = kRight;  ///< In its own object's space.

  HingeJoint();
  ~HingeJoint() override;

 private:
  void OnDisable() override;
  void Apply() override;

  struct Hinge;
  std::unique_ptr<Hinge> hinge_;
};

}  // namespace tumble
