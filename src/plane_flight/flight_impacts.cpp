// What a touch of the course does to the plane: a part breaks off, the plane is shoved and slowed, and a touch by the
// seat or a crash object ends the flight.
#include "plane_build/plane_mesh_combiner.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/flight_parts.h"
#include "plane_flight/impacts.h"
#include "plane_flight/part_markers.h"
#include "plane_flight/plane/plane_mover.h"
#include "plane_flight/plane/plane_stats.h"
#include "plane_flight/plane_camera.h"
#include "plane_flight/rivals/bot_flight_driver.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "shell/sound.h"

namespace tumble::plane_flight {
namespace {

// Past this count the pieces grow longer than maxStep instead of multiplying, so a very fast plane
// costs a bounded number of sweeps and its whole travel is still covered.
constexpr int kMostSweepPieces = 8;
constexpr float kProbeLift = 0.05f;      ///< Metres off the course that the probe for a part starts,
constexpr float kProbeLength = 0.6f;     ///< and how far it looks.
constexpr float kImpulseScatter = 0.2f;  ///< Of a lost part's push, in a random direction.

/// Along the obstacle's face, level.
Vec3 SideOf(Vec3 unitNormal) { return Normalized(Cross(kUp, unitNormal)); }

}  // namespace

// Handles the loss of one part. It works only in flight and while detaching is allowed; the part
// is broken off first, and then the plane is shoved, slowed and shaken.
void FlightController::HandleCollision(Ref<Object> hitPart, Vec3 contactPoint, Vec3 collisionNormal) {
  if (!hitPart || !isFlying || detachBlocked_) return;
  if (!planeRb_) planeRb_ = RootBody();
  if (!planeRb_) return;
  // The seat is tested before anything is detached or moved, so a touch by it goes straight to the
  // crash.
  if (hitPart->tag == plane_build::tags::kSeat) return Crash();

  DetachPart(hitPart, contactPoint, collisionNormal, false);
  PreImpactKick(collisionNormal);
  RegisterImpactSlowdown();
  const Vec3 normal = Normalized(collisionNormal);
  planeRb_->MoveTo(planeRb_->position() + SideOf(normal) * impactSideKick - normal * impactBackKick +
                   normal * impactSeparate);
  if (cameraController) cameraController->Shake(shakeAmplitude, shakeDuration);
  // The stats are worked out last, when the lost part no longer hangs below the plane's root.
  if (planeManager) planeManager->CalculateStats();
}

// Turns a part into a loose body that falls by itself. The order matters: the part leaves the root
// before the propellers and wings are counted, so neither count includes it.
void FlightController::DetachPart(Ref<Object> part, Vec3 /*contactPoint*/, Vec3 collisionNormal, bool isFullCrash) {
  if (!part || part->tag == plane_build::tags::kFlightCamera) return;
  // A merged part is handed to the combiner while it is still a child of the plane.
  if (meshCombiner && meshCombiner->IsPartCombined(*part)) meshCombiner->HandlePartDetach(*part);

  part->SetParent(nullptr, Keep::WorldPose);
  // As a trigger the loose part has no solid contacts, so it cannot knock against the plane that
  // it has just left.
  if (const auto collider = part->Get<Collider>()) collider->SetTrigger(true);
  Body& body = part->GetOrAdd<Body>();
  body.usesGravity = true;
  body.SetKinematic(false);
  body.continuous = false;

  // The defaults live in a local because the reference below may bind to them and is read until
  // the end of the method.
  const PlaneStatsConfig fallback;
  const PlaneStatsConfig& stats = planeManager && planeManager->statsConfig ? *planeManager->statsConfig : fallback;
  const float impulse = stats.collisionImpulseForce * (isFullCrash ? stats.crashImpulseMultiplier : 1);
  // The scatter is at most 0.2 long beside a normal of length 1, so the push stays between 0.8 and
  // 1.2 times the impulse and within about 12 degrees of the normal.
  body.AddImpulse(impulse * (Normalized(collisionNormal) + kImpulseScatter * Random::InsideUnitSphere()));
  body.AddAngularImpulse(Random::InsideUnitSphere() * stats.collisionAngularVelocity);

  // Route passes over parts without this handler, so a loose part reports no more hits to the
  // flight.
  if (const auto handler = part->Get<PartCollisionHandler>()) handler->Destroy();
  if (!isFullCrash && soundManager) soundManager->PlaySound(stats.crashSound);
  // The destruction is delayed, which leaves the part readable for its type on the next line.
  part->Destroy(2);
  if (planeManager) planeManager->OnPartDetached(ItemTypeOf(*part));
  if (soundManager && planeManager && !AnyPropellersLeft()) soundManager->StopLoopingSound();
  // Losing the last propeller or the last wing here makes the plane sink from the next step on,
  // even with fuel left.
  RecountCriticalParts();
  if (planeRb_) planeRb_->Sleep();
}

void FlightController::PreImpactKick(Vec3 hitNormal) {
  if (!isFlying) return;
  const float now = Time::Now();
  // Of several touches close together only the first shoves here: after one at 10.00 s, a call at
  // 10.05 s returns and one at 10.20 s goes through.
  if (now - lastImpactTime < IMPACT_COOLDOWN) return;
  lastImpactTime = now;
  const Ref<Body> body = RootBody();
  if (!body) return;
  const Vec3 normal = Normalized(hitNormal);
  body->MoveTo(body->position() + SideOf(normal) * impactSideKick - normal * impactBackKick + normal * impactSeparate);
  if (cameraController) cameraController->Shake(shakeAmplitude, shakeDuration);
  body->Sleep();
}

// This form does not check the cooldown but does restart it, so a lost part's shove that follows
// within 0.1 s is dropped. It slows the plane through speedReduction, not through the mover.
void FlightController::PreImpactKick(Vec3 /*contactPoint*/, Vec3 collisionNormal) {
  if (!isFlying) return;
  lastImpactTime = Time::Now();
  const Ref<Body> body = RootBody();
  if (!body) return;
  const Vec3 normal = Normalized(collisionNormal);
  body->MoveTo(body->position() + normal * (impactBackKick + impactSeparation) + SideOf(normal) * impactSideKick);
  RegisterImpactSlowdown(preImpactSlowdownFactor);
}

// Gives the same displacement as the sweep's shove, but works out of flight too and touches
// neither the cooldown nor the speed.
void FlightController::ApplyBounce(Vec3 collisionNormal) {
  const Ref<Body> body = RootBody();
  if (!body) return;
  const Vec3 normal = Normalized(collisionNormal);
  body->MoveTo(body->position() + normal * (impactBackKick + impactSeparation) + SideOf(normal) * impactSideKick);
}

void FlightController::SoftPushback(Vec3 worldDelta) {
  if (!isFlying) return;
  // Only the length is limited, not the direction: with the default clamp a push of 2 m becomes
  // 0.5 m the same way.
  const Vec3 push = ClampLength(worldDelta, planePushbackClamp);
  const Ref<Body> body = RootBody();
  // A dynamic body is moved through physics; with a kinematic body, or none, the root's transform
  // is moved directly.
  if (body && !body->isKinematic()) {
    body->MoveTo(body->position() + push);
  } else {
    Root().transform().Move(push);
  }
}

// Goes by tag and sees active objects only, whereas RecountCriticalParts goes by name and counts
// inactive ones, so the two can disagree.
bool FlightController::AnyPropellersLeft() const {
  bool found = false;
  Root().Visit(Search::ActiveOnly, [&](Object& each) {
    found = &each != &Root() && each.tag == plane_build::tags::kPropeller;
    // Returning false ends the visit at the first propeller; otherwise the next object would
    // overwrite the result.
    return !found;
  });
  return found;
}

// How touches reach the flight.

void PlaneCollisionRouter::OnCreate() {
  if (!flightController) flightController = object().GetAbove<FlightController>();
  mapLayer = plane_build::layers::Map();
}

// Gives the plane's own part in the contact, or null when a collider is missing, the other side is
// not on the map layer, or the part is the camera rig.
Object* PartTouchingTheCourse(const Collision& collision, Layer mapLayer) {
  if (!collision.other || !collision.own || collision.other->object().layer() != mapLayer) return nullptr;
  Object& part = collision.own->object();
  return part.tag == plane_build::tags::kFlightCamera ? nullptr : &part;
}

void PlaneCollisionRouter::Route(const Collision& collision) const {
  Object* part = PartTouchingTheCourse(collision, mapLayer);
  if (!part) return;
  if (const auto handler = part->Get<PartCollisionHandler>())
    handler->ProcessHit(collision.point, Normalized(collision.normal));
}

void AntiTunnelSweep::OnCreate() {
  if (!rb) rb = object().Get<Body>();
  if (!flight) flight = object().GetAbove<FlightController>();
  // An empty mask counts as not set; the probe below would find nothing with it.
  if (partMask.bits() == 0) partMask = plane_build::layers::Part();
  mapLayer = plane_build::layers::Map();
}

// Looks ahead along this step's travel in short pieces and stops at the first touch of the course,
// so that a fast plane does not pass through thin obstacles.
void AntiTunnelSweep::OnPhysicsStep() {
  if (!rb) return;
  const float dt = Time::Delta();
  const Vec3 velocity = rb->velocity;
  const float travel = Length(velocity) * dt;
  if (travel <= 0.0001f) return;
  const Vec3 direction = Normalized(velocity);
  // With a maxStep of 0.5, a travel of 3 m gives 6 pieces of 0.5 m, while 10 m would need 20 and
  // gets 8 of 1.25 m.
  const int pieces = std::clamp(CeilToInt(travel / maxStep), 1, kMostSweepPieces);
  const float piece = travel / static_cast<float>(pieces);
  for (int i = 0; i < pieces; ++i) {
    const auto hit = rb->Sweep(direction, piece + skin);
    if (hit && hit->collider->object().layer() == mapLayer) {
      // The body stops a skin's width short of the surface. The lower limit of 0 keeps it from
      // being moved backwards when the hit is nearer than that.
      rb->MoveTo(rb->position() + direction * std::max(hit->distance - skin, 0.0f));
      rb->velocity = rb->angularVelocity = {};
      rb->Wake();
      // The ray starts 0.05 m off the surface and runs against the normal to 0.55 m beyond it.
      // Only layers in partMask can answer, so the course itself does not block it.
      const Ray probe{hit->point + kProbeLift * hit->normal, -hit->normal};
      const auto behind = Physics::Raycast(probe, kProbeLength, {.layers = partMask});
      const auto handler = behind ? behind->collider->object().Get<PartCollisionHandler>() : nullptr;
      if (handler) {
        handler->NotifyExternalCollision(hit->point, hit->normal);
      } else if (flight) {
        flight->PreImpactKick(hit->point, hit->normal);
      }
      // The remaining pieces are dropped, since they follow a velocity that has just been zeroed.
      return;
    }
    rb->MoveTo(rb->position() + direction * piece);
  }
}

void CrashTriggerPlayer::OnTriggerEnter(Collider& other) { CrashWhatever(other.object()); }

void CrashTriggerPlayer::OnCollisionEnter(const Collision& collision) {
  if (!collision.other) return;
  const Ref<Body> body = collision.otherBody;
  // The body's object is preferred because a plane's colliders sit on its parts while the flight
  // sits on its root.
  CrashWhatever(body ? body->object() : collision.other->object());
}

void CrashTriggerPlayer::CrashWhatever(Object& touched) {
  if (const auto flight = touched.Get<FlightController>()) return flight->Crash();
  if (touched.Get<PartCollisionHandler>()) {
    // A part that has left its plane, such as a launched rocket, has no flight to end.
    const Ref<Object> parent = touched.parent();
    // Only the direct parent is asked, so a part nested deeper does not end the flight by this
    // way.
    if (const auto flight = parent ? parent->Get<FlightController>() : nullptr) flight->Crash();
  }
  // A rival is found only on the collider that its plane's root carries.
  if (const auto rival = touched.Get<BotFlightDriver>()) rival->Crash();
}

}  // namespace tumble::plane_flight
