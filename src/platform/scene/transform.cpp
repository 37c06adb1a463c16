/*
 * Stores the local pose and derives the world pose from it and the parent's on demand. Setters go
 * through `Assign`, which marks the object and its descendants stale; the next world read makes
 * `Resolve` rebuild the cached values, ancestors first.
 */
#include "platform/scene/transform.h"

#include "platform/scene/object.h"

namespace tumble {

template <class Value>
void Transform::Assign(Value& field, Value value) {
  // NaN equals nothing, so it gets past this test and is refused below.
  if (value == field) return;
  if (!IsFinite(value)) return Log::Fault(object_, "refused a pose that is not finite");
  field = value;
  Invalidate();
}

void Transform::SetLocalPosition(Vec3 position) { Assign(localPosition_, position); }

void Transform::SetLocalRotation(Quat rotation) {
  // Normalising what is already unit length would only add rounding, and count as a move.
  const bool drifted = std::abs(glm::dot(rotation, rotation) - 1) > 1e-6f;
  Assign(localRotation_, drifted ? glm::normalize(rotation) : rotation);
}

void Transform::SetLocalScale(Vec3 scale) { Assign(localScale_, scale); }

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(object_.parent_ ? object_.parent_->transform_.ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(object_.parent_ ? Inverse(object_.parent_->transform_.rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

// Undoes the world matrix: subtracts the origin, then inverts the axes. Unrotated and with scale
// 2, a point 4 away along x comes out at 2.
Vec3 Transform::ToLocal(Vec3 worldPoint) const {
  const glm::mat3 axes(matrix());
  const Vec3 offset = worldPoint - position();
  // Scaled to nothing, all its points are the same one.
  return std::abs(glm::determinant(axes)) < 1e-30f ? offset * 0.0f : glm::inverse(axes) * offset;
}

void Transform::Resolve() const {
  matrix_ = Compose(localPosition_, localRotation_, localScale_);
  rotation_ = localRotation_;
  scale_ = localScale_;
  if (object_.parent_) {
    const Transform& parent = object_.parent_->transform_.Resolved();
    matrix_ = parent.matrix_ * matrix_;
    rotation_ = parent.rotation_ * rotation_;
    scale_ *= parent.scale_;
  }
  stale_ = false;
}

void Transform::Invalidate() {
  // Already stale means that all descendants are too, so several moves without a world read in
  // between cause no more than one `OnMoved`.
  if (stale_) return;
  stale_ = true;
  if (object_.watched_) {
    for (const auto& component : object_.components_) {
      if (component->watchesTransform_) component->OnMoved();
    }
  }
  for (Object* child : object_.children_) child->transform_.Invalidate();
}

}  // namespace tumble
