/*
 * Measures the plane, turns the player's touches and the plane's heading into a yaw, a pitch and a
 * distance, and sets the camera's pose from them. In the usual physics step the touches come
 * first, then the easing, then Place, which puts the camera where Resting works it out from those
 * shared values. The shake is added last. While isSlingshotActive is set the physics step leaves
 * the camera alone: the Glide routine moves it, and OnLateFrame holds it at the last goal once the
 * routine has ended.
 */
#include "plane_flight/plane_camera.h"

#include "plane_build/parts.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/plane/attitude.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/ui/interface.h"

namespace tumble::plane_flight {
namespace {

constexpr float kPitchLimit = 80;  ///< Degrees, either way.
constexpr float kDragScale = 100;
constexpr float kPinchScale = 0.01f;
constexpr float kPinchThreshold = 1;  ///< Pixels.
constexpr float kSettledYaw = 0.5f;   ///< Degrees.
constexpr float kSettledPitch = 0.25f;
constexpr float kLeadSeconds = 0.1f;  ///< Of the plane's yaw rate, times the anticipation.

using plane_build::tags::kFlightCamera;
using plane_build::tags::kPlayerMesh;
using plane_build::tags::kPreview;

float YawOf(const Object& object) { return EulerAngles(object.transform().rotation()).y; }

/// Left out of the plane's bounds: the camera rig, the pilot and everything on it, and for framing the preview.
bool LeftOut(const Object& object, const Object& target, bool framing) {
  if (object.tag == kFlightCamera || object.tag == kPlayerMesh || (framing && object.tag == kPreview)) return true;
  // For a part below the target the climb ends at the target, so a tag on the target itself or
  // above it does not hide the part.
  for (Ref<Object> above = object.parent(); above && above.Get() != &target; above = above->parent()) {
    if (above->tag == kPlayerMesh) return true;
  }
  return false;
}

void Widen(Bounds& box, const Bounds& world, const Transform& space) {
  // A box with a diagonal under a millimetre has nothing to frame, and would still pull the result
  // towards its position.
  if (LengthSquared(world.Size()) < 1e-6f) return;
  // The bits of the number pick the corner: 5 is binary 101, so it takes max.x, min.y and max.z.
  // All eight are needed, as any of them may lie outermost once turned into the plane's space.
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point{corner & 1 ? world.max.x : world.min.x, corner & 2 ? world.max.y : world.min.y,
                     corner & 4 ? world.max.z : world.min.z};
    box.Include(space.ToLocal(point));
  }
}

bool OnRightHalf(const Touch& touch) { return touch.position.x >= static_cast<float>(Screen::Size().x) / 2; }

}  // namespace

void CameraController::OnCreate() {
  cam_ = object().Get<Camera>();
  object().SetActive(true);
  // The camera draws nothing until EnableCamera, and OnPhysicsStep returns early for as long as it
  // is off.
  if (cam_) cam_->SetEnabled(false);
  yaw = target ? YawOf(*target) : 0;
  pitch = defaultPitch;
  RebuildLocalBoundsAndDistance();
  distance = targetDistance * distanceScale;
  ResetCamera();
}

bool CameraController::IsFlying() const { return flightController && flightController->isFlying; }

float CameraController::PlaneYaw() const {
  if (yPlaneRotate) return yPlaneRotate->CurrentYaw;
  return target ? YawOf(*target) : 0;
}

// The wait runs from lastInputTime, which a drag, EnableCamera and BackToFlight set. A pinch does
// not, so zooming leaves the view following.
bool CameraController::AutoFollows() const {
  return followYawWhenIdle && IsFlying() && Time::Now() - lastInputTime > yawAutoFollowDelay;
}

void CameraController::EnableCamera() {
  targetDistance = Clamp(distance, minDistance, maxDistance);
  object().SetActive(true);
  if (cam_) cam_->SetEnabled(true);
  // A reset would snap the camera out of the pose that the slingshot holds.
  if (!isSlingshotActive) ResetCamera();
  lastInputTime = Time::Now();
}

void CameraController::DisableCamera() {
  // The flight factor starts from 1 again at the next flight and eases out from there.
  runtimeAccelZoom = 1;
  object().SetActive(false);
  if (cam_) cam_->SetEnabled(false);
  yaw = target ? YawOf(*target) : 0;
  pitch = defaultPitch;
  targetDistance = distance;
}

void CameraController::ResetCamera() {
  if (!target) return;
  yaw = YawOf(*target);
  pitch = defaultPitch;
  RebuildLocalBoundsAndDistance();
  // Resting reads yaw, pitch, distance and centerLocal, so all of them must be set before this.
  // The pose is set at once, without easing.
  const Pose resting = Resting();
  transform().SetPose(resting.position, resting.rotation);
}

// Solid colliders widen both boxes, drawn parts only the second: the first gives the point to look
// at, the second the distance. The caller must have checked target and passes empty boxes.
void CameraController::Frame(Bounds* colliders, Bounds* everything) const {
  const Transform& space = target->transform();
  const auto counts = [&](const Component& component) {
    return component.IsLive() && !LeftOut(component.object(), *target, true);
  };
  for (const Ref<Collider>& collider : target->GetAllBelow<Collider>()) {
    if (!counts(*collider) || collider->isTrigger()) continue;
    Widen(*colliders, collider->bounds(), space);
    Widen(*everything, collider->bounds(), space);
  }
  for (const Ref<MeshRenderer>& renderer : target->GetAllBelow<MeshRenderer>()) {
    if (counts(*renderer)) Widen(*everything, renderer->bounds(), space);
  }
}

void CameraController::RebuildLocalBoundsAndDistance() {
  if (!target || !cam_) return;
  Bounds colliders;
  Bounds everything;
  Frame(&colliders, &everything);
  centerLocal = colliders.IsEmpty() ? Vec3() : colliders.Center();
  // Stays in force when nothing on the plane counts: the present distance, kept within its limits.
  float wanted = Clamp(distance, minDistance, maxDistance);
  if (!everything.IsEmpty()) {
    const Vec3 size = everything.Size();
    const float tv = std::tan(Radians(cam_->fieldOfView) / 2);
    const float th = tv * Screen::Aspect();
    // The distance at which both width and height fit the view, plus padding and a quarter of the
    // length. At a field of view of 60 degrees and an aspect of 0.5, tv is 0.577 and th 0.289; a
    // plane 4 wide, 2 high and 6 long needs 6.93 + 2 + 1.5 = 10.43 metres, and about 12 after a
    // distanceScale of 1.15.
    const float framing = std::max(size.x / 2 / th, size.y / 2 / tv) + padding + size.z / 4;
    wanted = Clamp(framing * std::max(distanceScale, 0.1f), minDistance, maxDistance);
  }
  // Both are set, so the new distance applies at once instead of being eased in by Place.
  targetDistance = distance = wanted;
}

void CameraController::UpdateCenterOffset() {
  if (!target) return;
  Bounds drawn;
  for (const Ref<MeshRenderer>& renderer : target->GetAllBelow<MeshRenderer>()) {
    if (renderer->IsLive() && !LeftOut(renderer->object(), *target, false)) drawn.Include(renderer->bounds());
  }
  // Measured along the world's axes, so it fits the plane's rotation at the time of the call.
  centerOffset = drawn.IsEmpty() ? Vec3() : drawn.Center() - target->transform().position();
}

CameraController::Pose CameraController::Resting() const {
  const Transform& plane = target->transform();
  const Vec3 up = centerOffsetInLocalSpace ? plane.up() : kUp;
  const Vec3 centre = plane.ToWorld(centerLocal) + up * centerYOffset;
  // No roll, so the horizon stays level while the plane banks.
  const Quat rotation = Euler(pitch, yaw, 0);
  return {centre + rotation * Vec3(0, 0, -distance), rotation};
}

void CameraController::Shake(float amplitude, float duration) {
  // Length and strength are raised separately: 0.2 s at 2 on top of a running 0.5 s at 1 gives 0.5
  // s at 2.
  shakeTime = std::max(shakeTime, duration);
  shakeAmp = std::max(shakeAmp, amplitude);
}

void CameraController::RestoreOriginalTarget() {
  if (!originalTarget_) return;
  target = std::exchange(originalTarget_, nullptr);
  UpdateCenterOffset();
  RebuildLocalBoundsAndDistance();
}

bool CameraController::IsRightScreenInput() const { return std::ranges::any_of(Input::Touches(), OnRightHalf); }

bool CameraController::TouchOverUI(int fingerId) const {
  for (const Touch& touch : Input::Touches()) {
    if (touch.id == fingerId) return static_cast<bool>(Interface::HitTop(touch.position));
  }
  return false;
}

void CameraController::OnPhysicsStep() {
  // Counted down before the other checks, so the steps pass even while the camera is off. Touches,
  // easing and shake all stand still meanwhile.
  if (suspendFrames > 0) {
    --suspendFrames;
    return;
  }
  if (!object().IsActive() || !cam_ || !cam_->enabled() || !target || isSlingshotActive) return;
  const float step = Time::Delta();
  ReadTouches(step);
  if (AutoFollows()) {
    const float k = Clamp01(Damping(std::max(yawAutoFollowLerp, 0.0f), step));
    const float heading = PlaneYaw();
    // DeltaAngle takes the short way round, so from 350 to 10 degrees the view turns 20 and not
    // back 340.
    yaw += k * DeltaAngle(yaw, heading);
    pitch += k * (defaultPitch - pitch);
    // Easing by a share only ever creeps closer, so the last half degree is closed in one go. The
    // pitch is snapped only once the yaw has settled.
    if (std::abs(DeltaAngle(yaw, heading)) < kSettledYaw) {
      yaw = heading;
      if (std::abs(pitch - defaultPitch) < kSettledPitch) pitch = defaultPitch;
    }
  }
  Place(step);
  // Comes after Place, which sets the whole pose anew in each step, so the random offsets never
  // add up. An offset is at most half of shakeAmp.
  if (shakeTime > 0) {
    transform().Move(Random::InsideUnitSphere() * shakeAmp * 0.5f);
    shakeTime -= step;
    shakeAmp = MoveTowards(shakeAmp, 0, shakeDecay * step);
  }
}

void CameraController::ReadTouches(float step) {
  std::vector<Touch> right;
  for (const Touch& touch : Input::Touches()) {
    if (!touch.IsOver() && OnRightHalf(touch)) right.push_back(touch);
  }
  // A pinch needs exactly two fingers on the whole screen, both on the right half. With one finger
  // on the left, the other still turns the view.
  const bool pinching = Input::Touches().size() == 2 && right.size() == 2;
  if (pinching) {
    if (IsFlying()) {
      const float now = Distance(right[0].position, right[1].position);
      // The gap one update ago, from where the fingers were before their last move. Fingers that
      // spread by 20 pixels bring the camera 20 * 0.01 * 5 = 1 metre nearer at the default
      // scrollSpeed.
      const float before = Distance(right[0].position - right[0].delta, right[1].position - right[1].delta);
      if (std::abs(now - before) > kPinchThreshold)
        targetDistance = Clamp(targetDistance - (now - before) * kPinchScale * scrollSpeed, minDistance, maxDistance);
    }
    // Leaves even when not flying, so two fingers never turn the view.
    return;
  }
  for (const Touch& touch : right) {
    if (!ignoreUIOnRightHalf && TouchOverUI(touch.id)) continue;
    if (touch.phase != TouchPhase::Moved) continue;
    const Vec2 size = Vec2(Screen::Size());
    // Taken as a share of the screen, so a swipe turns as far at any resolution: a tenth of the
    // width in a 0.02 s step turns 0.02 * 100 * 0.1 * 100 = 20 degrees.
    yaw += step * rotationSpeed * (touch.delta.x / std::max(size.x, 1.0f)) * kDragScale;
    pitch = Clamp(pitch - step * rotationSpeed * (touch.delta.y / std::max(size.y, 1.0f)) * kDragScale, -kPitchLimit,
                  kPitchLimit);
    lastInputTime = Time::Now();
    // The first finger that moved steers alone; two in one step would add up.
    return;
  }
}

void CameraController::Place(float step) {
  const float wantedZoom = IsFlying() ? accelDistanceMultiplier : 1;
  runtimeAccelZoom += (wantedZoom - runtimeAccelZoom) * Clamp01(Damping(accelZoomLerp, step));
  // Clamped again after the flight factor: 15 metres times 1.5 would be 22.5, and stays at 20.
  const float wanted =
      Clamp(Clamp(targetDistance, minDistance, maxDistance) * runtimeAccelZoom, minDistance, maxDistance);
  distance += (wanted - distance) * Clamp01(Damping(scrollSmoothness, step));

  // While the player's drag counts, yaw and pitch are used as they are, without lead or sway.
  if (!AutoFollows()) {
    const Pose resting = Resting();
    transform().SetPose(resting.position, resting.rotation);
    return;
  }
  const float heading = PlaneYaw();
  // The heading that the plane will reach shortly. At 40 degrees a second and a factor of 0.5 it
  // lies 40 * 0.5 * 0.1 = 2 degrees ahead, of which a cameraLagFactor of 0.3 leaves 1.4.
  const float lead = yPlaneRotate && anticipationFactor > 0
                         ? heading + anticipationFactor * kLeadSeconds * yPlaneRotate->currentYawRate
                         : heading;
  const float wantedYaw = heading + Clamp01(1 - cameraLagFactor) * DeltaAngle(heading, lead);
  const float k = Clamp01(Damping(std::max(0.0f, yawAutoFollowLerp * (1 - 0.5f * cameraLagFactor)), step));
  yaw += k * DeltaAngle(yaw, wantedYaw);
  pitch += k * (defaultPitch - pitch);
  // A gap of 30 degrees asks for 0.24 metres; from about 44 degrees on the limit of 0.35 holds.
  const float sway = Clamp(turnSwayPerDeg * DeltaAngle(yaw, heading), -turnSwayMax, turnSwayMax);
  turnSway += (sway - turnSway) * Clamp01(Damping(turnSwaySmooth, step));
  const Pose resting = Resting();
  const Vec3 right = Normalized(Flat(resting.rotation * kRight));
  transform().SetPose(resting.position + right * turnSway, resting.rotation);
}

// The slingshot's pose.

void CameraController::MoveToSlingshotPosition(Ref<Object> targetPosition, float duration) {
  if (!targetPosition) {
    Log::Error("[CameraController] MoveToSlingshotPosition: targetPosition is null!");
    return;
  }
  isSlingshotActive = true;
  savedSlingshot_ = {transform().position(), transform().rotation()};
  transition_.Stop();
  // The physics step that runs a shake down is idle during the slingshot, so a leftover would
  // break out again after it.
  shakeTime = shakeAmp = 0;
  const Transform& goal = targetPosition->transform();
  // The goal is read here once; the glide does not follow targetPosition if it moves later.
  transition_ = StartRoutine(Glide({goal.position(), goal.rotation()}, duration, false));
}

void CameraController::MoveToFlightPosition(float duration) {
  transition_.Stop();
  if (target) {
    transition_ = StartRoutine(BackToFlight(duration));
  } else {
    transition_ = StartRoutine(Glide(savedSlingshot_, duration, true));
  }
}

Routine CameraController::BackToFlight(float duration) {
  // The plane is measured a frame later, so changes made to it in the meantime count.
  co_await NextFrame();
  RebuildLocalBoundsAndDistance();
  yaw = YawOf(*target);
  lastInputTime = Time::Now();
  co_await Glide(Resting(), duration, true);
}

Routine CameraController::Glide(Pose goal, float duration, bool endSlingshot) {
  const Pose start{transform().position(), transform().rotation()};
  // The same turn written the other way round would swing the long way about.
  const Quat towards = glm::dot(start.rotation, goal.rotation) < 0 ? -goal.rotation : goal.rotation;
  float elapsed = 0;
  // With a duration of zero or less the loop is skipped, so nothing is divided by it and the
  // camera jumps to the goal.
  while (elapsed < duration) {
    co_await NextFrame();
    elapsed += Time::Delta();
    const float t = Clamp01(elapsed / duration);
    transform().SetPose(Lerp(start.position, goal.position, t), glm::normalize(glm::lerp(start.rotation, towards, t)));
  }
  transform().SetPose(goal.position, goal.rotation);
  // Stored before the routine ends, because OnLateFrame sets this pose as soon as no transition is
  // running.
  if (isSlingshotActive) lockedSlingshot_ = goal;
  if (endSlingshot) isSlingshotActive = false;
}

void CameraController::OnLateFrame() {
  if (isSlingshotActive && !transition_.IsRunning())
    transform().SetPose(lockedSlingshot_.position, lockedSlingshot_.rotation);
}

}  // namespace tumble::plane_flight
