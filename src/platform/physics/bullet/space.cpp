/*
 * Mirrors colliders into Bullet's world and answers overlap and sweep queries against it. Changes
 * wait in a queue until Sync places them, which rebuilds shapes where needed, updates poses and
 * lists the colliders as changed for TakeChanged. Near syncs first, so a query sees the moves
 * queued before it, and gathers candidates by their boxes from the broad phase; Overlaps and Sweep
 * then test the exact shapes.
 */
#include "platform/physics/bullet/space.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics/body.h"

namespace tumble {
namespace {

bool ShapesMayCollide(const btCollisionShape* first, const btCollisionShape* second) {
  const auto* a = static_cast<const Collider*>(first->getUserPointer());
  const auto* b = static_cast<const Collider*>(second->getUserPointer());
  return !a || !b || !Space::Get().AreIgnored(*a, *b);
}

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  // Bullet allocates these pools up front and falls back to the heap when one is full, so a small
  // size saves memory without limiting contacts.
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

template <class Visit>
void ForEachIn(btBroadphaseInterface& broadphase, const btVector3& min, const btVector3& max, Visit visit) {
  struct Visitor : btBroadphaseAabbCallback {
    Visit& visit;

    explicit Visitor(Visit& action) : visit(action) {}
    bool process(const btBroadphaseProxy* proxy) override {
      visit(*static_cast<btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
  } visitor(visit);
  broadphase.aabbTest(min, max, visitor);
}

}  // namespace

Space::Space() : configuration_(SmallPools()) {
  gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = ShapesMayCollide;
  world_.setGravity({0, -9.81, 0});
  // Bullet then refreshes only the boxes of active objects. Place puts colliders to sleep, and
  // therefore has to update their boxes itself.
  world_.setForceUpdateAllAabbs(false);
  // Moved colliders find their new pairs once a step, together, rather than one by one as each is placed.
  broadphase_.m_deferedcollide = true;
}

void Space::Queue(Collider& collider) {
  if (collider.IsLive() && !std::exchange(collider.proxy_->queued, true)) queued_.emplace_back(collider);
}

void Space::Remove(Collider& collider) {
  // Ends the contacts it had. A queue entry may remain, which Sync skips while the collider is not
  // live.
  ++collider.proxy_->life;
  LeaveWorld(*collider.proxy_);
}

void Space::Sync() {
  // Placing one reads poses, which queues no more.
  for (const auto& collider : queued_) {
    if (!collider) continue;
    collider->proxy_->queued = false;
    if (collider->IsLive()) Guarded(*collider, [&] { Place(*collider); });
  }
  queued_.clear();
}

std::vector<Ref<Collider>> Space::TakeChanged() {
  Sync();
  for (const auto& collider : changed_) {
    // Flag and list go together: a flag left set would keep MarkChanged from listing this collider
    // again.
    if (collider) collider->proxy_->unchecked = false;
  }
  return std::exchange(changed_, {});
}

void Space::MarkChanged(Collider& collider) {
  if (!std::exchange(collider.proxy_->unchecked, true)) changed_.emplace_back(collider);
}

void Space::Place(Collider& collider) {
  ColliderProxy& proxy = *collider.proxy_;
  const Transform& transform = collider.transform();
  if (std::exchange(proxy.reshaped, false) || Distance(proxy.scale, transform.scale()) > 1e-4f) {
    // Leaves while the object still points to the old shape, before proxy.shape is replaced.
    LeaveWorld(proxy);
    proxy.scale = transform.scale();
    proxy.shape = collider.MakeShape(proxy.scale);
    if (collider.body_) collider.body_->regroup_ = true;
  }
  if (!proxy.shape) return;

  const bool simulatedWithBody = collider.body_ && !collider.body_->isKinematic();
  // A dynamic body collides through its own compound, so its colliders are ghosts here, as
  // triggers are; solid ones of a kinematic body are obstacles.
  const int group = collider.isTrigger() || simulatedWithBody ? kGhosts : kObstacles;
  if (proxy.group != group) LeaveWorld(proxy);
  proxy.object.setWorldTransform(ToBullet(transform.ToWorld(collider.center()), transform.rotation()));
  if (proxy.group == 0) {
    proxy.shape->bullet->setUserPointer(&collider);
    proxy.object.setUserPointer(&collider);
    proxy.object.setCollisionShape(proxy.shape->bullet.get());
    proxy.object.forceActivationState(ISLAND_SLEEPING);
    // Bullet multiplies the two surfaces' values, so these leave it to the body.
    proxy.object.setFriction(1);
    proxy.object.setRestitution(1);
    world_.addCollisionObject(&proxy.object, proxy.group = group, group == kObstacles ? kBodies : 0);
  } else {
    world_.updateSingleAabb(&proxy.object);
  }
  // The box is up to date by now, so this finds the bodies at the new place; sleeping ones would
  // not notice the obstacle.
  if (group == kObstacles) WakeBodiesAround(proxy.object);
  MarkChanged(collider);
}

void Space::LeaveWorld(ColliderProxy& proxy) {
  // Comes before the removal, which destroys the broad-phase box that the waking reads.
  if (proxy.group == kObstacles) WakeBodiesAround(proxy.object);
  if (std::exchange(proxy.group, 0) != 0) world_.removeCollisionObject(&proxy.object);
}

void Space::WakeBodiesAround(const btCollisionObject& object) {
  if (world_.getNonStaticRigidBodies().size() == 0) return;
  const btBroadphaseProxy& box = *object.getBroadphaseHandle();
  ForEachIn(broadphase_, box.m_aabbMin, box.m_aabbMax, [](btCollisionObject& near) { near.activate(); });
}

void Space::SetIgnored(const Collider& first, const Collider& second, bool ignored) {
  const std::pair<uint64_t, uint64_t> pair = std::minmax({first.serial(), second.serial()});
  if (ignored) {
    ignoredPairs_.insert(pair);
  } else {
    ignoredPairs_.erase(pair);
  }
  for (const Collider* collider : {&first, &second}) {
    // Marked so that the next contact update tests both again, and a touching pair that is now
    // ignored gets its exit.
    MarkChanged(const_cast<Collider&>(*collider));
    // Regrouping drops the contacts that Bullet remembers.
    if (collider->body_) collider->body_->regroup_ = true;
  }
}

void Space::SetIgnored(Layer first, Layer second, bool ignored) {
  for (const auto& [own, other] : {std::pair{first, second}, {second, first}}) {
    // Both directions are stored, so AreIgnored needs only the first collider's row: ignoring
    // layers 3 and 5 puts 5 in row 3 and 3 in row 5.
    LayerMask& mask = ignoredLayers_[own.index()];
    mask = ignored ? mask | other : mask & ~LayerMask(other);
  }
}

bool Space::AreIgnored(const Collider& first, const Collider& second) const {
  return ignoredLayers_[first.object().layer().index()].Has(second.object().layer()) ||
         ignoredPairs_.contains(std::minmax({first.serial(), second.serial()}));
}

std::vector<Collider*> Space::Near(const Bounds& region, const Accept& accept) {
  Sync();
  std::vector<Collider*> found;
  ForEachIn(broadphase_, ToBullet(region.min), ToBullet(region.max), [&](const btCollisionObject& object) {
    if (auto* collider = static_cast<Collider*>(object.getUserPointer())) found.push_back(collider);
  });
  // The caller's function runs after the walk through the broad phase, so what it does cannot
  // disturb the walk.
  std::erase_if(found, [&](const Collider* collider) { return !accept(*collider); });
  // The order of the broad phase's tree depends on past moves; sorting by serial makes results
  // repeatable.
  std::ranges::sort(found, {}, &Collider::serial);
  return found;
}

std::vector<Ref<Collider>> Space::Overlaps(const Placed& shape, const Accept& accept) {
  std::vector<Ref<Collider>> overlapping;
  for (Collider* collider : Near(shape.Around(), accept)) {
    if (GapBetween(shape, collider->proxy_->placed(), 0)) overlapping.emplace_back(*collider);
  }
  return overlapping;
}

std::vector<Hit> Space::Sweep(const Placed& shape, Vec3 direction, float distance, const Accept& accept,
                              float clearance) {
  constexpr float kFarthest = 100'000;
  direction = Normalized(direction);
  // Written as a negation so that a NaN distance is refused too.
  if (!(distance > 0) || direction == Vec3()) return {};
  distance = std::min(distance, kFarthest);

  Bounds path = shape.Around();
  path.Include(shape.Moved(direction * distance).Around());
  std::vector<Hit> hits;
  for (Collider* collider : Near({path.min - clearance, path.max + clearance}, accept)) {
    if (const auto met = SweepUntil(shape, direction, distance, collider->proxy_->placed(), clearance)) {
      hits.push_back({*collider, met->point, met->normal, met->distance});
    }
  }
  // Equal distances keep the serial order from Near.
  std::ranges::stable_sort(hits, {}, &Hit::distance);
  return hits;
}

}  // namespace tumble
