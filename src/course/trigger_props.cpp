/*
 * Makes course props react to the player: checkpoint and restart triggers, a panel, a press
 * button, a moving platform and a repeating checkpoint search. `PlayerTrigger` lets only colliders
 * with the player's tag through to the enter and exit handlers of the props built on it. The
 * button and the search spread their work over frames in routines, while the platform moves in
 * physics steps.
 */
#include "course/trigger_props.h"

#include "course/checkpoints.h"
#include "course/tags.h"
#include "platform/physics/step_smoothing.h"
#include "shell/sound.h"

namespace tumble::course {

void PlayerTrigger::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) OnPlayerEnter();
}

void PlayerTrigger::OnTriggerExit(Collider& other) {
  if (IsPlayer(other)) OnPlayerExit();
}

void TransportTo::OnPlayerEnter() { checkPoints_Manager->ClickButtonPlusRewardCheck(); }

void Restart::OnPlayerEnter() { manager->Resetsaves_CheckPOints(); }

void OnOffUIPanel::OnPlayerExit() {
  if (Autoclose) uipanel->SetActive(false);
}

void CapsuleButton3D::ResetButtonImmediate() {
  if (!isPressed_) return;
  StopRoutines();
  // Travels back over the usual time rather than in one jump; the 0 only drops the one-second
  // wait.
  StartRoutine(Release(0));
}

void CapsuleButton3D::SetParameters(float newInitialY, float newTargetY, float newPressSpeed) {
  constexpr float kUsualTravel = 0.195f;
  initialY_ = newInitialY;
  // The button must press downwards: a rest height of 1 with a target of 1.2 becomes a target of
  // 0.805.
  targetY = newTargetY > newInitialY ? newInitialY - kUsualTravel : newTargetY;
  pressSpeed = newPressSpeed > 0 ? newPressSpeed : 2;
  SetHeight(initialY_);
}

void CapsuleButton3D::OnCreate() {
  SetParameters(transform().position().y, targetY, pressSpeed);
  const auto collider = object().Get<Collider>();
  if (Require(collider, "Collider")) collider->SetTrigger(true);
}

void CapsuleButton3D::OnDisable() {
  isPressed_ = false;
  SetHeight(initialY_);
}

void CapsuleButton3D::OnPlayerEnter() {
  // Also cancels a waiting release, so stepping back on within the second keeps the button down.
  StopRoutines();
  if (!std::exchange(isPressed_, true) && soundManager) soundManager->PlaySound(buttonSound);
  StartRoutine(MoveTo(targetY));
}

void CapsuleButton3D::OnPlayerExit() {
  if (isPressed_) StartRoutine(Release(1));
}

Routine CapsuleButton3D::MoveTo(float y) {
  // A whole travel's time, from wherever it is.
  const float from = transform().position().y;
  // A travel of 0.195 at a speed of 2 takes about 0.1 seconds.
  const float seconds = std::abs(initialY_ - targetY) / pressSpeed;
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    SetHeight(Lerp(from, y, elapsed / seconds));
    co_await NextFrame();
  }
  // The loop ends before its ratio reaches 1, so the exact end height is set here.
  SetHeight(y);
}

Routine CapsuleButton3D::Release(float afterSeconds) {
  if (afterSeconds > 0) co_await RealSeconds(afterSeconds);
  co_await MoveTo(initialY_);
  isPressed_ = false;
}

void CapsuleButton3D::SetHeight(float y) { transform().SetPosition(Flat(transform().position()) + kUp * y); }

void PlatformMover::OnStart() {
  if (!pointA || !pointB) return SetEnabled(false);
  transform().SetPosition(pointA->transform().position());
  object().GetOrAdd<StepSmoothing>();
}

void PlatformMover::OnPhysicsStep() {
  if (waitsForPlayer) return;
  const float oneWay = moveDuration + waitDuration;
  // Moving for 2 seconds and waiting 1 gives a 6 second cycle: at 1 second progress is 0.5
  // outward, at 4 seconds 0.5 on the way back, and values above 1 or below 0 fall in the waits.
  elapsed_ = Repeat(elapsed_ + Time::Delta(), 2 * oneWay);
  const float progress = elapsed_ < oneWay ? elapsed_ / moveDuration : 1 - (elapsed_ - oneWay) / moveDuration;
  transform().SetPosition(Lerp(pointA->transform().position(), pointB->transform().position(), progress));
}

void PlatformMover::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) waitsForPlayer = false;
}

void PlatformMover::OnCollisionEnter(const Collision& collision) { OnTriggerEnter(*collision.other); }

Routine HelicopterCheck::Track() {
  Vec3 axis;
  axis[static_cast<int>(searchAxis)] = 1;
  while (true) {
    checkPointsManager->CheckLevels(checkPointsManager->NearestTo(transform().position(), axis), true);
    co_await Seconds(1);
    co_await NextFrame();
  }
}

}  // namespace tumble::course
