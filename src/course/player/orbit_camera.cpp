#include "course/player/orbit_camera.h"

#include "platform/physics/physics.h"
#include "platform/ui/interface.h"

namespace tumble::course {
namespace {

constexpr float kGlideSeconds = 0.3f;
/// Metres kept from what a sweep hits: the next sweep starts there, and would skip anything that it starts in.
constexpr float kGap = 0.03f;
/// Metres. A target that is farther than this from where it was followed has been teleported.
constexpr float kLongestLag = 8;

}  // namespace

void ExampleCharacterCamera::OnCreate() {
  DefaultDistance = Clamp(DefaultDistance, MinDistance, MaxDistance);
  DefaultVerticalAngle = Clamp(DefaultVerticalAngle, MinVerticalAngle, MaxVerticalAngle);
  distance_ = TargetDistance = DefaultDistance;
  pitch_ = DefaultVerticalAngle;
}

void ExampleCharacterCamera::OnStart() {
  if (cacheIgnoredColliders) ignoredAtStart_ = IgnoredColliders;
}

void ExampleCharacterCamera::SetFollowTransform(Object& target) {
  // A scene's first view has nowhere to glide from.
  if (placed_) ChangeMove();
  target_ = target;
  storedDirection_ = PlanarDirection = target.transform().forward();
  followed_ = target.transform().position();
}

void ExampleCharacterCamera::SetPositionAndRotation(Vec3 position, Quat rotation, Object& player) {
  placed_ = true;
  SetFollowTransform(player);
  transform().SetPose(position, rotation);
}

void ExampleCharacterCamera::Change() {
  if (!IsStickHeld()) fixedHeading_ = !fixedHeading_;
}

void ExampleCharacterCamera::ChangeMove() {
  if (IsStickHeld()) return;
  gliding_ = true;
  CallAfter(kGlideSeconds, &ExampleCharacterCamera::EndGlide);
}

bool ExampleCharacterCamera::PointerOverNoRotateUI() const {
  // The first finger, wherever it pressed: a thumb on the stick holds the view still.
  if (NoRotateUI.empty() || Input::AllTouches().empty()) return false;
  return std::ranges::any_of(Interface::HitAll(Input::AllTouches().front().position), [&](const auto& hit) {
    return std::ranges::any_of(NoRotateUI, [&](const auto& listed) { return listed && hit->IsWithin(*listed); });
  });
}

void ExampleCharacterCamera::UpdateWithInput(float seconds, float zoomInput, Vec2 rotationInput) {
  if (!target_) return;
  Turn(PointerOverNoRotateUI() ? Vec2() : rotationInput, seconds);
  Zoom(zoomInput);
  Follow(seconds);

  // The target is the one place known to be in the open, so the way out to the camera is measured from there.
  const Vec3 origin = target_->transform().position();
  const Vec3 framing = followed_ - origin + transform().rotation() * Vec3(FollowPointFraming, 0);
  checkedScenery_ = !optimizePhysicsChecks || !checkedScenery_;
  if (checkedScenery_) AvoidScenery(framing, seconds);

  const Vec3 pivot = origin + framing * framingShare_;
  Vec3 position = pivot - transform().forward() * distance_;
  if (gliding_) {
    position = MoveTowards(transform().position(), position, moveSpeed * seconds);
    if (const auto room = Clearance(pivot, position - pivot)) position = MoveTowards(pivot, position, *room);
  }
  transform().SetPosition(position);
  placed_ = true;
}

void ExampleCharacterCamera::Turn(Vec2 input, float seconds) {
  input *= Vec2(InvertX ? -1 : 1, InvertY ? -1 : 1) * RotationSpeed;
  if (!fixedHeading_) {
    const bool reusesStored = cacheVectors && input.x == 0 && checkedScenery_;
    if (!reusesStored) storedDirection_ = Normalized(AngleAxis(input.x, target_->transform().up()) * PlanarDirection);
    PlanarDirection = storedDirection_;
  }
  pitch_ = Clamp(pitch_ - input.y, MinVerticalAngle, MaxVerticalAngle);
  const Quat wanted = (fixedHeading_ ? Quat() : LookRotation(Flat(PlanarDirection))) * Euler(pitch_, 0, 0);
  transform().SetRotation(placed_ ? Slerp(transform().rotation(), wanted, Damping(RotationSharpness, seconds))
                                  : wanted);
}

void ExampleCharacterCamera::Zoom(float input) {
  if (obstructed_ && input != 0) TargetDistance = distance_;
  TargetDistance = Clamp(TargetDistance + input * DistanceMovementSpeed, MinDistance, MaxDistance);
}

void ExampleCharacterCamera::Follow(float seconds) {
  const Vec3 target = target_->transform().position();
  const bool teleported = Distance(followed_, target) > kLongestLag;
  followed_ = teleported ? target : Lerp(followed_, target, Damping(FollowingSharpness, seconds));
}

void ExampleCharacterCamera::AvoidScenery(Vec3 framing, float seconds) {
  // Backing out as sharply as coming in would make it flutter between a near obstruction and a far one.
  const float outward = Damping(DistanceMovementSharpness, seconds);
  const float inward = seconds > 0 ? Damping(ObstructionSharpness, seconds) : 1;
  const auto approach = [&](float now, float wanted, std::optional<float> room) {
    if (room && *room < now) return Lerp(now, *room, inward);
    return Lerp(now, std::min(wanted, room.value_or(wanted)), outward);
  };

  const Vec3 origin = target_->transform().position();
  std::optional<float> share = Clearance(origin, framing);
  if (share) *share /= Length(framing);
  framingShare_ = approach(framingShare_, 1, share);

  const Vec3 back = -transform().forward() * std::max(TargetDistance, distance_);
  const std::optional<float> room = Clearance(origin + framing * framingShare_, back);
  obstructed_ = room.has_value();
  distance_ = approach(distance_, TargetDistance, room);
}

std::optional<float> ExampleCharacterCamera::Clearance(Vec3 from, Vec3 way) const {
  const Vec3 direction = Normalized(way);
  if (direction == Vec3()) return std::nullopt;
  const auto& ignored = cacheIgnoredColliders ? ignoredAtStart_ : IgnoredColliders;
  for (const Hit& hit :
       Physics::SphereCastAll({from, direction}, ObstructionCheckRadius, Length(way) + kGap, {ObstructionLayers})) {
    if (std::ranges::find(ignored, hit.collider) == ignored.end()) return std::max(hit.distance - kGap, 0.0f);
  }
  return std::nullopt;
}

}  // namespace tumble::course
