/*
 * Moves an agent by keeping its spot on the navigation mesh and setting the object's position from
 * that. WalkTo, SetStopped and Advance go through Settle first, which catches up with a changed
 * mesh or a moved object before spot and path are used. Advance then either crosses a link or
 * gives way to neighbours and walks the path. While there is a path, its first corner is the
 * agent's own position and corners[1] is the next to reach.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/navigation/path_search.h"

namespace tumble {
namespace {

constexpr float kUnmoved = 0.001f;      // Metres; rounding under a parent moves an object this little.
constexpr float kLongestNudge = 1;      // Metres. Moved farther, an agent forgets its path.
constexpr float kAtCorner = 0.02f;      // Metres.
constexpr float kLongestSlide = 1;      // Metres; Detour follows the surface only a short way at a time.
constexpr float kSameStorey = 1.5f;     // Metres of height within which agents are in each other's way.
constexpr float kStandingShove = 1;     // Metres a second.
constexpr float kWalkingShove = 0.6f;   // Of its pace. Below 1, no crowd can hold it back for good.
constexpr float kPersonalSpace = 1.4f;  // Of the two radii: where a walker begins to give way.

}  // namespace

void NavAgent::OnEnable() {
  Navigation::Get().agents_.Add(*this);
  PlaceAt(transform().position() - kUp * heightOffset);
}

void NavAgent::OnDisable() {
  Navigation::Get().agents_.Remove(*this);
  Forget();
  spot_ = {};
}

bool NavAgent::IsOnMesh() { return Settle() != nullptr; }

bool NavAgent::PlaceAt(Vec3 point) {
  if (!IsLive()) return false;
  Forget();
  Snap(point);
  // Where it landed, or the point itself when no mesh was near, since Snap stores that in the
  // empty spot.
  destination_ = spot_.position;
  return static_cast<bool>(spot_);
}

bool NavAgent::WalkTo(Vec3 point) {
  const NavMesh* mesh = Settle();
  if (!mesh) return false;
  if (!IsFinite(point)) {
    Log::Fault(*this, "its destination is not finite");
    return false;
  }
  destination_ = point;
  Plan(*mesh);
  return true;
}

void NavAgent::ClearPath() {
  path_ = {};
  pace_ = 0;
  velocity_ = {};
}

void NavAgent::SetStopped(bool stopped) {
  if (!Settle()) return;
  stopped_ = stopped;
  if (!stopped) return;
  pace_ = 0;
  velocity_ = {};
}

void NavAgent::FinishLink() {
  if (!linkEnd_) return;
  // The exchange empties linkEnd_ first, so that the Plan below starts from the landing spot and
  // not from a link still under way.
  Snap(*std::exchange(linkEnd_, std::nullopt));
  if (spot_ && HasPath()) Plan(*Navigation::Get().Refreshed());
}

void NavAgent::Forget() {
  ClearPath();
  linkEnd_.reset();
}

const NavMesh* NavAgent::Settle() {
  if (!IsLive()) return nullptr;
  const NavMesh* mesh = Navigation::Get().Refreshed();
  if (!mesh) {
    Forget();
    spot_ = {};
    return nullptr;
  }
  // In mid-link the agent is off the surface, so snapping it to the mesh would break off the
  // crossing.
  if (linkEnd_) return mesh;

  const Vec3 feet = transform().position() - kUp * heightOffset;
  const float moved = Distance(transform().position(), objectPosition_);
  // Moved by 0.4 m, it snaps to the mesh and plans anew to the same destination; moved by 1.2 m,
  // it loses path, link and destination.
  if (moved > kLongestNudge) {
    PlaceAt(feet);
  } else if (moved > kUnmoved || revision_ != Navigation::Get().revision_) {
    Snap(feet);
    if (HasPath()) Plan(*mesh);
  }
  return spot_ ? mesh : nullptr;
}

void NavAgent::Snap(Vec3 point) {
  const NavMesh* mesh = Navigation::Get().Refreshed();
  revision_ = Navigation::Get().revision_;
  spot_ = mesh ? mesh->Nearest(point, kSnapReach) : NavSpot();
  if (!spot_) {
    spot_.position = point;
    Forget();
  }
  MoveObject();
}

void NavAgent::Plan(const NavMesh& mesh) {
  // On a link the search starts at the far end. The present position then goes in front as a
  // corner that starts a link, which keeps corners[1] the place to land.
  path_ = SearchPath(mesh, linkEnd_ ? mesh.Nearest(*linkEnd_, kSnapReach) : spot_, destination_);
  if (linkEnd_ && HasPath()) path_.corners.insert(path_.corners.begin(), {spot_.position, true});
}

void NavAgent::MoveObject() {
  transform().SetPosition(spot_.position + kUp * heightOffset);
  // Read back, not copied from the line above, so that rounding in the transform does not look
  // like a move to Settle.
  objectPosition_ = transform().position();
  if (HasPath()) path_.corners.front().position = spot_.position;
}

void NavAgent::Advance(float seconds) {
  const NavMesh* mesh = Settle();
  velocity_ = {};
  if (!mesh || stopped_ || (linkEnd_ && !crossesLinks)) return;

  const Vec3 before = spot_.position;
  if (linkEnd_) {
    CrossLink(seconds);
  } else {
    if (const Vec3 shove = Avoidance(); shove != Vec3()) spot_ = mesh->Slide(spot_, spot_.position + shove * seconds);
    if (HasPath()) Walk(*mesh, seconds);
  }
  if (spot_.position == before) return;
  MoveObject();

  // Walk may have arrived and cleared the path, and then there is no corners[1]. An agent that was
  // only shoved also reports zero velocity.
  if (!HasPath() || (linkEnd_ && !crossesLinks)) return;
  velocity_ = (spot_.position - before) / seconds;
  const Vec3 heading = Normalized(Flat(path_.corners[1].position - spot_.position));
  if (turnsItself && heading != Vec3()) {
    transform().SetRotation(RotateTowards(transform().rotation(), LookRotation(heading), turnSpeed * seconds));
  }
}

void NavAgent::Walk(const NavMesh& mesh, float seconds) {
  auto& corners = path_.corners;
  corners.front().position = spot_.position;
  const float toGo = RemainingDistance() - stoppingDistance;
  if (toGo <= 0) return ClearPath();
  pace_ = MoveTowards(pace_, speed, acceleration * seconds);
  // The highest pace from which it can still stop in time: with an acceleration of 8 and 1 m to
  // go, 4 m/s. At a speed of 3.5 it begins to brake about 0.77 m before the end.
  if (brakes) pace_ = std::min(pace_, std::sqrt(2 * acceleration * toGo));

  for (float stride = pace_ * seconds; stride > 0;) {
    // A copy, since the erase below shifts the corners.
    const NavPath::Corner next = corners[1];
    const Vec3 ahead = Flat(next.position - spot_.position);
    // A stride of 2.5 m towards a corner 10 m off is made in slides of 1, 1 and 0.5 m.
    const float step = std::min({stride, Length(ahead), kLongestSlide});
    spot_ = mesh.Slide(spot_, spot_.position + ClampLength(ahead, step));
    stride -= step;

    // Measured anew, since an edge may have stopped the slide. If a step of 0.1 m gained only 0.04
    // m, it plans again and drops the rest of the stride.
    const float left = Length(Flat(next.position - spot_.position));
    if (left > kAtCorner) {
      // Shoved off its line, it can find an edge between itself and the corner.
      if (Length(ahead) - left < step / 2) return Plan(mesh);
      continue;
    }
    corners.erase(corners.begin());
    if (corners.size() == 1) return ClearPath();
    if (next.startsLink) {
      // After the erase, corners[1] is the link's far end. The crossing begins with the next
      // Advance.
      linkEnd_ = corners[1].position;
      return;
    }
  }
}

void NavAgent::CrossLink(float seconds) {
  spot_.position = MoveTowards(spot_.position, *linkEnd_, speed * seconds);
  if (spot_.position == *linkEnd_) FinishLink();
}

Vec3 NavAgent::Avoidance() const {
  if (radius <= 0) return {};
  const Vec3 heading = HasPath() ? Normalized(Flat(path_.corners[1].position - spot_.position)) : Vec3();
  Vec3 shove;
  for (const Ref<NavAgent>& other : Navigation::Get().agents_) {
    if (other.Get() == this || !other->spot_ || other->linkEnd_ || other->radius <= 0) continue;
    const Vec3 offset = spot_.position - other->spot_.position;
    const float room = (radius + other->radius) * (HasPath() ? kPersonalSpace : 1);
    // Two walkers of radius 0.5 have a room of 1.4 m: at 1.2 m the overlap is 0.14 and the push
    // 0.43 of full, and from about 0.93 m it is full.
    const float overlap = 1 - Length(Flat(offset)) / room;
    if (overlap < 0.01f || std::abs(offset.y) > kSameStorey) continue;

    Vec3 away = Normalized(Flat(offset));
    // On the very same spot there is no direction away, so the serials send the two to opposite
    // sides.
    if (away == Vec3()) away = serial() < other->serial() ? kRight : -kRight;
    // Backing off alone would never get it past somebody straight ahead, so it steps aside as well.
    const Vec3 right = Cross(kUp, heading);
    // Nearly head-on, both choose the same side of their own heading, and so pass each other.
    const Vec3 aside = Dot(away, right) < -0.05f ? -right : right;
    shove += (away + aside * (2 * std::max(0.0f, -Dot(away, heading)))) * Clamp01(3 * overlap);
  }
  return ClampLength(shove, 1) * (HasPath() ? kWalkingShove * pace_ : kStandingShove);
}

}  // namespace tumble
