// A rival's flight: speed and height, the steering around what lies ahead, and the crash that scatters its plane.
#include "plane_flight/rivals/bot_flight_driver.h"

#include <algorithm>
#include <cmath>

#include "plane_build/parts.h"
#include "plane_build/plane_mesh_combiner.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/impacts.h"
#include "plane_flight/plane/pilot_figure.h"
#include "plane_flight/plane/plane_mover.h"
#include "plane_flight/rivals/bot_block.h"
#include "plane_flight/rivals/plane_variants.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/step_smoothing.h"
#include "shell/sound.h"

namespace tumble::plane_flight {
namespace {

// While this lasts, `OnPhysicsStep` also keeps the fall controller suspended.
constexpr float kHoldHeightFor = 3;       ///< Seconds after take-off that the plane neither climbs nor sinks.
constexpr float kCruiseSinkShare = 0.2f;  ///< Of the fall speed, between the band's edges.
// Stands in for a measured closeness when only the slanted or side probes hit and there is no
// distance ahead.
constexpr float kSideContactCloseness = 0.35f;
constexpr float kSideMargin = 0.5f;       ///< Metres more room that makes a side the clear choice,
constexpr float kSideOpenShare = 0.8f;    ///< while the other side's room is under this share of a probe.
constexpr float kFrontSideProbe = 0.95f;  ///< Shares of `probeDist`.
constexpr float kSideProbe = 0.75f;
constexpr float kLeastYaw = 0.01f;  ///< Degrees a second.
constexpr float kScatterImpulse = 8, kCrashScatterImpulse = 14;
constexpr float kScatterSpread = 0.15f;
constexpr float kScatterSpin = 6;
constexpr float kScatteredPartLife = 6;  ///< Seconds.

struct RouteMode {
  float laneYaw, wander;
};
// One row is drawn per flight and scales the lane pull and the wander. The last row leaves both
// alone, because that mode changes the lane offset instead.
constexpr RouteMode kRouteModes[]{{1, 1}, {0.5f, 0.5f}, {1.35f, 0.7f}, {0.8f, 1.6f}, {1, 1}};
constexpr int kLaneShiftMode = 4;

}  // namespace

void BotFlightDriver::OnCreate() {
  // An empty mask counts as unset and gets the map layer; a mask set beforehand is kept.
  if (mapMask == LayerMask()) mapMask = plane_build::layers::Map();
  SetEnabled(false);
}

Ref<Body> BotFlightDriver::RootBody() const { return planeRoot ? planeRoot->Get<Body>() : nullptr; }

void BotFlightDriver::SetupFromBlueprint(const AirplaneBlueprint& blueprint) {
  forwardSpeed = blueprint.forwardSpeed;
  fallSpeed = blueprint.fallSpeed;
}

// Readies everything before the physics step is enabled on the last line. The callback is stored
// and `crashed_` cleared first, so a crash in this flight is reported and not taken for a repeat.
void BotFlightDriver::BeginFlight(std::function<void()> onCrash) {
  if (const auto block = object().GetAbove<BotBlock>(); block && block->botActorToToggle) {
    block->botActorToToggle->SetActive(false);
  }
  onCrash_ = std::move(onCrash);
  crashed_ = false;

  if (!meshCombinerInitialized_) {
    if (!meshCombiner) meshCombiner = object().GetOrAdd<plane_build::PlaneMeshCombiner>();
    meshCombinerInitialized_ = true;
  }
  const Ref<Object> plane = detachableRoot ? detachableRoot : planeRoot;
  // Merging is skipped when the plane is already combined, so a combiner filled earlier is used as
  // it stands.
  if (meshCombiner && !meshCombiner->isCombined && plane) meshCombiner->CombinePlaneParts(*plane);

  // This flight's style, drawn in a fixed order so that a seed flies the same.
  const float now = Time::Now();
  laneOffset_ = laneOffsetRange > 0 ? Random::Range(-laneOffsetRange, laneOffsetRange) : 0;
  wanderSeed_ = 1000 * Random::Value();
  phaseEnd_ = now + Random::Range(phaseDurationRange.x, phaseDurationRange.y);
  laneHop_ = Random::Range(-preferHopRange.y, preferHopRange.y);
  const float edgeAndCentre = Random::Range(0.85f, 1.15f);
  corridorEdgeYaw *= edgeAndCentre;
  centerYaw *= edgeAndCentre;
  leftEdge_ = rightEdge_ = false;
  leftEdgeMul_ = rightEdgeMul_ = 1;
  const int mode = Random::Int(0, std::ssize(kRouteModes));
  laneYawMul_ = kRouteModes[mode].laneYaw;
  wanderMul_ = kRouteModes[mode].wander;
  // An offset of 2 m becomes 1 m or 3 m, so the plane keeps its side but flies nearer to or
  // farther from the middle.
  if (mode == kLaneShiftMode) laneOffset_ *= Random::Chance(0.5f) ? 0.5f : 1.5f;
  yawBias_ = Random::Range(yawBiasRange.x, yawBiasRange.y);

  _inFlight = true;
  _flightStartTime = now;
  // The fall stays suspended until `OnPhysicsStep` lifts it after the opening hold.
  if (fall) fall->SetSuspended(true);
  if (move) {
    move->SetEnabled(true);
    move->Move(0);
  }
  if (const auto pilot = object().GetBelow<PlayerMeshController>(Search::IncludeInactive)) pilot->EnablePlayerMesh();
  SetEnabled(true);
}

// Ends the flight quietly: the callback is not called and `crashed_` keeps its value, so a later
// `Crash` still works. The merged parts get their own renderers back.
void BotFlightDriver::StopFlight() {
  _inFlight = false;
  SetEnabled(false);
  if (move) {
    move->Stop();
    move->SetEnabled(false);
  }
  if (const auto pilot = object().GetBelow<PlayerMeshController>(Search::IncludeInactive)) pilot->DisablePlayerMesh();
  if (meshCombiner) meshCombiner->RestoreAllOriginalRenderers();
}

void BotFlightDriver::OnPhysicsStep() {
  if (!_inFlight || !move || !move->enabled() || !fall || !planeRoot) return;
  const Ref<Body> body = RootBody();
  if (!body) return;
  const float now = Time::Now();
  const float dt = Time::Delta();

  const bool holding = now - _flightStartTime < kHoldHeightFor;
  // With a fall speed of -2, cruising sinks at 0.4 m/s. Outside the band the multiplier 1.2 gives
  // 2.4 m/s up or down, and taking the absolute value keeps those directions right whatever the
  // sign of `fallSpeed`.
  float vertical = holding ? 0 : fallSpeed * kCruiseSinkShare;
  fall->SetSuspended(holding);
  if (useYLimits) {
    const float y = planeRoot->transform().position().y;
    if (y < minY) vertical = climbMul * std::abs(fallSpeed);
    if (y > maxY) vertical = -descendMul * std::abs(fallSpeed);
  }
  fall->Fall(vertical);
  move->Move(std::max(forwardSpeed, 0.0f));

  Quat rotation = transform().rotation();
  // A negative z means that the plane has turned more than 90 degrees away from the course. The
  // recovery waits out the hard-turn cooldown, or it would undo the turn that has just been made
  // around an obstacle.
  if (forceWorldForward && (rotation * kForward).z < 0 && now >= nextAvoidTime_) {
    rotation = RotateTowards(rotation, LookRotation(kForward), forwardRecoverDegPerSec * dt);
  }
  if (xLeftLimit && xRightLimit) {
    const float yaw = Steering(now);
    // Multiplying from the left turns about the world's vertical, so a tilted plane still changes
    // its heading and does not roll.
    if (std::abs(yaw) > kLeastYaw) rotation = AngleAxis(yaw * dt, kUp) * rotation;
  }
  if (rotation != transform().rotation()) {
    // On the root itself the turn goes through the body, which owns that pose; a driver on another
    // object turns its own transform.
    if (planeRoot == object()) {
      body->TurnTo(rotation);
    } else {
      transform().SetRotation(rotation);
    }
  }

  if (useStartLimitWhenNoPlayer && playerFlight && !playerFlight->isFlying && startRef) {
    // Only the distance along z counts: three tiles of 552.5 m end the flight at 1657.5 m. This
    // check stands last because `TriggerCrash` stops the mover and calls back, after which the
    // step must not move the plane.
    const float flown = std::abs(transform().position().z - startRef->transform().position().z);
    if (flown >= tileLength * static_cast<float>(startTiles)) TriggerCrash();
  }
}

// Adds the corridor's wish and the avoidance into one rate in degrees a second; positive turns
// right, toward greater x when flying along +z.
float BotFlightDriver::Steering(float now) {
  float yaw = 0;
  const float x = transform().position().x;
  if (useXCorridor) {
    const float left = xLeftLimit->transform().position().x;
    const float right = xRightLimit->transform().position().x;
    if (x < left) {
      // The factor is drawn once on crossing the edge, not on each step, so the return rate stays
      // steady until the plane is back inside.
      if (!leftEdge_) leftEdgeMul_ = Random::Range(0.7f, 1.3f);
      leftEdge_ = true;
      rightEdge_ = false;
      yaw = corridorEdgeYaw * leftEdgeMul_;
    } else if (x > right) {
      if (!rightEdge_) rightEdgeMul_ = Random::Range(0.7f, 1.3f);
      rightEdge_ = true;
      leftEdge_ = false;
      yaw = -corridorEdgeYaw * rightEdgeMul_;
    } else {
      leftEdge_ = rightEdge_ = false;
      if (now >= phaseEnd_) {
        phaseEnd_ = now + Random::Range(phaseDurationRange.x, phaseDurationRange.y);
        laneHop_ = Random::Range(-preferHopRange.y, preferHopRange.y);
      }
      // With limits at -20 and 20, an offset of 2 and a hop of -1, the lane lies at x = 1. Inside
      // the dead zone the lane pull is zero, which keeps the plane from swinging across the line
      // at full rate.
      const float target = (left + right) / 2 + laneOffset_ + laneHop_;
      const float laneYaw = std::abs(target - x) <= centerDeadzone ? 0 : laneYawMul_ * centerYaw * Sign(target - x);
      const float n = Noise((now + wanderSeed_) * wanderFrequency, wanderSeed_);
      yaw = yawBias_ + laneYaw + (2 * n - 1) * wanderAmplitudeDeg * wanderMul_;
    }
  }
  if (avoidObstacles) yaw += Avoidance(now);
  return yaw;
}

// Gives -1 for left and 1 for right, the signs of the yaw. Equal room is settled by chance, so a
// wall met head-on does not send every plane the same way.
int BotFlightDriver::SideWithMoreRoom(float left, float right) const {
  if (left == right) return Random::Chance(0.5f) ? -1 : 1;
  return left > right ? -1 : 1;
}

// Casts five spheres and answers with the strongest case that applies: a hard turn for something
// near ahead, a soft turn for any other hit, and a pull toward the middle when all probes are
// clear.
float BotFlightDriver::Avoidance(float now) {
  const Vec3 origin = transform().position();
  // Flattening keeps the probes level when the plane is pitched; the fallbacks cover a direction
  // with no horizontal part.
  const Vec3 forward = NormalizedOr(Flat(transform().forward()), kForward);
  const Vec3 side = NormalizedOr(Flat(transform().right()), kRight);
  const auto probe = [&](Vec3 direction, float length) -> std::optional<float> {
    const auto hit = Physics::SphereCast({origin, direction}, probeRadius, length, {.layers = mapMask});
    return hit ? std::optional(hit->distance) : std::nullopt;
  };
  const auto front = probe(forward, probeDist);
  const auto frontLeft = probe(AngleAxis(-45, kUp) * forward, kFrontSideProbe * probeDist);
  const auto frontRight = probe(AngleAxis(45, kUp) * forward, kFrontSideProbe * probeDist);
  const auto left = probe(-side, kSideProbe * probeDist);
  const auto right = probe(side, kSideProbe * probeDist);
  // A miss counts as the full probe length, for the shorter side probes too. Each side then takes
  // its better value: a hit at 4 m front-left with a clear left still gives 12 m of room.
  const auto room = [this](const std::optional<float>& hit) { return hit.value_or(probeDist); };
  const float leftRoom = std::max(room(frontLeft), room(left));
  const float rightRoom = std::max(room(frontRight), room(right));

  if (front && *front < dangerHardThreshold * probeDist) {
    if (now < nextAvoidTime_) return 0;
    const float closeness = Clamp01(1 - *front / std::max(probeDist, 0.001f));
    // With the defaults, something 3 m ahead has closeness 0.75 and a blended rate of 62.5, which
    // `minHardYaw` raises to 110.
    const float rate = std::max(minHardYaw, avoidYawSoft + (avoidYawHard - avoidYawSoft) * closeness);
    // Two timers start here: the first holds off the pull toward the middle, the second holds off
    // the next hard turn and the recovery to world forward.
    avoidHoldUntil_ = now + clearHold;
    nextAvoidTime_ = now + avoidCooldown;
    return static_cast<float>(SideWithMoreRoom(leftRoom, rightRoom)) * rate;
  }
  if (front || frontLeft || frontRight || left || right) {
    const float closeness = front ? Clamp01(1 - *front / std::max(probeDist, 0.001f)) : kSideContactCloseness;
    int towards = 0;
    if (leftRoom > rightRoom + kSideMargin && rightRoom < kSideOpenShare * probeDist) {
      towards = -1;
    } else if (rightRoom > leftRoom + kSideMargin && leftRoom < kSideOpenShare * probeDist) {
      towards = 1;
    } else {
      towards = SideWithMoreRoom(leftRoom, rightRoom);
    }
    // Something 6 m ahead has closeness 0.5 and turns at 30 degrees a second; a hit on the sides
    // alone turns at 27.
    return static_cast<float>(towards) * avoidYawSoft * (0.5f + 0.5f * closeness);
  }
  // With the defaults the pull starts more than 1 m from the middle and is a constant 12.5 degrees
  // a second.
  if (now >= avoidHoldUntil_ && std::abs(origin.x - mapCenterX) > 2 * centerDeadzone) {
    return 0.5f * centerBiasYaw * Sign(mapCenterX - origin.x);
  }
  return 0;
}

void BotFlightDriver::OnCollisionEnter(const Collision& /*collision*/) {
  if (_inFlight && Time::Now() - _flightStartTime >= collisionEnableDelay) Crash();
}

// Reached from the router through the part's handler. One part's touch crashes the whole plane,
// under the same grace period as a touch on the driver's own object.
void BotFlightDriver::HandlePartCollision(Ref<Object> hitPart, Vec3 /*point*/, Vec3 /*normal*/) {
  if (hitPart && _inFlight && Time::Now() - _flightStartTime >= collisionEnableDelay) Crash();
}

// The flag is set before anything else, so touches made by the scattering parts cannot start a
// second crash. The end of the flight and the callback are left to `TriggerCrash` at the bottom.
void BotFlightDriver::Crash() {
  // A crash wall after the plane's own touch, or a rocket's further touch, finds it crashed already.
  if (std::exchange(crashed_, true)) return;
  _inFlight = false;
  SetEnabled(false);
  if (move) move->Stop();
  if (const auto pilot = object().GetBelow<PlayerMeshController>(Search::IncludeInactive)) {
    pilot->Explode(nullptr, -transform().forward());
  }

  std::vector<Ref<Object>> parts;
  if (meshCombiner && meshCombiner->isCombined) {
    parts = meshCombiner->GetAllCombinedParts();
  } else if (planeRoot || detachableRoot) {
    Ref<Object> root = detachableRoot;
    // Without a detachable root the first child stands in for it, since the root that carries the
    // body must stay behind.
    if (!root) root = planeRoot->children().empty() ? planeRoot : Ref<Object>(*planeRoot->children().front());
    for (const Ref<Collider>& collider : root->GetAllBelow<Collider>(Search::IncludeInactive)) {
      const Ref<Object> part = collider->object();
      if (part == root || part->tag == plane_build::tags::kFlightCamera) continue;
      // A part with several colliders is listed once, or it would be detached and pushed
      // repeatedly.
      if (std::ranges::find(parts, part) == parts.end()) parts.push_back(part);
    }
  }
  if (meshCombiner && !parts.empty()) {
    // The merged parts are handed over as a batch before the loop; `DetachPart` then releases
    // singly only those that still count as combined.
    meshCombiner->HandleMultiplePartsDetach(parts, true, crashRestoreRatio, crashBatchSize, 0);
  }
  for (const Ref<Object>& part : parts) {
    if (part) DetachPart(part, part->transform().position(), kUp, true);
  }
  if (soundManager && seatExplosionSound) soundManager->PlaySound(seatExplosionSound);
  if (const Ref<Body> body = RootBody()) {
    // The root is stilled only after the loop, because `DetachPart` gives each new body half of
    // the root's velocity.
    body->velocity = body->angularVelocity = {};
    body->Sleep();
  }
  TriggerCrash();
}

void BotFlightDriver::DetachPart(Ref<Object> part, Vec3 /*point*/, Vec3 normal, bool fullCrash) {
  if (!part || part->tag == plane_build::tags::kFlightCamera) return;
  if (meshCombiner && meshCombiner->IsPartCombined(*part)) meshCombiner->HandlePartDetach(*part);
  // Keeping the world pose stops the part from jumping when it loses its parent.
  part->SetParent(nullptr, Keep::WorldPose);
  const Ref<Body> rootBody = RootBody();
  if (const auto collider = part->Get<Collider>()) {
    collider->SetEnabled(true);
    collider->SetTrigger(false);
    if (planeRoot) {
      // The part has already left the tree, so this list holds only what remains on the plane.
      // Ignoring those colliders keeps the part from being thrown by the overlap with its old
      // neighbours.
      for (const Ref<Collider>& own : planeRoot->GetAllBelow<Collider>(Search::IncludeInactive)) {
        Physics::SetIgnored(*collider, *own);
      }
    }
  }
  // A part that already has a body keeps its settings and velocity and gets only the impulses
  // below.
  if (!part->Get<Body>()) {
    Body& body = part->Add<Body>();
    body.usesGravity = true;
    body.SetKinematic(false);
    body.continuous = true;
    body.drag = 1.2f;
    body.angularDrag = 0.8f;
    body.velocity = rootBody ? rootBody->velocity * 0.5f : Vec3();
    part->GetOrAdd<StepSmoothing>();
  }
  Body& body = *part->Get<Body>();
  const float strength = fullCrash ? kCrashScatterImpulse : kScatterImpulse;
  // In a full crash the push is 14 along the normal with up to 2.1 of random deviation, so parts
  // spread but keep the main direction.
  body.AddImpulse(strength * (Normalized(normal) + kScatterSpread * Random::InsideUnitSphere()));
  body.AddAngularImpulse(kScatterSpin * Random::InsideUnitSphere());
  // Without its handler a loose part can no longer report touches to the autopilot.
  if (const auto handler = part->Get<BotPartCollisionHandler>()) handler->Destroy();
  part->Destroy(kScatteredPartLife);
}

// Setting `crashed_` here also makes a later `Crash` do nothing until the next flight. The
// callback comes last, so the receiver finds the plane already stopped and the flight over.
void BotFlightDriver::TriggerCrash() {
  crashed_ = true;
  _inFlight = false;
  SetEnabled(false);
  if (move) {
    move->Stop();
    move->SetEnabled(false);
  }
  if (const Ref<Body> body = RootBody()) {
    body->velocity = body->angularVelocity = {};
    body->Sleep();
  }
  if (onCrash_) onCrash_();
}

void BotPlaneCollisionRouter::OnCreate() { mapLayer = plane_build::layers::Map(); }

// Runs for lasting contacts as well as new ones, so a part that touched the course during the
// grace period and still rests on it crashes the plane once that period ends.
void BotPlaneCollisionRouter::Route(const Collision& collision) const {
  const Object* part = PartTouchingTheCourse(collision, mapLayer);
  if (!part) return;
  if (const auto handler = part->Get<BotPartCollisionHandler>()) {
    handler->NotifyExternalCollision(collision.point, Normalized(collision.normal));
  }
}

void BotPartCollisionHandler::NotifyExternalCollision(Vec3 contactPoint, Vec3 collisionNormal) {
  if (driver) driver->HandlePartCollision(object(), contactPoint, collisionNormal);
}

}  // namespace tumble::plane_flight
