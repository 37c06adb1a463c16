/*
 * Turns wishes into position requests for a plane's body, once a physics step. Other code sets
 * speeds, boosts, slow-downs and bounces; `OnPhysicsStep` adds them up, counts their timers down,
 * moves the body horizontally, then vertically, and ends a step that moved with `ResolveStuck`.
 * The slow-down scales only the wished velocity, because the bounce and the boost are added after
 * it. `GetCurrentXZSpeed` repeats that sum without touching a timer, so a change to one usually
 * belongs in both. `FallController` feeds the vertical speed.
 */
#include "plane_flight/plane/plane_mover.h"

#include "plane_flight/flight_controller.h"
#include "platform/physics/body.h"

namespace tumble::plane_flight {
namespace {

constexpr float kTiny = 1e-5f;
constexpr int kMostSweptPieces = 8;
constexpr size_t kMostOverlaps = 64;  ///< Of the course, around one collider.

}  // namespace

void MoveController::OnCreate() {
  if (!rb) rb = object().Get<Body>();
  // A body assigned after creation moves nothing until this flag is set as well.
  usePhysics = static_cast<bool>(rb);
  if (!flightController) flightController = object().Get<FlightController>();
  selfRb_ = rb;
}

void MoveController::Move(float speed) { desiredXZVel = FlatForward() * speed; }

void MoveController::Stop() {
  extraYSpeed = 0;
  bounceTimer = 0;
  desiredXZVel = {};
  bounceVel = {};
  ClearBoost();
}

void MoveController::ClearBoost() {
  slingshotBoostTime = 0;
  slingshotBoostDuration = 0;
  slingshotBoostDecay = 1;
  slingshotBoostVel = {};
  slingshotBoostInitialDirection = {};
}

void MoveController::AddSlingshotBoost(float force, float duration, float decayFactor, float projectionFactor) {
  if (duration <= 0 || force <= 0 || !rb) return;
  slingshotBoostInitialDirection = FlatForward();
  if (projectionFactor >= 0) slingshotBoostProjectionFactor = Clamp01(projectionFactor);
  // A new boost replaces a running one; the two do not add up.
  slingshotBoostVel = slingshotBoostInitialDirection * force;
  slingshotBoostTime = slingshotBoostDuration = duration;
  slingshotBoostDecay = std::max(decayFactor, 0.0001f);
}

void MoveController::ApplyImpactSlowdown(float mul, float duration) {
  impactSlowMul = Clamp01(mul);
  impactSlowTime = impactTimer = std::max(duration, 0.0f);
}

void MoveController::AddHitBounce(Vec3 hitNormal, float backSpeed, float sideSpeed, float duration) {
  Vec3 normal = Normalized(Flat(hitNormal));
  // A purely vertical normal leaves nothing once flattened, so the world's forward stands in.
  if (normal == Vec3()) normal = kForward;
  Vec3 travel = Normalized(desiredXZVel);
  if (travel == Vec3()) travel = FlatForward();
  // What is left of the travel after taking out its part along the normal. With normal (0, 0, 1),
  // travel (0.6, 0, 0.8), back speed 5 and side speed 2, the side is (1, 0, 0) and the bounce (2,
  // 0, -5). Travel straight along the normal leaves no side, so a perpendicular is used.
  Vec3 side = Normalized(travel - normal * Dot(travel, normal));
  if (side == Vec3()) side = Normalized(Cross(kUp, normal));
  bounceVel = side * std::abs(sideSpeed) - normal * std::abs(backSpeed);
  bounceTimer = std::max(duration, 0.0f);
}

// Between the two thresholds the last answer stands: at 18 m/s a plane that is slowing down from
// 25 is still swept, while one speeding up from 10 is not yet.
bool MoveController::ShouldUseAntiTunneling(float speed) {
  if (!antiTunnelActive && speed > antiTunnelEnableSpeed) antiTunnelActive = true;
  if (antiTunnelActive && speed < antiTunnelDisableSpeed) antiTunnelActive = false;
  return antiTunnelActive;
}

Vec3 MoveController::FlatForward() const { return Normalized(Flat(transform().forward())); }

// Slides from 1 at the impact down to `impactSlowMul` as the timer runs out, then returns to 1 at
// once. With a multiplier of 0.25, halfway gives 1 - 0.75 * 0.5 = 0.625.
float MoveController::ImpactFactor() const {
  if (impactTimer <= 0) return 1;
  return 1 + (impactSlowMul - 1) * Clamp01(1 - impactTimer / std::max(impactSlowTime, 0.0001f));
}

Vec3 MoveController::BoostVelocity(bool withKick) const {
  if (!(slingshotBoostTime > 0 && slingshotBoostDuration > 0 && LengthSquared(slingshotBoostVel) > 1e-8f)) return {};
  // The share of time left, raised to the decay: halfway through, a decay of 1 leaves 0.5 of the
  // boost and a decay of 2 leaves 0.25.
  const float fade = std::pow(Clamp01(slingshotBoostTime / slingshotBoostDuration), slingshotBoostDecay);
  float kick = 1;
  const float kickTime = std::min(slingshotKickDuration, slingshotBoostDuration);
  const float elapsed = slingshotBoostDuration - slingshotBoostTime;
  // The kick never outlasts the boost. With a multiplier of 1.5 and a boost of 2 s, the 3 s kick
  // is cut to 2 s, and after 1 s the factor is 1.25.
  if (withKick && kickTime > 0 && elapsed < kickTime)
    kick = slingshotKickMultiplier + Clamp01(elapsed / kickTime) * (1 - slingshotKickMultiplier);
  const Vec3 start = LengthSquared(slingshotBoostInitialDirection) > 1e-6f ? Normalized(slingshotBoostInitialDirection)
                                                                           : FlatForward();
  // Worked out afresh from the launch heading at each call, so the turn does not build up from
  // step to step.
  const Vec3 heading = Slerp(start, FlatForward(), slingshotBoostProjectionFactor);
  return heading * Length(slingshotBoostVel) * fade * kick;
}

float MoveController::GetCurrentXZSpeed() const {
  if (!rb) return 0;
  Vec3 velocity = WishedVelocity();
  if (impactTimer > 0) {
    const float k = ImpactFactor();
    velocity = {velocity.x * k, velocity.y, velocity.z * k};
  }
  if (bounceTimer > 0) velocity += bounceVel;
  // The kick is left out here, so during it this speed differs from the one the step moves with.
  velocity += BoostVelocity(false);
  return Length(Flat(velocity));
}

void MoveController::MoveBody(Vec3 offset) { rb->MoveTo(rb->position() + offset); }

void MoveController::OnPhysicsStep() {
  const float dt = Time::Delta();
  glancingGrace_ = std::max(glancingGrace_ - dt, 0.0f);
  if (flightController && !flightController->isFlying) {
    // Runs at each step without a flight, so wishes set before the flight starts do not survive
    // into it.
    Stop();
    if (rb && !rb->isKinematic()) rb->velocity = rb->angularVelocity = {};
    return;
  }
  if (!usePhysics || !rb) return;

  if (LengthSquared(pendingSeparation) > 1e-8f) {
    MoveBody(pendingSeparation);
    pendingSeparation = {};
  }

  Vec3 velocity = WishedVelocity();
  if (LengthSquared(velocity) < 1e-6f && bounceTimer <= 0 && impactTimer <= 0) return;

  if (impactTimer > 0) {
    // Read before the timer counts down, so the first step after an impact still has the factor 1.
    const float k = ImpactFactor();
    velocity = {velocity.x * k, velocity.y, velocity.z * k};
    impactTimer = std::max(impactTimer - dt, 0.0f);
  }
  if (bounceTimer > 0) {
    velocity += bounceVel;
    // Damping takes off speed, not a share of it: at 8, a bounce of 5 m/s is down to about 3 after
    // 0.25 s. Whatever is left when the timer ends is dropped.
    const float left = std::max(Length(bounceVel) - bounceDamp * dt, 0.0f);
    bounceVel = left <= 0.001f ? Vec3() : Normalized(bounceVel) * left;
    bounceTimer -= dt;
    if (bounceTimer <= 0) {
      bounceTimer = 0;
      bounceVel = {};
    }
  }
  if (slingshotBoostTime > 0 && slingshotBoostDuration > 0 && LengthSquared(slingshotBoostVel) > 1e-8f) {
    velocity += BoostVelocity(true);
    slingshotBoostTime -= dt;
    if (slingshotBoostTime <= 0) ClearBoost();
  }

  const Vec3 flat = Flat(velocity);
  const float distance = Length(flat) * dt;
  const float rise = velocity.y * dt;
  if (distance < kTiny && std::abs(rise) < kTiny) return;
  if (distance > kTiny) {
    const float speed = Length(flat);
    const Vec3 direction = flat / speed;
    if (ShouldUseAntiTunneling(speed)) {
      SweptMove(direction, distance, speed);
    } else {
      MoveBody(direction * distance);
    }
  }
  // Climb and fall are not swept, whatever the speed; an overlap they cause is left to
  // `ResolveStuck`.
  if (std::abs(rise) > kTiny) MoveBody({0, rise, 0});
  ResolveStuck();
}

// Moves in pieces whose length grows with speed. With the default settings the divisor is 2 * 22 -
// 16 = 28, so a piece is 0.25 m at 16 m/s, 0.625 m at 30 and 1 m from 44 up. At the first hit the
// rest of the step's distance is given up.
void MoveController::SweptMove(Vec3 direction, float distance, float speed) {
  const float divisor = 2 * antiTunnelEnableSpeed - antiTunnelDisableSpeed;
  const float blend = divisor == 0 ? 0 : Clamp01((speed - antiTunnelDisableSpeed) / divisor);
  const float piece = maxStepMeters + (4 * maxStepMeters - maxStepMeters) * blend;
  float remaining = distance;
  for (int i = 0; i < kMostSweptPieces; ++i) {
    const float part = std::min(piece, remaining);
    // The sweep looks one skin further than the piece, so that the gap is kept even from something
    // just past its end. A hit at 0.1 m allows an advance of 0.07 m.
    if (const auto hit = rb->Sweep(direction, part + sweepSkin)) {
      const float advance = std::max(hit->distance - sweepSkin, 0.0f);
      if (advance > kTiny) MoveBody(direction * advance);
      return;
    }
    MoveBody(direction * part);
    remaining -= part;
    if (remaining <= kTiny) return;
  }
  // A move longer than eight pieces finishes untested.
  MoveBody(direction * remaining);
}

const std::vector<Ref<Collider>>& MoveController::GetChildCollidersCached() {
  colsCacheTTL_ -= Time::Delta();
  if (!root) {
    colsCache_.clear();
  } else if (colsCacheTTL_ <= 0 || colsCache_.empty()) {
    colsCache_ = root->GetAllBelow<Collider>(Search::IncludeInactive);
    colsCacheTTL_ = kCacheLife;
  }
  return colsCache_;
}

void MoveController::ResolveStuck() {
  if (!root || depenetrationIters <= 0) return;
  const std::vector<Ref<Collider>> own = GetChildCollidersCached();
  if (own.empty()) return;
  const Filter course{.layers = mapMask};
  // One question about the whole plane spares one a collider while the course is nowhere near.
  Bounds whole;
  for (const Ref<Collider>& collider : own) {
    if (collider && collider->IsLive() && !collider->isTrigger()) whole.Include(collider->bounds());
  }
  if (whole.IsEmpty() || Physics::OverlapBox(whole.Center(), whole.Size(), {}, course).empty()) return;
  // Only a push counts as a round, and a round without one ends the work.
  for (int pushes = 0; pushes < depenetrationIters;) {
    bool pushed = false;
    for (const Ref<Collider>& collider : own) {
      if (!collider || !collider->IsLive() || collider->isTrigger()) continue;
      const Bounds bounds = collider->bounds();
      if (LengthSquared(bounds.Size()) < 1e-6f) continue;
      // The shrunken box leaves out surfaces that merely touch.
      const Vec3 half = bounds.Extents() - penetrationSkin;
      std::vector<Ref<Collider>> found =
          Physics::OverlapBox(bounds.Center(), half * 2.0f, collider->transform().rotation(), course);
      if (found.size() > kMostOverlaps) found.resize(kMostOverlaps);
      for (const Ref<Collider>& other : found) {
        if (selfRb_ && other->body() == selfRb_) continue;
        const auto penetration = Physics::PenetrationOf(*collider, *other);
        if (!penetration || penetration->depth <= 0) continue;
        // An overlap of 0.05 m gives a push of 0.06 m. One of 0.5 m is held to 0.2 m, and the rest
        // waits for the next round or step.
        const Vec3 push = penetration->direction * std::min(penetration->depth + penetrationSkin, maxResolvePerIter);
        if (rb) {
          MoveBody(push);
        } else {
          root->transform().Move(push);
        }
        pushed = true;
        // The push has moved the whole plane, so the remaining overlaps found are out of date and
        // the search starts over from the first collider.
        break;
      }
      if (pushed) break;
    }
    if (!pushed) return;
    ++pushes;
  }
}

void FallController::OnCreate() {
  if (!rb) rb = object().Get<Body>();
  if (!moveCtrl) moveCtrl = object().Get<MoveController>();
}

void FallController::Fall(float fallSpeed) {
  // Suspending does not zero the speed: the last one handed on stays in force until something else
  // changes it.
  if (!suspended && moveCtrl) moveCtrl->extraYSpeed = fallSpeed;
}

}  // namespace tumble::plane_flight
