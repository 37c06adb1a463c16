#pragma once

#include <btBulletDynamicsCommon.h>

#include <set>

#include "platform/physics/bullet/shape.h"
#include "platform/physics/physics.h"

namespace tumble {

/// What the engine keeps for a collider.
struct ColliderProxy {
  btCollisionObject object;
  std::shared_ptr<Shape> shape;  ///< Null until the first sync, and for an empty mesh.
  Vec3 scale;
  int group = 0;        ///< In the broad phase; 0 while it is not there.
  bool queued = false;  ///< For the next sync.
  bool reshaped = true;
  bool unchecked = false;  ///< Its contacts are out of date.
  bool isCapsule = false;
  bool hasMotor = false;
  int life = 0;                   ///< Rises when it is switched, which ends its contacts without events.
  std::optional<Vec3> travelled;  ///< In this step, by a move that was no teleport.

  Placed placed() const { return {shape->bullet.get(), object.getWorldTransform()}; }
};

ColliderProxy& ProxyOf(const Collider& collider);

/// What the engine keeps for a dynamic body. Bullet's origin is the centre of mass.
struct RigidBody {
  std::vector<std::shared_ptr<Shape>> parts;
  std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>();
  btRigidBody bullet{1, nullptr, compound.get()};
  btTransform centerOfMass = btTransform::getIdentity();  ///< In the object's unscaled space.
  btTransform lastPose = btTransform::getIdentity();      ///< Of the object, as it was last synced.
  int grouping = 0;                                       ///< Rises when the centre of mass may have moved.
};

/// Bullet's world, kept in step with the colliders' transforms.
class Space : public Current<Space> {
 public:
  using Accept = std::function<bool(const Collider&)>;

  /// Broad-phase groups. Only bodies and obstacles pair up; the rest are there to be found by queries.
  static constexpr int kBodies = 1, kObstacles = 2, kGhosts = 4;

  Space();

  btDiscreteDynamicsWorld& world() { return world_; }

  void Queue(Collider& collider);
  void Remove(Collider& collider);
  void Sync();
  /// Those that were added, moved or changed since the last call.
  std::vector<Ref<Collider>> TakeChanged();
  void MarkChanged(Collider& collider);

  void SetIgnored(const Collider& first, const Collider& second, bool ignored);
  void SetIgnored(Layer first, Layer second, bool ignored);
  bool AreIgnored(const Collider& first, const Collider& second) const;

  /// The colliders whose boxes reach into the region, in authored order.
  std::vector<Collider*> Near(const Bounds& region, const Accept& accept);
  std::vector<Ref<Collider>> Overlaps(const Placed& shape, const Accept& accept);
  /// The nearest first.
  std::vector<Hit> Sweep(const Placed& shape, Vec3 direction, float distance, const Accept& accept,
                         float clearance = 0);

 private:
  void Place(Collider& collider);
  void LeaveWorld(ColliderProxy& proxy);
  void WakeBodiesAround(const btCollisionObject& object);

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

  std::vector<Ref<Collider>> queued_;
  std::vector<Ref<Collider>> changed_;
  std::set<std::pair<uint64_t, uint64_t>> ignoredPairs_;
  std::array<LayerMask, 32> ignoredLayers_;
};

inline bool Passes(const Filter& filter, const Collider& collider) {
  return filter.layers.Has(collider.object().layer()) && (filter.triggers || !collider.isTrigger());
}

}  // namespace tumble
