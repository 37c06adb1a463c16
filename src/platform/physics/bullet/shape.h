#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <optional>

#include "platform/core/geometry.h"

// Shapes, and the two questions that every query comes down to. Bullet is used in double precision: a capsule on a
// floor 600 m wide jitters in single.
namespace tumble {

struct MeshData;

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat FromBullet(const btQuaternion& q) { return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z())); }
inline btTransform ToBullet(Vec3 position, Quat q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w).normalized(), ToBullet(position));
}

/// Centred on its origin, with its scale baked in.
struct Shape {
  std::unique_ptr<btTriangleMesh> triangles;  ///< Only of a surface.
  std::unique_ptr<btCollisionShape> bullet;

  static std::shared_ptr<Shape> Box(Vec3 size);
  static std::shared_ptr<Shape> Capsule(float radius, float height);
  /// Null for a mesh without triangles.
  static std::shared_ptr<Shape> Hull(const MeshData& mesh, Vec3 scale);
  static std::shared_ptr<Shape> Surface(const MeshData& mesh, Vec3 scale);
};

struct Placed {
  const btCollisionShape* shape;
  btTransform pose;

  Bounds Around() const;
  Placed Moved(Vec3 offset) const { return {shape, btTransform(pose.getBasis(), pose.getOrigin() + ToBullet(offset))}; }
};

/// Between a first shape and a second.
struct Gap {
  float distance;  ///< Negative when they overlap. From a sweep, how far the first gets.
  Vec3 normal;     ///< Out of the second.
  Vec3 point;      ///< On the second.
};

/// Nothing when they are farther apart than `within`, or when both are surfaces.
std::optional<Gap> GapBetween(const Placed& first, const Placed& second, float within);

/// Moves the first, which is convex, until it is `clearance` from the second. What it overlaps already does not stop
/// it.
std::optional<Gap> SweepUntil(const Placed& first, Vec3 direction, float distance, const Placed& second,
                              float clearance);

}  // namespace tumble
