/*
 * Flies a launched rocket towards a rival and blows it up on contact or when its time runs out.
 * `TryLaunch` works once: it frees the rocket from its parent, sets up the body, shuts out
 * collisions with the owner's plane, picks a target and sets the speed. From then on
 * `OnPhysicsStep` steers and looks for a target again at intervals, and both it and
 * `OnCollisionEnter` end in `Explode`, whose effects happen once however often it is called.
 */
#include "plane_flight/plane/rocket.h"

#include <limits>

#include "plane_build/parts.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/rivals/bot_flight_driver.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/step_smoothing.h"
#include "platform/scene/scene.h"
#include "shell/sound.h"

namespace tumble::plane_flight {
namespace {

constexpr Vec3 kBareRocket{4, 1, 1};  ///< Metres: the collider of a rocket that brings none.

}  // namespace

void RocketController::OnCreate() {
  myCol = object().Get<Collider>();
  if (!myCol) myCol = object().Add<BoxCollider>(kBareRocket);
  myCol->SetTrigger(false);
  // An empty mask would let no touch through in `OnCollisionEnter`, so unset ones get the usual
  // layers.
  if (partMask == LayerMask()) partMask = plane_build::layers::Part();
  if (mapMask == LayerMask()) mapMask = plane_build::layers::Map();
}

bool RocketController::TryLaunch(Ref<FlightController> owner) {
  if (launched_) return false;
  launched_ = true;
  ownerFC = owner;
  object().SetParent(nullptr, Keep::WorldPose);

  if (!rb) rb = object().Get<Body>();
  if (!rb) rb = object().Add<Body>();
  rb->usesGravity = false;
  rb->SetKinematic(false);
  rb->continuous = true;
  rb->frozenPosition = rb->frozenRotation = glm::bvec3(false);
  rb->mass = 1.5f;
  rb->drag = 0;
  rb->angularDrag = 0.05f;
  rb->velocity = rb->angularVelocity = {};
  object().GetOrAdd<StepSmoothing>();

  if (ownerFC && ownerFC->planeParent && myCol) {
    // The rocket starts among these colliders, and touching a part of its own plane could set it
    // off at once. Inactive ones are included in case they are switched on later. The rocket has
    // already left its parent, so its own collider is not among them.
    for (const Ref<Collider>& own : ownerFC->planeParent->GetAllBelow<Collider>(Search::IncludeInactive)) {
      Physics::SetIgnored(*myCol, *own);
      ignoredWithPlayer.push_back(own);
    }
  }
  launchTime = Time::Now();
  AcquireTargetOnce();
  rb->velocity = transform().forward() * speed;
  return true;
}

// Picks the nearest flying rival ahead along z, measured from the owner's plane and not from the
// rocket. With the owner at 100 and rivals at 90, 115 and 130, the one at 115 is chosen. With none
// ahead the target is empty and the rocket flies straight on.
void RocketController::AcquireTargetOnce() {
  target = nullptr;
  lastAcquire = Time::Now();
  if (!ownerFC || !ownerFC->planeParent) return;
  const float from = ownerFC->planeParent->transform().position().z;
  float nearest = std::numeric_limits<float>::infinity();
  for (const Ref<BotFlightDriver>& rival : Scene::Active().FindAll<BotFlightDriver>()) {
    if (!rival->_inFlight || !rival->planeRoot) continue;
    const float ahead = rival->planeRoot->transform().position().z - from;
    if (ahead > 0 && ahead < nearest) {
      nearest = ahead;
      target = rival->planeRoot;
    }
  }
}

void RocketController::OnPhysicsStep() {
  if (!launched_ || !rb) return;
  const float now = Time::Now();
  if (now - lastAcquire >= reacquireInterval) AcquireTargetOnce();
  Vec3 forward = transform().forward();
  if (target) {
    const Vec3 towards = target->transform().position() - transform().position();
    if (Length(towards) > 1e-4f) {
      const Vec3 wanted = Normalized(towards);
      const float most = turnDegPerSec * Time::Delta();
      const float off = Angle(forward, wanted);
      // Turns by at most one step's allowance: at 90 degrees a second and a step of 0.02 s that is
      // 1.8 degrees, so a target 9 degrees off gets a fifth of the turn.
      forward = off <= most ? wanted : Normalized(Slerp(forward, wanted, most / off));
      rb->TurnTo(LookRotation(forward, kUp));
    }
  }
  // Set anew at each step, so neither a knock nor gravity changes the speed for long.
  rb->velocity = forward * speed;
  // Once the time is up this holds at each further step; the `exploded` flag keeps the blast to
  // one.
  if (now - launchTime >= lifeTime) Explode(transform().position(), forward);
}

void RocketController::OnCollisionEnter(const Collision& collision) {
  if (!launched_ || !collision.other) return;
  const Object& touched = collision.other->object();
  const Layer layer = touched.layer();
  // Touches on other layers are ignored, and the rocket flies on.
  if (!partMask.Has(layer) && !mapMask.Has(layer)) return;
  if (partMask.Has(layer)) {
    // Comes before `Explode` and does not depend on its flag. Hitting the course sets off the
    // blast without crashing anyone.
    if (const auto rival = touched.GetAbove<BotFlightDriver>()) rival->Crash();
  }
  Explode(collision.point, collision.normal);
}

void RocketController::Explode(Vec3 point, Vec3 normal) {
  if (MR) MR->SetEnabled(false);
  // Hidden, it flies on until it goes, and a rival that it still touches crashes.
  if (std::exchange(exploded, true)) return;
  if (explosionFx) {
    Object& blast = Spawn(explosionFx, {.position = point, .rotation = LookRotation(normal, kUp)});
    blast.Destroy(kEffectLife);
  }
  if (soundManager && explosionSfx) soundManager->PlaySound(explosionSfx);
  object().Destroy(kWreckLife);
}

}  // namespace tumble::plane_flight
