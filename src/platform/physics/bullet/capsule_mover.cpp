/*
 * Works out where an upright capsule ends up in one step by asking Space and writing `position`,
 * on which each later question depends. A sweep passes through whatever the capsule already
 * overlaps, so PushOut has to clear overlaps before those colliders can stop Probe or Slide. Probe
 * sets the feet just above walkable ground, and Slide spends a velocity against surfaces. The
 * motor is held by reference and has to outlive the mover.
 */
#include "platform/physics/bullet/capsule_mover.h"

namespace tumble {
namespace {

/// Moves stop this short of a surface. The feet rest higher, so that the seams of a floor never stop a move.
constexpr float kSkin = 0.005f;
constexpr float kFootGap = 0.015f;
constexpr float kLandingReach = 0.02f;
constexpr float kRestingNoise = 0.001f;
constexpr int kMostPushes = 6;
constexpr int kMostSlides = 6;

/// What is left of a velocity among surfaces: along one, along the crease of two, or nothing.
Vec3 Clip(Vec3 velocity, std::span<const Vec3> normals) {
  const auto isFree = [&](Vec3 v) { return std::ranges::all_of(normals, [&](Vec3 n) { return Dot(v, n) > -1e-4f; }); };
  if (isFree(velocity)) return velocity;
  for (const Vec3 normal : normals) {
    if (Dot(velocity, normal) < 0 && isFree(ProjectOnPlane(velocity, normal))) return ProjectOnPlane(velocity, normal);
  }
  // An empty list has already returned above, so the size is at least 1 here.
  for (const Vec3 normal : normals.first(normals.size() - 1)) {
    const Vec3 along = Project(velocity, Normalized(Cross(normal, normals.back())));
    if (along != Vec3() && isFree(along)) return along;
  }
  return {};
}

}  // namespace

// Bullet wants the length between the caps: height 2 and radius 0.5 give 1, and anything shorter
// than two radii becomes a sphere. The extra 0.1 degree keeps a slope of exactly the steepest
// angle walkable despite rounding.
CapsuleMover::CapsuleMover(const CharacterMotor& motor, Space::Accept blocks)
    : position(motor.position()),
      rotation(motor.rotation()),
      motor_(motor),
      blocks_(std::move(blocks)),
      capsule_(motor.capsule().radius(), std::max(motor.capsule().height() - 2 * motor.capsule().radius(), 0.0f)),
      flattest_(std::cos(Radians(motor.steepestSlope + 0.1f))) {}

void CapsuleMover::PushOut() {
  for (int pushes = 0; pushes < kMostPushes; ++pushes) {
    const Vec3 before = position;
    for (const Collider* other : Space::Get().Near(CapsuleAt(position).Around(), blocks_)) {
      const auto gap = GapBetween(CapsuleAt(position), ProxyOf(*other).placed(), 0);
      // An overlap of 0.02 has distance -0.02 and moves the capsule 0.025, which leaves the skin.
      // The gap then exceeds 0, and a round without a push ends the loop; between two close walls
      // the round limit does.
      if (gap) position += gap->normal * (kSkin - gap->distance);
    }
    if (position == before) return;
  }
}

Ground CapsuleMover::Probe(bool wasStanding, Vec3 velocity) {
  const float reach = kFootGap + kLandingReach + (wasStanding ? motor_.stepHeight : 0);
  Ground ground;
  for (const Hit& hit : Space::Get().Sweep(CapsuleAt(position), kDown, reach, blocks_)) {
    const bool holds = IsWalkable(hit.normal) || (wasStanding && hit.normal.y > 0.1f);
    const auto ledge = holds ? LedgeAt(hit, hit.point.y + 0.05f) : std::nullopt;
    const Vec3 normal = ledge ? ledge->normal : hit.normal;
    if (!ground.found) ground = {true, false, normal, hit.collider};
    // A steep surface that it only leans on does not hide the floor under it.
    if (!IsWalkable(normal)) continue;
    // A jump that leaves the surface is not set down again: straight up at 5 from a flat floor,
    // the product is 5.
    if (!wasStanding && velocity.y > 0 && Dot(velocity, normal) > 0.5f) break;

    // The gap is kept at right angles to the slope, so its height is divided by normal.y: at 0.5
    // it becomes 0.03.
    const float height = ledge ? ledge->point.y + kFootGap : position.y - hit.distance + kFootGap / normal.y;
    if (height - position.y > kRestingNoise) {
      RiseTo(height);
    } else if (position.y - height > kRestingNoise) {
      position.y = height;
    }
    return {true, true, normal, hit.collider};
  }
  return ground;
}

void CapsuleMover::Slide(Vec3& velocity, float seconds, bool standing, const OnHit& onHit, const Collider* except) {
  // Clipping what was already clipped would bounce it back out of a corner.
  Vec3 wanted = velocity;
  std::vector<Vec3> normals;
  for (int slides = 0; slides < kMostSlides && Length(velocity) * seconds > 1e-5f; ++slides) {
    const auto hit = Sweep(velocity, Length(velocity) * seconds, except);
    if (!hit) {
      position += velocity * seconds;
      return;
    }
    position += Normalized(velocity) * hit->distance;
    seconds -= hit->distance / Length(velocity);
    if (standing && StepOnto(*hit)) continue;

    const bool walkable = IsWalkable(hit->normal);
    if (onHit) onHit(*hit, walkable);
    if (walkable && velocity.y <= 0 && !standing) {
      // A landing keeps its way, and the fall does not become a slide downhill.
      wanted = Flat(velocity);
    }
    // Flattened, a steep slope acts as a wall. With its own normal, walking into it would be
    // clipped to a velocity that climbs.
    normals.push_back(standing && !walkable && hit->normal.y > 0 ? Normalized(Flat(hit->normal)) : hit->normal);
    velocity = Clip(wanted, normals);
  }
}

Placed CapsuleMover::CapsuleAt(Vec3 feet) const {
  return {&capsule_, ToBullet(feet + rotation * motor_.capsule().center(), rotation)};
}

std::optional<Hit> CapsuleMover::Sweep(Vec3 direction, float distance, const Collider* except) const {
  for (const Hit& hit : Space::Get().Sweep(CapsuleAt(position), direction, distance, blocks_, kSkin)) {
    if (hit.collider.Get() != except) return hit;
  }
  return std::nullopt;
}

std::optional<Gap> CapsuleMover::LedgeAt(const Hit& hit, float ceiling) const {
  constexpr float kInside = 0.01f;
  constexpr float kSameSurface = 0.999f;
  const Vec3 inward = -Normalized(Flat(hit.normal));
  if (inward == Vec3()) return std::nullopt;

  const btSphereShape point(0);
  // A point is dropped 1 cm behind the hit face, against this collider alone. Where a solid's top
  // is above `ceiling`, the point starts inside it, and a sweep ignores what it starts in.
  const Vec3 above = Flat(hit.point) + inward * kInside + kUp * ceiling;
  const auto top = SweepUntil({&point, ToBullet(above, {})}, kDown, ceiling - hit.point.y + 0.05f,
                              ProxyOf(*hit.collider).placed(), 0);
  // An almost equal normal means that the point landed on the same slope, not on a top behind an
  // edge.
  return top && IsWalkable(top->normal) && Dot(top->normal, hit.normal) < kSameSurface ? top : std::nullopt;
}

bool CapsuleMover::RiseTo(float height) {
  if (height - position.y > kSkin && Sweep(kUp, height - position.y)) return false;
  position.y = height;
  return true;
}

bool CapsuleMover::StepOnto(const Hit& hit) {
  /// Far enough over the edge for the next probe to find it, however slow the walk.
  constexpr float kFoothold = 0.05f;
  const auto ledge = LedgeAt(hit, position.y + motor_.stepHeight);
  if (!ledge || ledge->point.y < position.y) return false;

  const Vec3 before = position;
  const Vec3 inward = -Normalized(Flat(hit.normal));
  // Up first, then inward, since the step blocks the way at the old height. If either move is
  // blocked, the old position comes back.
  if (RiseTo(ledge->point.y + kFootGap) && !Sweep(inward, kFoothold)) {
    position += inward * kFoothold;
    return true;
  }
  position = before;
  return false;
}

}  // namespace tumble
