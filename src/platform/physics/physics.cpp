/*
 * Answers shape queries against the collision space and runs the fixed physics step. Around the
 * steps of a frame, BeginSteps puts back the simulated poses and EndSteps shows smoothed ones, so
 * a step must not run on what was shown. Within a step the motors move first, then bodies and
 * joints are simulated, and contacts are updated last. CarryRiders lets motors follow ground that
 * moves between steps.
 */
#include "platform/physics/physics.h"

#include "platform/physics/bullet/contacts.h"
#include "platform/physics/character_motor.h"
#include "platform/physics/joints.h"
#include "platform/physics/step_smoothing.h"

namespace tumble {
namespace {

std::vector<Ref<Collider>> Overlap(const btCollisionShape& shape, Vec3 center, Quat rotation, const Filter& filter) {
  return Space::Get().Overlaps({&shape, ToBullet(center, rotation)}, std::bind_front(Passes, filter));
}

}  // namespace

Physics::Physics() : space_(std::make_unique<Space>()), contacts_(std::make_unique<ContactDispatcher>()) {}

Physics::~Physics() = default;

std::optional<Hit> Physics::SphereCast(const Ray& ray, float radius, float distance, const Filter& filter) {
  // Makes the full sweep and keeps its first hit, so the order that Sweep returns decides which
  // one that is.
  const std::vector<Hit> hits = SphereCastAll(ray, radius, distance, filter);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Hit> Physics::SphereCastAll(const Ray& ray, float radius, float distance, const Filter& filter) {
  const btSphereShape sphere(radius);
  return Space::Get().Sweep({&sphere, ToBullet(ray.origin, {})}, ray.direction, distance,
                            std::bind_front(Passes, filter));
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, const Filter& filter) {
  return Overlap(btSphereShape(radius), center, {}, filter);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 size, Quat rotation, const Filter& filter) {
  // The temporary shape lives until the whole call has returned, which is as long as the query
  // needs it.
  return Overlap(*Shape::Box(size)->bullet, center, rotation, filter);
}

std::optional<Penetration> Physics::PenetrationOf(const Collider& first, const Collider& second) {
  // Moves are only queued until a sync, so without it the placed shapes could lag behind the
  // transforms.
  Space::Get().Sync();
  if (ProxyOf(first).group == 0 || ProxyOf(second).group == 0) return std::nullopt;
  const auto gap = GapBetween(ProxyOf(first).placed(), ProxyOf(second).placed(), 0);
  // The distance is negative when they overlap: -0.2 becomes a depth of 0.2.
  return gap ? std::optional(Penetration{gap->normal, -gap->distance}) : std::nullopt;
}

void Physics::SetIgnored(const Collider& first, const Collider& second, bool ignored) {
  Space::Get().SetIgnored(first, second, ignored);
}

void Physics::SetIgnored(Layer first, Layer second, bool ignored) { Space::Get().SetIgnored(first, second, ignored); }

Vec3 Physics::Gravity() { return FromBullet(Space::Get().world().getGravity()); }

void Physics::BeginSteps() {
  for (const auto& smoothing : smoothed_) smoothing->Restore();
}

void Physics::BeginStep() {
  // Taken anew before each step, so after several steps in a frame it holds the pose before the
  // last one.
  for (const auto& smoothing : smoothed_) smoothing->previous_ = smoothing->Read();
}

void Physics::Step() {
  for (const auto& motor : LiveList(motors_)) {
    // A controller's callbacks may remove or switch off a motor whose turn is still to come.
    if (motor && motor->IsLive()) Guarded(*motor, [&] { motor->Tick(); });
  }

  for (const auto& body : bodies_) body->RushToObstacle();
  // After the motors, so that the bodies meet the capsules where they now stand.
  space_->Sync();
  std::vector<Body*> simulated;
  for (const auto& body : bodies_) {
    if (body->Prepare()) simulated.push_back(body.Get());
  }
  if (!simulated.empty()) {
    // After Prepare and right before the simulation, so that the impulses of springs act within
    // this step.
    for (const auto& joint : joints_) Guarded(*joint, [&] { joint->Apply(); });
    // With 0 substeps Bullet advances once by exactly this time, without its own clock or
    // interpolation.
    space_->world().stepSimulation(Time::kPhysicsStep, 0);
    for (Body* body : simulated) body->ReadBack();
  }
  // Outside the condition, as characters touch things even when no body is simulated.
  contacts_->Update();
}

void Physics::EndSteps() {
  for (const auto& smoothing : smoothed_) smoothing->Show(Time::Get().StepFraction());
}

void Physics::CarryRiders() {
  for (const auto& motor : motors_) motor->RideBetweenSteps();
}

}  // namespace tumble
