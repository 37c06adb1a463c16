/*
 * Swings the player's hand on a button or key press, then hands over to the holder's cooldown.
 * TrySlap starts Swing, which opens the hit volumes, waits, starts the cooldown and leaves the
 * closing of the volumes to a second routine. Enabling resets the state and binds the shared
 * button; disabling hides the whole hand object. Only hits that come through CheckTrigger pay.
 */
#include "course_modes/slap/hits.h"
#include "course_modes/slap/slap_hands.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls/button.h"
#include "shell/sound.h"
#include "shell/wallet/money_manager.h"

namespace tumble::course_modes {
namespace {

constexpr float kFollowThrough = 0.5f;  // Seconds that the volumes stay live after the swing.

}  // namespace

bool SlapHandController::IsChosen() const {
  return slapHandManager && slapHandManager->isHandEnabled && slapHandManager->playerHandController.Get() == this;
}

void SlapHandController::OnCreate() {
  moneyManager = Scene::Active().Find<shell::MoneyManager>();
  // Each hand starts out and puts itself away at once, so that a skin shown in play never flashes all three.
  if (!IsChosen()) object().SetActive(false);
}

void SlapHandController::OnStart() {
  Require(slapHandManager, "slapHandManager");
  if (!IsChosen()) SetEnabled(false);
}

void SlapHandController::OnEnable() {
  SetCollidersEnabled(false);
  swing_.Stop();
  isSlapping_ = false;
  if (!Require(slapHandManager, "slapHandManager")) return;
  playerAnimator = slapHandManager->animator;
  // A trigger left over from a swing cut short could otherwise play when the hand comes back.
  if (playerAnimator) playerAnimator->ClearTrigger(slapTrigger);
  // The one button serves whichever hand is out.
  if (slapButton) {
    slapButton->onClick.Clear();
    slapButton->onClick.Subscribe(*this, &SlapHandController::TrySlap);
  }
  // The cooldown belongs to the holder, so changing hands does not by itself free the button.
  SetSlapButtonInteractable(!slapHandManager->IsPlayerOnCooldown());
}

void SlapHandController::OnFrame() {
  if (OnScreenInput::Pressed("Slap")) TrySlap();
}

void SlapHandController::OnDisable() {
  SetCollidersEnabled(false);
  swing_.Stop();
  isSlapping_ = false;
  SetSlapButtonInteractable(false);
  // Disabling the component hides the hand too, so showing it again takes both SetActive and
  // SetEnabled, as SwichHand does.
  object().SetActive(false);
}

void SlapHandController::OnDestroy() {
  if (slapButton) slapButton->onClick.Unsubscribe(*this);
}

void SlapHandController::TrySlap() {
  // Button and key both come here, so the cooldown is checked here and not left to the button's
  // state.
  if (isSlapping_ || !slapHandManager || slapHandManager->IsPlayerOnCooldown() || !IsLive()) return;
  swing_.Stop();
  swing_ = StartRoutine(Swing());
}

Routine SlapHandController::Swing() {
  isSlapping_ = true;
  SetCollidersEnabled(true);
  if (SoundManager && SlapSound) SoundManager->PlaySound(SlapSound);
  slapHandManager->PlaySound();
  if (playerAnimator) playerAnimator->SetTrigger(slapTrigger);
  // By default 0.6 + 0.2 = 0.8 seconds; the follow-through then keeps the volumes open until 1.3.
  co_await Seconds(slapDuration + backswingDelay);
  isSlapping_ = false;
  slapHandManager->StartPlayerCooldown();
  // StartPlayerCooldown shows the hand of the active skin, which may have put this one away.
  if (IsLive()) StartRoutine(CloseAfterFollowThrough());
}

Routine SlapHandController::CloseAfterFollowThrough() {
  co_await Seconds(kFollowThrough);
  SetCollidersEnabled(false);
}

void SlapHandController::CheckTrigger(Collider& other) {
  // Strike returns null for the player, for other objects and for a bot already down, so only a
  // fresh fall pays.
  if (!hits::Strike(other, hits::Fallen::Spared) || !moneyManager || !slapHandManager) return;
  moneyManager->AddCurrency(hits::PayFor(slapHandManager->curHandIndex));
}

void SlapHandController::OnTriggerEnter(Collider& other) {
  // A volume on the hand itself pays nothing.
  if (isSlapping_) hits::Strike(other);
}

void SlapHandController::SetSlapButtonInteractable(bool interactable) {
  if (slapButton) slapButton->SetInteractable(interactable);
}

bool SlapHandController::IsReaching() const {
  return std::ranges::any_of(slapColliders, [](const Ref<Collider>& volume) { return volume && volume->enabled(); });
}

void SlapHandController::SetCollidersEnabled(bool enabled) {
  for (const auto& volume : slapColliders) {
    if (volume) volume->SetEnabled(enabled);
  }
}

// Done once at the start, so that a swing cannot strike the character that carries the hand.
void CheckTrigger::OnStart() { hits::IgnoreHolder(object()); }

void CheckTrigger::OnTriggerEnter(Collider& other) {
  if (controller) controller->CheckTrigger(other);
}

}  // namespace tumble::course_modes
