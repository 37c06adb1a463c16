#pragma once

#include <memory>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/object.h"

namespace tumble {

class Body;
class Mesh;
struct ColliderProxy;
struct Shape;

/// A touch between two solid colliders, as `own` feels it. One of them belongs to a body or a motor.
struct Collision {
  Ref<Collider> own;
  Ref<Collider> other;
  Vec3 point;
  Vec3 normal;            ///< Out of `other`, towards `own`.
  Vec3 relativeVelocity;  ///< Of `other`.
  Ref<Body> otherBody;    ///< What `other` belonged to when they touched, though a callback may have moved it since.
};

/// A solid or a trigger that follows its transform. Trigger events need one of the two colliders to be a capsule,
/// which is what characters are, or to belong to a `Body`: scenery sets nothing off.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);
  /// In its object's space.
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);

  /// The nearest live body at or above it; there may be none.
  Ref<Body> body() const { return body_; }
  /// In the world; also while it is switched off.
  Bounds bounds() const { return LocalBounds().Transformed(transform().matrix()); }
  /// Its surface in the world, three corners a triangle, for baking navigation. A round one gives the box around it.
  virtual void AppendTriangles(std::vector<Vec3>& corners) const;

 protected:
  explicit Collider(Vec3 center);
  /// Its size has changed.
  void Reshape();

 private:
  friend class Body;
  friend class Space;
  friend ColliderProxy& ProxyOf(const Collider& collider);

  virtual Bounds LocalBounds() const = 0;
  virtual std::shared_ptr<Shape> MakeShape(Vec3 scale) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnReparented() override { FindBody(); }
  void OnLayerChanged() override { OnMoved(); }
  void FindBody();

  std::unique_ptr<ColliderProxy> proxy_;
  Ref<Body> body_;
  Vec3 center_;
  bool isTrigger_ = false;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), size_(size) {}

  Vec3 size() const { return size_; }
  void SetSize(Vec3 size);

 private:
  Bounds LocalBounds() const override { return Bounds::Around(center(), size_); }
  std::shared_ptr<Shape> MakeShape(Vec3 scale) const override;

  Vec3 size_;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius_(radius) {}

  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  Bounds LocalBounds() const override { return Bounds::Around(center(), Vec3(2 * radius_)); }
  std::shared_ptr<Shape> MakeShape(Vec3 scale) const override;

  float radius_;
};

/// It stands along its object's y axis. The height includes both ends.
class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
      : Collider(center), radius_(radius), height_(height) {}

  float radius() const { return radius_; }
  float height() const { return height_; }
  void SetSize(float radius, float height);

 private:
  Bounds LocalBounds() const override;
  std::shared_ptr<Shape> MakeShape(Vec3 scale) const override;

  float radius_;
  float height_;
};

class MeshCollider final : public Collider {
 public:
  enum class Form {
    Surface,  ///< The triangles themselves, with nothing inside. Not for a trigger or a dynamic body.
    Hull,     ///< The convex solid around them.
  };

  explicit MeshCollider(Ref<Mesh> mesh, Form form = Form::Surface) : Collider({}), mesh_(mesh), form_(form) {}

  Ref<Mesh> mesh() const { return mesh_; }
  void AppendTriangles(std::vector<Vec3>& corners) const override;

 private:
  Bounds LocalBounds() const override;
  std::shared_ptr<Shape> MakeShape(Vec3 scale) const override;

  Ref<Mesh> mesh_;
  Form form_;
};

}  // namespace tumble
