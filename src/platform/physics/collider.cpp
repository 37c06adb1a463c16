/*
 * Keeps each collider's shape, place and owning body in step with its object. Setters and
 * component callbacks do not touch the simulation at once: they end in OnMoved, which queues the
 * collider with the Space, and Reshape also marks that its shape has changed. FindBody ties the
 * collider to a body above it and tells the bodies concerned to regroup. The subclasses supply
 * their bounds and their scaled shapes.
 */
#include "platform/physics/collider.h"

#include "platform/graphics/mesh.h"
#include "platform/physics/body.h"
#include "platform/physics/bullet/space.h"

namespace tumble {

ColliderProxy& ProxyOf(const Collider& collider) { return *collider.proxy_; }

Collider::Collider(Vec3 center) : proxy_(std::make_unique<ColliderProxy>()), center_(center) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
  // Setting the same value again must not start a new life or queue a reshape.
  if (std::exchange(isTrigger_, isTrigger) == isTrigger) return;
  ++proxy_->life;
  Reshape();
}

void Collider::SetCenter(Vec3 center) {
  if (std::exchange(center_, center) != center) OnMoved();
}

void Collider::AppendTriangles(std::vector<Vec3>& corners) const {
  // Bit 0 of a corner's number is its side in x, bit 1 in y and bit 2 in z.
  constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  const Bounds box = LocalBounds();
  for (const auto& face : kFaces) {
    // Splits the face into triangles 0-1-2 and 0-2-3, both facing outwards by the right-hand rule.
    // Corner 6 is binary 110: least x, greatest y and z.
    for (const int turn : {0, 1, 2, 0, 2, 3}) {
      const int corner = face[turn];
      corners.push_back(
          transform().ToWorld(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4))));
    }
  }
}

void Collider::Reshape() {
  proxy_->reshaped = true;
  OnMoved();
}

void Collider::OnEnable() {
  // Found out here because a cast in the base constructor would not yet see the derived type.
  proxy_->isCapsule = dynamic_cast<CapsuleCollider*>(this) != nullptr;
  WatchTransform();
  FindBody();
}

void Collider::OnDisable() {
  Space::Get().Remove(*this);
  FindBody();
}

void Collider::OnMoved() { Space::Get().Queue(*this); }

void Collider::FindBody() {
  Ref<Body> owner;
  // Starts at its own object and stops at the first live body. A collider that is not live itself
  // finds none, and so leaves the body it had.
  for (Ref<Object> above = object(); IsLive() && above && !owner; above = above->parent()) {
    if (const auto body = above->Get<Body>(); body && body->IsLive()) owner = body;
  }
  if (owner != body_) {
    if (body_) body_->colliders_.Remove(*this);
    if (owner) owner->colliders_.Add(*this);
    // The list holds the old owner and the new one, as the exchange swaps body_ on the way; either
    // may be empty.
    for (const auto& changed : {std::exchange(body_, owner), owner}) {
      if (changed) changed->regroup_ = true;
    }
  }
  OnMoved();
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  Reshape();
}

// A mirroring scale is negative, but an extent must not be.
std::shared_ptr<Shape> BoxCollider::MakeShape(Vec3 scale) const { return Shape::Box(glm::abs(size_ * scale)); }

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}

std::shared_ptr<Shape> SphereCollider::MakeShape(Vec3 scale) const {
  const Vec3 size = glm::abs(scale);
  // A capsule without height is a ball. It stays round by taking the largest scale: radius 0.5 at
  // (1, 2, 3) gives 1.5.
  return Shape::Capsule(radius_ * std::max({size.x, size.y, size.z}), 0);
}

void CapsuleCollider::SetSize(float radius, float height) {
  radius_ = radius;
  height_ = height;
  Reshape();
}

Bounds CapsuleCollider::LocalBounds() const {
  // A capsule is never shorter than its two round ends: radius 0.5 with height 0.4 is still 1
  // high.
  return Bounds::Around(center(), {2 * radius_, std::max(height_, 2 * radius_), 2 * radius_});
}

std::shared_ptr<Shape> CapsuleCollider::MakeShape(Vec3 scale) const {
  const Vec3 size = glm::abs(scale);
  return Shape::Capsule(radius_ * std::max(size.x, size.z), height_ * size.y);
}

void MeshCollider::AppendTriangles(std::vector<Vec3>& corners) const {
  const MeshData& data = mesh_->data();
  for (const auto& indices : data.submeshes) {
    for (const uint32_t index : indices)
      corners.push_back(transform().ToWorld(data.vertices[index].position + center()));
  }
}

Bounds MeshCollider::LocalBounds() const { return mesh_->bounds().Transformed(Compose(center())); }

std::shared_ptr<Shape> MeshCollider::MakeShape(Vec3 scale) const {
  return form_ == Form::Hull ? Shape::Hull(mesh_->data(), scale) : Shape::Surface(mesh_->data(), scale);
}

}  // namespace tumble
