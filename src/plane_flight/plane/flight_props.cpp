/*
 * Moves the things that hang on a plane or fall from it. The stick balloon is posed each frame
 * from the plane's change of position, once Bind has tied it. The ball on a rod is instead a chain
 * of bodies, anchor to hinge to rod to spring to ball, that physics swings after Spawn. Flames are
 * shown at once and hidden by timed routines, and debris moves itself until its time is up.
 */
#include "plane_flight/plane/flight_props.h"

#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/joints.h"
#include "platform/scene/scene.h"

namespace tumble::plane_flight {

// The balloon on a stick.

void BalloonController::Bind(Ref<Object> planeRoot, Ref<Object> compensatorPivot, Vec3 localOffset) {
  plane = planeRoot;
  pivot = compensatorPivot;
  object().SetParent(pivot, Keep::LocalPose);
  transform().SetLocalPosition(localOffset + Vec3(0, attachRaiseLocal, 0));
  transform().SetLocalRotation({});
  // Starts the speed measurement here, or the first frame would take the whole distance from the
  // old position as speed.
  prevPlanePos = plane->transform().position();
}

void BalloonController::SetAttachRaise(float value) {
  attachRaiseLocal = value;
  // While it is not tied, the value is only kept for the next Bind.
  if (!pivot || object().parent() != pivot) return;
  const Vec3 local = transform().localPosition();
  transform().SetLocalPosition({local.x, value, local.z});
}

void BalloonController::OnFrame() {
  if (!plane) return;
  const float dt = Time::Delta();
  const Vec3 at = plane->transform().position();
  planeVel = (at - prevPlanePos) / std::max(dt, 0.00001f);
  prevPlanePos = at;

  // At 20 metres a second level flight adds 20 * 0.015 = 0.3 backwards to 1 upwards, a lean of
  // about 17 degrees.
  Vec3 lean = Normalized(kUp - planeVel * speedInfluence);
  if (lean == Vec3()) lean = kUp;
  const float angle = Angle(kUp, lean);
  // Cuts the lean back along the same arc: 50 degrees with a limit of 35 takes 0.7 of the way from
  // upright.
  if (angle > maxTiltDeg) lean = Slerp(kUp, lean, maxTiltDeg / angle);
  if (noiseAmplitude > 0) {
    // The noise is centred on 0.5, so this maps 0..1 to -1..1. The sway comes after the limit and
    // may carry the lean past maxTiltDeg.
    const float sway = Noise(Time::Now() * noiseFrequency, 0.123f);
    lean = AngleAxis(noiseAmplitude * (sway - 0.5f) * 2, kForward) * lean;
  }
  const Quat wanted = FromToRotation(kUp, lean);
  if (stickRoot) {
    Transform& stick = stickRoot->transform();
    stick.SetRotation(Slerp(stick.rotation(), wanted, Damping(tiltSmoothing, dt)));
    if (ovalRoot) {
      Transform& oval = ovalRoot->transform();
      oval.SetRotation(Slerp(oval.rotation(), stick.rotation(), Damping(ovalFollow, dt)));
      if (spinSpeedDeg != 0) oval.SetRotation(oval.rotation() * AngleAxis(spinSpeedDeg * dt, kUp));
    }
  }
}

// The ball on a rod.

void FuelBalloon::Spawn(Ref<Object> anchorObject) {
  // A second call changes nothing while a ball hangs; Despawn has to come first.
  if (ball || !anchorObject) return;
  anchor = anchorObject;
  Transform& at = anchor->transform();
  anchorRb = anchor->GetOrAdd<Body>();
  // Kinematic, so the rod's pull on the hinge cannot move the anchor.
  anchorRb->SetKinematic(true);
  anchorRb->usesGravity = false;

  Object& rodObject = rodPrefab ? tumble::Spawn(rodPrefab, {.position = at.position(), .rotation = at.rotation()})
                                : Scene::Active().Add("Rod", at.position());
  if (!rodPrefab) {
    rodObject.transform().SetRotation(at.rotation());
    // The collider below is 2 high before scaling, so half the length as scale gives the full
    // length: 2 * 0.6 = 1.2.
    rodObject.transform().SetLocalScale({0.05f, rodLength * 0.5f, 0.05f});
    rodObject.Add<BoxCollider>(Vec3(1, 2, 1));
  }
  rod = rodObject;
  const float h = rodObject.transform().localScale().y;
  Body& rodBody = rodObject.GetOrAdd<Body>();
  rodBody.mass = rodMass;
  rodBody.usesGravity = true;
  rodBody.SetKinematic(false);
  auto& hinge = rodObject.Add<HingeJoint>();
  hinge.connected = anchorRb;
  hinge.anchor = {0, -h, 0};
  hinge.axis = kForward;

  const Vec3 tip = rodObject.transform().ToWorld({0, -h, 0});
  Object& ballObject =
      ballPrefab ? tumble::Spawn(ballPrefab, {.position = tip, .rotation = Quat()}) : Scene::Active().Add("Ball", tip);
  ball = ballObject;
  ballObject.Add<SphereCollider>(ballRadius);
  Body& ballBody = ballObject.GetOrAdd<Body>();
  ballBody.mass = ballMass;
  ballBody.usesGravity = true;
  ballBody.SetKinematic(false);
  auto& spring = ballObject.Add<SpringJoint>();
  spring.connected = rodBody;
  spring.anchor = {};
  spring.connectedAnchor = {0, -h, 0};
  spring.stiffness = this->spring;
  spring.damping = damper;
  spring.minDistance = 0;
  spring.maxDistance = std::max(rodLength * 0.2f, 0.01f);
  for (Body* body : {&rodBody, &ballBody}) body->drag = body->angularDrag = 0.2f;

  Object* top = anchor.Get();
  while (top->parent()) top = top->parent().Get();
  // Gathered before the rod and ball join this tree, so the list holds only the colliders that
  // were there already.
  const std::vector<Ref<Collider>> solids = top->GetAllBelow<Collider>(Search::IncludeInactive);
  for (Object* hanging : {&rodObject, &ballObject}) {
    hanging->SetParent(*top, Keep::WorldPose);
    for (const Ref<Collider>& own : hanging->GetAllBelow<Collider>(Search::IncludeInactive)) {
      for (const Ref<Collider>& other : solids) {
        if (!other->isTrigger()) Physics::SetIgnored(*own, *other);
      }
    }
  }
  // The ball starts at the rod's lower end, inside it. Joined by the spring, the two pass through each other, or the
  // ball would hang wherever the push between them left it.
  for (const Ref<Collider>& own : ballObject.GetAllBelow<Collider>(Search::IncludeInactive)) {
    for (const Ref<Collider>& other : rodObject.GetAllBelow<Collider>(Search::IncludeInactive)) {
      Physics::SetIgnored(*own, *other);
    }
  }
}

void FuelBalloon::Despawn() {
  if (ball) ball->Destroy();
  if (rod) rod->Destroy();
  // An empty ball is what lets Spawn build again and IsActive report false.
  ball = rod = nullptr;
}

// Flames.

void EffectActivate::OnCreate() {
  if (effect) effect->SetActive(false);
}

void EffectActivate::SetActive(bool on) {
  if (effect) effect->SetActive(on);
}

void EffectActivate::Pulse(float duration, Component& runner) {
  if (!effect) return;
  effect->SetActive(true);
  // Drops the handles of finished pulses, or the list would grow with each one.
  std::erase_if(pulses_, [](const RoutineHandle& pulse) { return !pulse.IsRunning(); });
  // Pulses do not extend each other: one of 3 seconds started at 0 and another at 2 hide the flame
  // at 3. Call StopPulses before the second to keep it lit until 5.
  pulses_.push_back(runner.StartRoutine(HideAfter(*this, duration)));
}

void EffectActivate::StopPulses() {
  // The effect stays as it is, so a lit flame burns on until something else hides it.
  for (RoutineHandle& pulse : pulses_) pulse.Stop();
  pulses_.clear();
}

Routine EffectActivate::HideAfter(Ref<EffectActivate> flame, float duration) {
  co_await Seconds(duration);
  // The routine runs on another component and may outlast the flame, so the reference is checked
  // after the wait.
  if (flame) flame->SetActive(false);
}

void EffectActivate::Off() { StartRoutine(HideNextFrame()); }

Routine EffectActivate::HideNextFrame() {
  co_await Seconds(0);
  SetActive(false);
}

// Debris.

void PartFaller::Init(Vec3 offset, float speed, float life) {
  sideOffset = offset;
  fallSpeed = speed;
  duration = life;
}

void PartFaller::OnFrame() {
  if (timer > duration) return object().Destroy();
  const float dt = Time::Delta();
  // Half a sine wave: no sway at the start, the most at 2.5 of 5 seconds, none at the end. It
  // never changes sign, so the piece drifts to one side, by about 3.2 times sideOffset in all.
  const float sway = std::sin(timer / duration * kPi);
  transform().Move(kDown * fallSpeed * dt + sideOffset * sway * dt);
  timer += dt;
}

}  // namespace tumble::plane_flight
