#pragma once

#include "platform/core/math.h"

namespace tumble {

class Object;

/// An object's pose. World values are worked out when asked for. A non-finite value is refused, as a fault.
/// It lives inside its object: store a `Ref<Object>`.
class Transform {
 public:
  explicit Transform(Object& object) : object_(object) {}
  Transform(const Transform&) = delete;

  Object& object() const { return object_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 position() const { return Vec3(matrix()[3]); }
  Quat rotation() const { return Resolved().rotation_; }
  /// The product of the local scales; exact unless a turned child has an unevenly scaled parent.
  Vec3 scale() const { return Resolved().scale_; }
  /// From local space to the world.
  const Mat4& matrix() const { return Resolved().matrix_; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);

  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }

  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(matrix(), localPoint); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  void Move(Vec3 worldOffset) { SetPosition(position() + worldOffset); }
  /// Euler angles about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * Euler(degrees)); }
  void RotateAbout(Vec3 worldAxis, float degrees) { SetRotation(AngleAxis(degrees, worldAxis) * rotation()); }
  void LookAt(Vec3 worldPoint, Vec3 worldUp = kUp) { SetRotation(LookRotation(worldPoint - position(), worldUp)); }

 private:
  friend class Object;

  const Transform& Resolved() const {
    if (stale_) Resolve();
    return *this;
  }
  void Resolve() const;
  void Invalidate();
  template <class Value>
  void Assign(Value& field, Value value);

  Object& object_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1};
  mutable Mat4 matrix_;
  mutable Quat rotation_;
  mutable Vec3 scale_{1};
  mutable bool stale_ = true;  ///< When set, it is set on all descendants too.
};

}  // namespace tumble
