/*
 * Holds the plane on a slingshot, turns mouse or touch input into a pull, and hands over to the
 * flight on release. StartSlingshotStage has to run first: the rest position and rotation it
 * records are the origin for the pull, its ratio and the distance at which the ropes let go. A
 * single routine serves both halves, reading input while isSlingshotActive is set and afterwards
 * only moving the ropes until they vanish. The springs are destroyed in the same call that frees
 * the plane, so they do not throw it; the pull's strength reaches the flight as a boost one frame
 * later.
 */
#include "plane_flight/launch/slingshot.h"

#include "plane_build/parts.h"
#include "plane_build/ui_manager.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/plane/plane_mover.h"
#include "plane_flight/plane_camera.h"
#include "platform/core/assets.h"
#include "platform/effects/ribbons.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/joints.h"
#include "platform/scene/scene.h"

namespace tumble::plane_flight {
namespace {

constexpr std::string_view kLeftRope = "LeftRope";
constexpr std::string_view kRightRope = "RightRope";
constexpr Color kPlainRope{0.6f, 0.4f, 0.2f, 1};
constexpr float kBoostDecay = 0.7f;
constexpr float kRopeHang = 2;  ///< Metres below the poles that a dropped rope hangs.

}  // namespace

void SlingshotController::OnStart() { TakeLinksFromFlight(); }

// Fills only the links that are still empty, so whatever was set beforehand wins. With no flight
// controller in the scene they stay empty.
void SlingshotController::TakeLinksFromFlight() {
  // Inactive objects are searched too, so a flight that is still switched off is found.
  if (!flightController) flightController = Scene::Active().Find<FlightController>(Search::IncludeInactive);
  if (!flightController) return;
  if (!cameraController) cameraController = flightController->cameraController;
  if (!planeParent)
    planeParent = flightController->planeParent ? flightController->planeParent : flightController->object();
  if (!playerCharacter) playerCharacter = flightController->playerCharacter;
  if (!moveController) moveController = flightController->moveController;
  if (!uiManager) uiManager = flightController->uiManager;
}

void SlingshotController::OnDestroy() {
  loop_.Stop();
  // At the frame's end, and only what is not already going with the plane or the scene.
  for (const Ref<SpringJoint>& joint : {leftRopeJoint_, rightRopeJoint_}) {
    if (joint && !joint->object().IsDoomed()) joint->Destroy();
  }
  for (const Ref<TaperedLine>& rope : {leftRopeRenderer_, rightRopeRenderer_}) {
    if (rope && !rope->object().IsDoomed()) rope->object().Destroy();
  }
}

// The stage.

void SlingshotController::StartSlingshotStage() {
  // Clears the remains of an earlier stage before anything else, so that a second start does not
  // tie extra springs to the plane or leave an old routine running. It also comes before the
  // direct launch below, which therefore starts without ropes.
  CleanUp();
  if (!planeParent || !leftPole || !rightPole) {
    if (flightController) flightController->LaunchFlight();
    return;
  }
  if (mobileUIRoot) mobileUIRoot->SetActive(false);
  isSlingshotActive = true;
  isPulling = false;
  // The press that asked for the flight may still be held down here. Its release would otherwise
  // arrive as the first input of the stage.
  ignoreFirstRelease = true;

  const Transform& root = planeParent->transform();
  // Both start at the rest, so PullRatio is 0 until the plane is dragged.
  initialPlanePosition = currentPullPosition = root.position();
  initialPlaneRotation = root.rotation();
  planeCached_ = false;

  if (!planeRigidbody) planeRigidbody = planeParent->GetOrAdd<Body>();
  // A kinematic body is not moved by forces, so neither gravity nor the springs tied below can
  // shift the plane while the player aims.
  planeRigidbody->SetKinematic(true);
  planeRigidbody->velocity = planeRigidbody->angularVelocity = {};

  if (playerCharacter) playerCharacter->SetActive(false);
  if (cameraController) {
    cameraController->SetSlingshotActive(true);
    cameraController->EnableCamera();
    if (slingshotCameraPosition)
      cameraController->MoveToSlingshotPosition(slingshotCameraPosition, cameraTransitionDuration);
  }
  SetupRopes();
  loop_ = StartRoutine(SlingshotUpdateLoop());
  if (uiManager) uiManager->ShowSlingshotSlider();
}

// Destroys at once rather than at the frame's end, because the new stage adds springs and ropes of
// the same kind to the same plane straight away.
void SlingshotController::CleanUp() {
  loop_.Stop();
  DestroyJoints();
  DestroyRopes();
  if (planeParent) {
    // Goes beyond the two joints held in the fields: every spring on the plane's root is removed,
    // whoever added it.
    for (const Ref<SpringJoint>& joint : planeParent->GetAll<SpringJoint>()) joint->DestroyNow();
    // The list is a copy, since destroying a child changes the plane's own list during the walk.
    const std::vector<Ref<Object>> children = planeParent->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if ((*child)->name == kLeftRope || (*child)->name == kRightRope) (*child)->DestroyNow();
    }
  }
  ropesDetachedFromPlane = false;
  ropeDetachTime = 0;
}

// Measures the straight distance from the rest, so 3 m back and 2 m to the side give about 3.6 m,
// or 0.72 of a 5 m limit. The full corner of 5 m and 2 m is about 5.4 m and is held at 1. A limit
// of zero or less gives 0 instead of a division by zero.
float SlingshotController::PullRatio() const {
  if (maxPullBackDistance <= 0) return 0;
  return Clamp01(Distance(currentPullPosition, initialPlanePosition) / maxPullBackDistance);
}

// Usually called by ReadPull from inside the update loop. Clearing isSlingshotActive first makes a
// second call do nothing and lets the loop pass on to its rope-only half.
void SlingshotController::ReleaseSlingshot() {
  if (!isSlingshotActive) return;
  isSlingshotActive = false;
  isPulling = false;
  if (uiManager) uiManager->HideSlingshotSlider();

  const float ratio = PullRatio();
  if (planeRigidbody) {
    planeRigidbody->SetKinematic(false);
    planeRigidbody->continuous = true;
  }
  // No physics step comes between freeing the body and this call, so the springs never get to pull
  // on it.
  DestroyJoints();
  if (cameraController) {
    cameraController->MoveToFlightPosition(cameraTransitionDuration);
    cameraController->Shake(slingshotShakeAmplitude, slingshotShakeDuration);
  }
  if (flightController) {
    flightController->LaunchFlight();
    // With the default settings a ratio of 0.72 gives a boost of 50 * 0.72 = 36 lasting 5 + 5 *
    // 0.72 = 8.6 seconds. A release without a pull launches the flight with no boost at all.
    const float force = launchForceMultiplier * ratio;
    const float duration = currentBoostDurationMin + (currentBoostDurationMax - currentBoostDurationMin) * ratio;
    if (force > 0.01f && moveController) StartRoutine(BoostNextFrame(force, duration));
  }
  if (mobileUIRoot) mobileUIRoot->SetActive(true);
}

// Waits a frame after LaunchFlight before adding the boost. The mover is checked again because it
// may have gone in the meantime.
Routine SlingshotController::BoostNextFrame(float force, float duration) {
  co_await NextFrame();
  if (moveController && force > 0.01f && duration > 0.01f)
    moveController->AddSlingshotBoost(force, duration, kBoostDecay, boostProjectionFactor);
}

Routine SlingshotController::SlingshotUpdateLoop() {
  // Input is read before the ropes are drawn, so they show this frame's pull. When ReadPull
  // releases the plane, the rest of this pass still runs and the loop then ends.
  while (isSlingshotActive) {
    ReadPull();
    UpdateRopes();
    if (uiManager) uiManager->UpdateSlingshotSlider(PullRatio());
    co_await NextFrame();
  }
  // Keeps running during the flight until the ropes have let go and been destroyed. If the plane
  // disappears before they let go, nothing could ever detach them, hence the break.
  while (leftRopeRenderer_ || rightRopeRenderer_ || !ropesDetachedFromPlane) {
    UpdateRopes();
    if (!ropesDetachedFromPlane && !planeParent) break;
    co_await NextFrame();
  }
}

// The pull.

void SlingshotController::ReadPull() {
  std::optional<Vec2> screenPoint;
  bool released = false;
  if (Input::Pressed(MouseButton::Left)) {
    isPulling = true;
    ignoreFirstRelease = false;
    screenPoint = Input::MousePosition();
  }
  if (Input::Held(MouseButton::Left) && isPulling) {
    ignoreFirstRelease = false;
    screenPoint = Input::MousePosition();
  }
  // A release ends this frame's reading: a tap that pressed and let go at once launches too.
  if (Input::Released(MouseButton::Left)) {
    // Only a release with no press seen since the stage began gets here with the flag set, as any
    // press clears it above.
    if (ignoreFirstRelease) {
      ignoreFirstRelease = false;
      return;
    }
    released = isPulling;
    if (!released) return;
  }
  const auto touches = Input::Touches();
  if (!released && !touches.empty()) {
    // Only the first touch counts; further fingers neither drag nor release.
    const Touch& touch = touches.front();
    switch (touch.phase) {
      case TouchPhase::Began:
        isPulling = true;
        ignoreFirstRelease = false;
        screenPoint = touch.position;
        break;
      case TouchPhase::Moved:
      // A finger at rest still supplies its point, because the plane trails behind it and needs
      // further frames to catch up.
      case TouchPhase::Still:
        if (isPulling) {
          ignoreFirstRelease = false;
          screenPoint = touch.position;
        }
        break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        if (isPulling) released = true;
        break;
    }
  }
  if (released) {
    isPulling = false;
    if (isSlingshotActive) ReleaseSlingshot();
    return;
  }
  // A point that does not meet the rest level stands for the rest itself, so the plane eases back
  // instead of jumping away.
  if (screenPoint && isPulling) ApplyPullForce(ScreenToWorld(*screenPoint).value_or(initialPlanePosition));
}

// Meets the ray through the screen point with the horizontal plane at the height of the rest. From
// a camera at height 6 over a rest at height 1, a ray with direction y of -0.5 meets it at (1 - 6)
// / -0.5 = 10.
std::optional<Vec3> SlingshotController::ScreenToWorld(Vec2 screenPoint) {
  Ref<Camera> camera = cameraController ? cameraController->object().Get<Camera>() : Camera::Main();
  if (!camera) return std::nullopt;
  // The finger moves the plane over the level of its rest.
  planeCached_ = true;
  const Ray ray = camera->RayThrough(screenPoint);
  // A nearly level ray would divide by almost zero and meet the plane absurdly far off. A distance
  // of zero or less, below, lies behind the camera.
  if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
  const float distance = (initialPlanePosition.y - ray.origin.y) / ray.direction.y;
  if (distance <= 0) return std::nullopt;
  return ray.At(distance);
}

void SlingshotController::ApplyPullForce(Vec3 target) {
  if (!planeRigidbody || !planeParent) return;
  // The axes come from the rest rotation, not the current one, so turning the plane during the
  // pull does not turn the limits with it.
  const Vec3 forward = initialPlaneRotation * kForward;
  const Vec3 right = initialPlaneRotation * kRight;
  const Vec3 offset = Flat(target - initialPlanePosition);
  // Sideways and backward travel are limited separately, and a drag ahead of the rest counts as no
  // pull. With limits of 5 and 2, a finger 7 m back and 3 m right gives the goal 5 m back and 2 m
  // right.
  const float side = Clamp(Dot(offset, right), -maxPullSideDistance, maxPullSideDistance);
  const float back = Clamp(-Dot(offset, forward), 0, maxPullBackDistance);
  const Vec3 goal = initialPlanePosition + side * right - back * forward;
  currentPullPosition = MoveTowards(currentPullPosition, goal, pullSpeed * Time::Delta());

  Transform& root = planeParent->transform();
  // The transform is set as well as the body because UpdateRopes reads it later in the same frame.
  root.SetPosition(currentPullPosition);
  if (planeRigidbody->isKinematic()) planeRigidbody->MoveTo(currentPullPosition);

  Vec3 aim = initialPlanePosition;
  if (rotationTargetPoint) {
    aim = rotationTargetPoint->transform().position();
  } else {
    // Both poles exist here, since the stage does not start without them.
    const Vec3 middle = (leftPole->transform().position() + rightPole->transform().position()) * 0.5f;
    aim = {middle.x, root.position().y, middle.z};
  }
  const Vec3 look = Flat(aim - currentPullPosition);
  // Within 10 cm of the aim the direction is too unsteady to follow, so the plane keeps its
  // facing.
  if (LengthSquared(look) <= 0.01f) return;
  const Quat facing = RotateTowards(root.rotation(), LookRotation(look, kUp), rotationSpeed * Time::Delta());
  root.SetRotation(facing);
  if (planeRigidbody->isKinematic()) planeRigidbody->TurnTo(facing);
}

// The ropes.

Vec3 SlingshotController::RopePointOnPlane() const {
  std::optional<Vec3> rearmost;
  planeParent->Visit(Search::ActiveOnly, [&](Object& each) {
    if (each.tag == plane_build::tags::kFlightCamera || each.tag == plane_build::tags::kPreview) return true;
    for (const Ref<MeshRenderer>& renderer : each.GetAll<MeshRenderer>()) {
      const Bounds box = renderer->bounds();
      if (box.IsEmpty()) continue;
      if (!rearmost || box.Center().z < rearmost->z) rearmost = box.Center();
    }
    return true;
  });
  return rearmost.value_or(planeParent->transform().position());
}

void SlingshotController::SetupRopes() {
  const Transform& root = planeParent->transform();
  // Has to be worked out before the springs and lines below, which both start from it. The local
  // form moves and turns with the plane.
  planeAttachmentPointLocal = root.ToLocal(RopePointOnPlane()) + attachmentPointOffset;
  planeAttachmentPoint = root.ToWorld(planeAttachmentPointLocal);

  const auto tie = [this](const Ref<Object>& pole, const Ref<Object>& point) {
    Body& poleBody = pole->GetOrAdd<Body>();
    // Kinematic, so the spring cannot drag the pole towards the plane.
    poleBody.SetKinematic(true);
    auto& joint = planeParent->Add<SpringJoint>();
    joint.connected = poleBody;
    joint.anchor = planeAttachmentPointLocal;
    if (point) joint.connectedAnchor = pole->transform().ToLocal(point->transform().position());
    joint.stiffness = springForce;
    joint.damping = damping;
    return Ref<SpringJoint>(joint);
  };
  leftRopeJoint_ = tie(leftPole, leftPoleAttachmentPoint);
  rightRopeJoint_ = tie(rightPole, rightPoleAttachmentPoint);
  leftRopeRenderer_ = MakeRope(std::string(kLeftRope));
  rightRopeRenderer_ = MakeRope(std::string(kRightRope));
  StyleRopes();
  UpdateRopes();
}

Ref<TaperedLine> SlingshotController::MakeRope(std::string name) {
  if (const Ref<Object> old = planeParent->Find(name)) old->DestroyNow();
  // Both ends start on the plane, so the rope has no length until UpdateRopes draws it to its
  // pole.
  auto& line = planeParent->AddChild(std::move(name)).Add<TaperedLine>();
  line.points = {planeAttachmentPoint, planeAttachmentPoint};
  return line;
}

Color SlingshotController::RopeColor() const { return ropeMaterial ? ropeMaterial->GetColor(kBaseColor) : kPlainRope; }

void SlingshotController::StyleRopes() {
  for (const Ref<TaperedLine>& rope : {leftRopeRenderer_, rightRopeRenderer_}) {
    if (!rope) continue;
    rope->startColor = rope->endColor = RopeColor();
    rope->startWidth = rope->endWidth = ropeWidth;
  }
}

void SlingshotController::DestroyJoints() {
  for (Ref<SpringJoint>* joint : {&leftRopeJoint_, &rightRopeJoint_}) {
    if (*joint) (*joint)->DestroyNow();
    *joint = nullptr;
  }
}

// Removes the whole rope object, not just its line. The emptied references are also what ends the
// second half of the update loop.
void SlingshotController::DestroyRopes() {
  for (Ref<TaperedLine>* rope : {&leftRopeRenderer_, &rightRopeRenderer_}) {
    if (*rope) (*rope)->object().DestroyNow();
    *rope = nullptr;
  }
}

void SlingshotController::DrawRope(const Ref<TaperedLine>& rope, const Ref<Object>& pole, Vec3 planeEnd) const {
  if (!rope || !pole) return;
  rope->points = {pole->transform().position(), planeEnd};
}

// The ropes pass from tied to dropped to gone. They stay tied throughout the pull, however long it
// is, and after the release until the plane is ropeDetachDistance from its rest.
void SlingshotController::UpdateRopes() {
  if (!planeParent) return;
  const Vec3 planeEnd = planeParent->transform().ToWorld(planeAttachmentPointLocal);
  const float away = Distance(planeParent->transform().position(), initialPlanePosition);
  if (!ropesDetachedFromPlane) {
    if (isSlingshotActive || away < ropeDetachDistance) {
      DrawRope(leftRopeRenderer_, leftPoleAttachmentPoint, planeEnd);
      DrawRope(rightRopeRenderer_, rightPoleAttachmentPoint, planeEnd);
      return;
    }
    DestroyJoints();
    ropesDetachedFromPlane = true;
    ropeDetachTime = Time::Now();
  }
  const float now = Time::Now();
  const float elapsed = now - ropeDetachTime;
  // Tested before the division by ropeSwingDuration below, so a duration of zero removes the ropes
  // at once.
  if (elapsed >= ropeSwingDuration) {
    DestroyRopes();
  } else if (away >= ropeDetachDistance) {
    // The swing dies away evenly: with the defaults, after 2.5 of the 5 seconds the length varies
    // between 1.75 and 2.25 m.
    const float hang =
        kRopeHang + ropeSwingAmplitude * std::sin(now * ropeSwingFrequency) * (1 - elapsed / ropeSwingDuration);
    for (const auto& [rope, point] : {std::pair(leftRopeRenderer_, leftPoleAttachmentPoint),
                                      std::pair(rightRopeRenderer_, rightPoleAttachmentPoint)}) {
      if (!rope || !point) continue;
      const Vec3 top = point->transform().position();
      rope->points = {top, top + hang * kDown};
    }
  } else {
    // A plane that comes back within the distance after the ropes let go has them drawn to it
    // again, while the time until they vanish runs on.
    DrawRope(leftRopeRenderer_, leftPoleAttachmentPoint, planeEnd);
    DrawRope(rightRopeRenderer_, rightPoleAttachmentPoint, planeEnd);
  }
}

// For the upgrades.

void SlingshotController::SetSpringForce(float value) {
  // Kept for springs tied later, and passed on to those already tied.
  springForce = value;
  for (const Ref<SpringJoint>& joint : {leftRopeJoint_, rightRopeJoint_}) {
    if (joint) joint->stiffness = value;
  }
}

void SlingshotController::SetBoostDurationRange(float min, float max) {
  currentBoostDurationMin = min;
  currentBoostDurationMax = max;
}

void SlingshotController::SetRopeWidth(float value) {
  ropeWidth = value;
  StyleRopes();
}

void SlingshotController::SetRopeMaterial(Ref<Material> material) {
  // An empty material keeps the present one.
  if (!material) return;
  ropeMaterial = material;
  StyleRopes();
}

}  // namespace tumble::plane_flight
