/*
 * Fires shots along a computed arc and ends them at the first thing they hit or at the end of
 * their range. A cannon's loop calls its volley at a fixed interval; each shot goes through
 * `Shoot`, which spawns it and hands its heading, range, height and speed to `SetupBallistic`.
 * From then on the projectile moves itself every frame, by its share of the travel time and not by
 * physical forces.
 */
#include "plane_flight/course/cannons.h"

#include <cmath>

#include "plane_build/parts.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "shell/sound.h"

namespace tumble::plane_flight {

namespace {
constexpr float kEffectSeconds = 2;
}

void CannonProjectile::SetupBallistic(Vec3 start, Vec3 forward, float rangeMeters, float arcHeight,
                                      float horizontalSpeed) {
  startPos_ = start;
  forward_ = Normalized(forward);
  // The lower limits keep the range, and with it the travel time, above zero. A range of 60 with a
  // multiplier of 1 and a speed of 30 gives a flight of 2 s.
  range_ = std::max(rangeMeters, 0.01f) * std::max(rangeMultiplier, 0.1f);
  // The height follows the range as the cannon handed it over, before the multiplier.
  height_ = heightByRange ? std::max(rangeMeters, 0.0f) * heightPerMeter : std::max(arcHeight, 0.0f);
  hSpeed_ = std::max(horizontalSpeed, 0.01f);
  travelTime_ = range_ / hSpeed_;
  t_ = 0;
  prevPos_ = start;

  transform().SetPosition(start);
  // A zero direction gives no heading to look along, so the rotation from the spawn stays.
  if (forward_ != Vec3()) transform().SetRotation(LookRotation(forward_, kUp));
}

void CannonProjectile::OnFrame() {
  if (ended_) return;
  // `SetupBallistic` yields a time above zero, so this ends a shot that flies without one, before
  // the division below.
  if (travelTime_ <= 0) {
    ended_ = true;
    object().Destroy();
    return;
  }
  t_ += Time::Delta() / travelTime_;
  const float u = Clamp01(t_);
  // The term is 0 at both ends and 1 halfway, so the arc peaks at `height_`. A higher sharpness
  // narrows the peak: at u = 0.25 the factor is 0.75 with sharpness 1 and 0.5625 with 2.
  const float bump = std::pow(4 * u * (1 - u), std::max(arcSharpness, 1.0f));
  const Vec3 next = startPos_ + forward_ * (u * range_) + kUp * (bump * height_);

  // A step of no length, as when no time has passed, has no direction to sweep along and would
  // divide by zero.
  if (next != prevPos_) {
    const Vec3 step = next - prevPos_;
    const float length = Length(step);
    // Sweeps the whole way from the last position, so that a fast shot cannot skip a thin collider
    // between two frames.
    if (const auto hit = Physics::SphereCast({prevPos_, step / length}, traceRadius, length, {.layers = hitMask})) {
      HitAt(hit->point, hit->normal);
      return;
    }
  }
  // Placed, not turned: it keeps the heading it left the muzzle with.
  transform().SetPosition(next);
  prevPos_ = next;
  // A shot that meets nothing still ends with its effect and sound, at the end of its range.
  if (t_ >= 1) HitAt(next, kUp);
}

void CannonProjectile::HitAt(Vec3 point, Vec3 normal) {
  if (ended_) return;
  ended_ = true;
  if (impactFx) Spawn(impactFx, {.position = point, .rotation = LookRotation(normal, kUp)}).Destroy(kEffectSeconds);
  if (soundManager && impactSfx) soundManager->PlaySound(impactSfx);
  object().Destroy();
}

void Cannon::StartLoop() {
  // Several parts of one plane can enter the trigger one after another; only the first starts the
  // loop.
  if (loop_.IsRunning()) return;
  loop_ = StartRoutine(AutoFire());
}

void Cannon::StopLoop() {
  loop_.Stop();
  loop_ = {};
}

Routine Cannon::AutoFire() {
  while (true) {
    // Fires before the first wait, so a triggered cannon shoots at once.
    Volley();
    co_await Seconds(fireInterval);
  }
}

void Cannon::OnTriggerEnter(Collider& other) {
  if (startOnTrigger && other.object().tag == plane_build::tags::kPart) StartLoop();
}

void Cannon::Shoot(const Template& shot, const Transform& muzzle, Vec3 direction, float rangeMeters) const {
  const Vec3 from = muzzle.position();
  if (muzzleFx) Spawn(muzzleFx, {.position = from, .rotation = muzzle.rotation()}).Destroy(kEffectSeconds);
  if (soundManager && shotSfx) soundManager->PlaySound(shotSfx);
  Object& made = Spawn(shot, {.position = from, .rotation = muzzle.rotation()});
  // A shot without its flight stays where it was made.
  if (const Ref<CannonProjectile> flight = made.Get<CannonProjectile>()) {
    flight->SetupBallistic(from, direction, rangeMeters, arcHeight, horizontalSpeed);
  }
}

void CannonController::FireOnce() {
  if (!muzzle || !projectilePrefab) return;
  Shoot(projectilePrefab, muzzle->transform(), muzzle->transform().forward(), rangeMeters);
}

void MultiCannonController::FireAllOnce() {
  for (int index = 0; index < static_cast<int>(muzzles.size()); ++index) FireIndex(index);
}

void MultiCannonController::FireIndex(int index) {
  if (index < 0 || index >= static_cast<int>(muzzles.size()) || !muzzles[index]) return;
  const bool ownShot = index < static_cast<int>(projectilePrefabs.size()) && projectilePrefabs[index];
  const Template& shot = ownShot ? projectilePrefabs[index] : defaultProjectilePrefab;
  if (!shot) return;

  const Transform& muzzle = muzzles[index]->transform();
  Vec3 direction = muzzle.forward();
  float range = fallbackRangeMeters;
  if (index < static_cast<int>(targetPoints.size()) && targetPoints[index]) {
    Vec3 offset = targetPoints[index]->transform().position() - muzzle.position();
    // Only the level distance counts: a target 30 across, 40 ahead and 10 below gives a range of
    // 50 and a level heading.
    offset.y = 0;
    // An aim point right above or below the muzzle gives no heading.
    if (LengthSquared(offset) > 0.0001f) {
      range = Length(offset);
      direction = offset / range;
    }
  }
  Shoot(shot, muzzle, direction, range);
}

void MultiCannonController::SetTargetForCannon(int index, Ref<Object> target) {
  if (index < 0) return;
  // The entries added in between are empty, and `FireIndex` then uses the muzzle's own heading and
  // the fallback range. Index 3 on an empty list makes four entries.
  if (index >= static_cast<int>(targetPoints.size())) targetPoints.resize(index + 1);
  targetPoints[index] = target;
}

}  // namespace tumble::plane_flight
