/*
 * Keeps a component and its Bullet rigid body in step. Prepare carries the transform and the
 * public fields over to Bullet, calling Regroup when the compound shape has to be built anew, and
 * ReadBack returns the velocities and the pose after simulation. Both share `lastPose`, which
 * tells a move made from outside from one that the simulation made. Bullet places a body by its
 * centre of mass, so poses are converted by `centerOfMass` in both directions.
 */
#include "platform/physics/body.h"

#include "platform/physics/bullet/space.h"
#include "platform/physics/step_smoothing.h"

namespace tumble {
namespace {

// Regroup and Prepare must use this same test, since Prepare finds a collider's child shape by
// counting the solid ones.
bool IsSolid(const Ref<Collider>& collider) { return !collider->isTrigger() && ProxyOf(*collider).shape; }

// A quaternion and its negative are the same turn, hence the absolute value. The dot product is
// the cosine of half the angle between them, so this lets about a third of a degree pass.
bool AreClose(const btTransform& a, const btTransform& b) {
  constexpr double kTolerance = 0.002;
  return a.getOrigin().distance(b.getOrigin()) < kTolerance &&
         std::abs(a.getRotation().dot(b.getRotation())) > 1 - kTolerance * kTolerance;
}

// One for each free axis and zero for each frozen one: frozen (true, false, false) gives (0, 1,
// 1).
btVector3 Freedom(glm::bvec3 frozen) { return ToBullet(Vec3(glm::not_(frozen))); }

}  // namespace

Body::Body() : rigid_(std::make_unique<RigidBody>()) {}

Body::~Body() = default;

void Body::SetKinematic(bool isKinematic) {
  if (std::exchange(isKinematic_, isKinematic) == isKinematic) return;
  // Needed both ways: Regroup takes a kinematic body out of the dynamics world and puts any other
  // live one in.
  regroup_ = true;
  for (const auto& collider : colliders_) Space::Get().Queue(*collider);
}

Vec3 Body::position() const {
  const auto smoothing = object().Get<StepSmoothing>();
  return smoothing ? smoothing->position() : transform().position();
}

Quat Body::rotation() const {
  const auto smoothing = object().Get<StepSmoothing>();
  return smoothing ? smoothing->rotation() : transform().rotation();
}

void Body::MoveTo(Vec3 target) {
  // Measured before the transform changes. The offsets add up in `travelled`, so two moves of 1 m
  // along x leave 2 m there if nothing has reset it in between.
  const Vec3 offset = target - position();
  transform().SetPosition(target);
  for (const auto& collider : colliders_) {
    auto& travelled = ProxyOf(*collider).travelled;
    travelled = travelled.value_or(Vec3()) + offset;
  }
}

void Body::TurnTo(Quat rotation) { transform().SetRotation(rotation); }

void Body::AddImpulse(Vec3 impulse) { velocity += impulse / mass; }

void Body::AddAngularImpulse(Vec3 impulse) {
  Space::Get().Sync();
  // Prepare brings the inertia tensor up to date first. Where there is nothing to simulate, as
  // with a kinematic body, the impulse is dropped.
  if (Prepare()) angularVelocity += FromBullet(rigid_->bullet.getInvInertiaTensorWorld() * ToBullet(impulse));
}

void Body::Sleep() {
  velocity = angularVelocity = {};
  Space::Get().Sync();
  Prepare();
  // Set last, because Prepare wakes the body when it finds that the velocities or the pose have
  // changed.
  rigid_->bullet.setActivationState(ISLAND_SLEEPING);
}

void Body::Wake() { rigid_->bullet.activate(true); }

bool Body::IsSleeping() const { return !rigid_->bullet.isActive(); }

std::optional<Hit> Body::Sweep(Vec3 direction, float distance, const Filter& filter) const {
  Space& space = Space::Get();
  space.Sync();
  std::optional<Hit> nearest;
  for (const auto& own : colliders_) {
    // Bullet sweeps only convex shapes, so other colliders do not take part.
    if (!IsSolid(own) || !ProxyOf(*own).shape->bullet->isConvex()) continue;
    const auto blocks = [&](const Collider& other) {
      return other.body().Get() != this && Passes(filter, other) && !space.AreIgnored(*own, other);
    };
    const auto hits = space.Sweep(ProxyOf(*own).placed(), direction, distance, blocks);
    // Relies on the hits being sorted, nearest first.
    if (!hits.empty() && (!nearest || hits.front().distance < nearest->distance)) nearest = hits.front();
  }
  return nearest;
}

void Body::OnEnable() {
  Physics::Get().bodies_.Add(*this);
  regroup_ = true;
  ClaimColliders();
}

void Body::OnDisable() {
  Physics::Get().bodies_.Remove(*this);
  // Constraints point at the body, so they leave the world before it does. Removing one also takes
  // it off the body's list, which is why the loop keeps asking for the first.
  btRigidBody& bullet = rigid_->bullet;
  while (bullet.getNumConstraintRefs() > 0) Space::Get().world().removeConstraint(bullet.getConstraintRef(0));
  if (bullet.isInWorld()) Space::Get().world().removeRigidBody(&bullet);
  ++rigid_->grouping;
  ClaimColliders();
}

void Body::ClaimColliders() {
  for (const auto& collider : object().GetAllBelow<Collider>(Search::IncludeInactive)) collider->FindBody();
}

void Body::RushToObstacle() {
  // Bullet sweeps no compound shape. Starting the step just inside the obstacle lets its solver deal with the blow.
  constexpr float kSlow = 0.1f;
  constexpr float kBite = 0.005f;
  const float distance = Length(velocity) * Time::kPhysicsStep;
  // Written as a negation so that a NaN distance returns here too.
  if (!continuous || isKinematic_ || !(distance > kSlow)) return;
  const auto hit = Sweep(velocity, distance);
  // An obstacle 0.25 m ahead moves the body 0.255 m. The velocity is kept, so the solver still
  // sees the full blow. Nearer than 5 mm, the body stays where it is.
  if (hit && hit->distance > kBite) MoveTo(position() + Normalized(velocity) * (hit->distance + kBite));
}

bool Body::Prepare() {
  btRigidBody& bullet = rigid_->bullet;
  const btTransform pose = ToBullet(transform().position(), transform().rotation());
  // An exact comparison. ReadBack stores the pose that it wrote, so the simulation's own moves do
  // not count here.
  const bool moved = !(pose == std::exchange(rigid_->lastPose, pose));
  if (!isKinematic_ && !regroup_) {
    // Finds colliders that were shifted within the body. `part` advances for each solid collider
    // in the order in which Regroup added them, so a change in which colliders are solid has to
    // set `regroup_` beforehand, or the index would no longer match the compound.
    const btTransform toBody = (pose * rigid_->centerOfMass).inverse();
    int part = 0;
    for (const auto& collider : colliders_) {
      if (!IsSolid(collider)) continue;
      regroup_ |= !AreClose(toBody * ProxyOf(*collider).placed().pose, rigid_->compound->getChildTransform(part++));
    }
  }
  const bool regrouped = std::exchange(regroup_, false);
  if (regrouped) Regroup();
  // Regroup leaves kinematic and inactive bodies out of the world.
  if (!bullet.isInWorld()) return false;

  if (!IsFinite(velocity) || !IsFinite(angularVelocity)) {
    Log::Fault(*this, "dropped a velocity that is not finite");
    velocity = angularVelocity = {};
  }
  if (moved || regrouped) {
    bullet.setCenterOfMassTransform(pose * rigid_->centerOfMass);
    Space::Get().world().updateSingleAabb(&bullet);
  }
  // ReadBack copies the velocities even from a sleeping body, so a difference means that they were
  // set since, and the body has to wake to act on it.
  if (moved || velocity != FromBullet(bullet.getLinearVelocity()) ||
      angularVelocity != FromBullet(bullet.getAngularVelocity())) {
    Wake();
  }

  // Without parts there is no shape to derive an inertia from; this value still lets the body
  // turn.
  btVector3 inertia(mass, mass, mass);
  if (!rigid_->parts.empty()) rigid_->compound->calculateLocalInertia(mass, inertia);
  bullet.setLinearFactor(Freedom(frozenPosition));
  bullet.setAngularFactor(Freedom(frozenRotation));
  bullet.setMassProps(mass, inertia);
  // Has to follow setMassProps: it derives the world tensor, which AddAngularImpulse reads, from
  // the inertia set there.
  bullet.updateInertiaTensor();
  bullet.setGravity(ToBullet(usesGravity ? Physics::Gravity() : Vec3()));
  bullet.setLinearVelocity(ToBullet(velocity) * Freedom(frozenPosition));
  bullet.setAngularVelocity(ToBullet(angularVelocity) * Freedom(frozenRotation));
  bullet.setDamping(Damping(drag, 1), Damping(angularDrag, 1));
  bullet.setFriction(friction);
  bullet.setRestitution(bounciness);
  return true;
}

void Body::Regroup() {
  btDiscreteDynamicsWorld& world = Space::Get().world();
  btRigidBody& bullet = rigid_->bullet;
  // The body leaves the world before its shape changes, since the world holds a bounding box and
  // contacts for the old one.
  if (bullet.isInWorld()) world.removeRigidBody(&bullet);
  ++rigid_->grouping;
  if (isKinematic_ || !IsLive()) return;

  Bounds solid;
  const btTransform toObject = rigid_->lastPose.inverse();
  for (const auto& collider : colliders_) {
    if (!IsSolid(collider)) continue;
    const Placed placed = ProxyOf(*collider).placed();
    solid.Include(Placed{placed.shape, toObject * placed.pose}.Around());
  }
  // The centre of mass is the middle of the box around all solid colliders, whatever their
  // volumes: parts from x = 0 to 1 and from 2 to 4 put it at 2.
  rigid_->centerOfMass.setOrigin(ToBullet(solid.IsEmpty() ? Vec3() : solid.Center()));

  const btTransform bodyPose = rigid_->lastPose * rigid_->centerOfMass;
  rigid_->compound = std::make_unique<btCompoundShape>();
  rigid_->parts.clear();
  for (const auto& collider : colliders_) {
    if (!IsSolid(collider)) continue;
    const ColliderProxy& proxy = ProxyOf(*collider);
    rigid_->parts.push_back(proxy.shape);
    // Child poses are relative to the centre of mass, about which Bullet turns the body. The
    // compound does not own its child shapes, so they have to outlive it.
    rigid_->compound->addChildShape(bodyPose.inverse() * proxy.placed().pose, proxy.shape->bullet.get());
  }
  bullet.setCollisionShape(rigid_->compound.get());
  bullet.setCenterOfMassTransform(bodyPose);
  bullet.setSleepingThresholds(0.1, 0.1);
  world.addRigidBody(&bullet, Space::kBodies, Space::kBodies | Space::kObstacles);
  Wake();
}

void Body::ReadBack() {
  const btRigidBody& bullet = rigid_->bullet;
  velocity = FromBullet(bullet.getLinearVelocity());
  angularVelocity = FromBullet(bullet.getAngularVelocity());
  // A sleeping body has not moved, so its transform is left alone.
  if (!bullet.isActive()) return;
  const btTransform pose = bullet.getCenterOfMassTransform() * rigid_->centerOfMass.inverse();
  MoveTo(FromBullet(pose.getOrigin()));
  TurnTo(FromBullet(pose.getRotation()));
  // Read back from the transform instead of taken from `pose`, since any rounding on the way would
  // look like a move to Prepare.
  rigid_->lastPose = ToBullet(transform().position(), transform().rotation());
}

}  // namespace tumble
