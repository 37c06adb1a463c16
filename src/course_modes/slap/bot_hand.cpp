/*
 * Runs a bot's swing as one routine: arm the hand, open the hit volumes, trigger the animation,
 * wait for its end and a follow-through, then sit out the cooldown. BotSlap is the way in; it
 * passes the swing on when the holder has another hand in use. isSlapping, isOnCooldown and swing_
 * together keep swings from overlapping. Hits come from the hand's own volumes or through
 * CheckBotTrigger, and both end in hits::Strike.
 */
#include "course_modes/slap/hits.h"
#include "course_modes/slap/slap_hands.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "shell/sound.h"

namespace tumble::course_modes {
namespace {

constexpr std::string_view kSlapLayer = "SlapLayer";
constexpr std::string_view kSlapState = "SlapAnimation";
constexpr float kFollowThrough = 0.5f;  // Seconds that the volumes stay live after the swing.
constexpr int kLevelsAboveTheHand = 10;

Ref<Object> Ancestor(const Object& object, int levels) {
  // Level 1 is the parent, so 2 gives the grandparent. The result is null when the hierarchy ends
  // sooner.
  Ref<Object> above = object.parent();
  for (int level = 1; level < levels && above; ++level) above = above->parent();
  return above;
}

}  // namespace

void BotSlapHandController::OnCreate() {
  slapLayerIndex = botAnimator ? botAnimator->LayerIndex(kSlapLayer) : -1;
  // The skin's animator sits two levels below the bot's holder.
  const Ref<Object> holder = botAnimator ? Ancestor(botAnimator->object(), 2) : Ancestor(object(), kLevelsAboveTheHand);
  if (!SlapHandManager && holder) SlapHandManager = holder->Get<tumble::course_modes::SlapHandManager>();
}

void BotSlapHandController::OnStart() {
  SetCollidersEnabled(false);
  // A swing asked for before this first start keeps the component on.
  if (!swing_.IsRunning()) SetEnabled(false);
  if (!test) return;
  EnableSlapHand();
  CallRepeating(AUTO_SLAP_INTERVAL, AUTO_SLAP_INTERVAL, &BotSlapHandController::AutoSlap);
}

void BotSlapHandController::OnDisable() {
  CancelCalls(&BotSlapHandController::AutoSlap);
  // Put away in the middle of a swing, it finishes it. Hidden, its swing has ended and must not leave it busy.
  if (object().IsActive() && (IsSlapAnimationPlaying() || swing_.IsRunning())) return SetEnabled(true);
  SetCollidersEnabled(false);
  isSlapping = isOnCooldown = false;
  swing_.Stop();
  SetSlapLayerWeight(0);
}

void BotSlapHandController::EnableSlapHand() {
  SetEnabled(true);
  SetSlapLayerWeight(1);
  if (SlapHandManager) SlapHandManager->EnableHand();
}

void BotSlapHandController::DisableSlapHand() {
  if (IsSlapAnimationPlaying()) return;
  SetEnabled(false);
  SetCollidersEnabled(false);
  if (SlapHandManager) SlapHandManager->DisableHand();
  swing_.Stop();
  SetSlapLayerWeight(0);
}

void BotSlapHandController::BotSlap() {
  if (isSlapping || isOnCooldown || swing_.IsRunning()) return;
  // The holder looks up the hand of the skin now shown, so botHandController is up to date for the
  // check below.
  EnableSlapHand();
  // A hand on a skin that the bot no longer wears passes the swing to the one it does.
  const bool current = !SlapHandManager || SlapHandManager->botHandController.Get() == this;
  if (!current && SlapHandManager->botHandController) return SlapHandManager->botHandController->BotSlap();
  if (IsLive()) swing_ = StartRoutine(Swing());
}

Routine BotSlapHandController::Swing() {
  EnableSlapHand();
  if (!SlapHandManager) co_return;
  // Set after EnableSlapHand, because SwichHand clears isOnCooldown on the hand that it shows.
  isSlapping = isOnCooldown = true;
  SetCollidersEnabled(true);
  if (!botAnimator) botAnimator = SlapHandManager->animator;
  SetSlapLayerWeight(1);
  if (botAnimator) botAnimator->SetTrigger(slapTrigger);
  if (SoundManager && SlapSound) SoundManager->PlaySound(SlapSound);
  SlapHandManager->PlaySound();

  if (botAnimator && slapLayerIndex >= 0) {
    // The animator takes the trigger after the routines of this frame.
    co_await NextFrame();
    // Without the frame's wait above, the swing state would not have begun yet and this would pass
    // at once.
    co_await Until([this] { return !IsSlapAnimationPlaying(); });
  }
  co_await Seconds(kFollowThrough);
  SetCollidersEnabled(false);
  SetSlapLayerWeight(0);
  isSlapping = false;

  // swing_ keeps running through the cooldown, so BotSlap still refuses even if SwichHand has
  // cleared isOnCooldown meanwhile.
  for (float elapsed = 0; elapsed < cooldownTime; elapsed += Time::Delta()) co_await NextFrame();
  isOnCooldown = false;
}

void BotSlapHandController::AutoSlap() {
  if (isSlapping || isOnCooldown || !enabled()) return;
  EnableSlapHand();
  BotSlap();
}

bool BotSlapHandController::IsSlapAnimationPlaying() const {
  // A normalized time of 1 means that the clip has played through, so a finished state that
  // lingers does not count as playing.
  return botAnimator && slapLayerIndex >= 0 && botAnimator->StateName(slapLayerIndex) == kSlapState &&
         botAnimator->NormalizedTime(slapLayerIndex) < 1;
}

void BotSlapHandController::CheckBotTrigger(Collider& other) {
  // Outside a swing, contacts passed on by the relay are dropped.
  if (isSlapping) hits::Strike(other);
}

void BotSlapHandController::OnTriggerEnter(Collider& other) { hits::Strike(other); }

void BotSlapHandController::SetCollidersEnabled(bool enabled) {
  for (const auto& volume : slapColliders) {
    if (volume) volume->SetEnabled(enabled);
  }
}

void BotSlapHandController::SetSlapLayerWeight(float weight) {
  if (botAnimator && slapLayerIndex >= 0) botAnimator->SetLayerWeight(slapLayerIndex, weight);
}

void CheckBotTrigger::OnCreate() {
  if (const Ref<Object> parent = object().parent(); parent && !controller)
    controller = parent->Get<BotSlapHandController>();
}

void CheckBotTrigger::OnStart() { hits::IgnoreHolder(object()); }

void CheckBotTrigger::OnTriggerEnter(Collider& other) {
  if (controller) controller->CheckBotTrigger(other);
}

}  // namespace tumble::course_modes
