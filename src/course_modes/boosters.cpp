/*
 * Switches boosters on and off and runs the timer of a rent. Every change passes through Switch,
 * which records the state, lets the subclass's Apply change the player, then updates the effect
 * and the sound. A rent adds CountDown, which switches off at zero and lets HandBack restore
 * another pad's figure.
 */
#include "course_modes/boosters.h"

#include <typeinfo>

#include "course/player/carpet.h"
#include "course_modes/jump_towers.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "shell/sound.h"
#include "shell/wallet/money_manager.h"

namespace tumble::course_modes {

void BoosterPad::Ad() {
  PlayTimer();
  GetSpring();
}

void BoosterPad::PlayTimer() {
  // A second rent replaces the running count; otherwise the older one would end the new rent
  // early.
  StopRoutines();
  StartRoutine(CountDown());
}

void BoosterPad::SetShown(const std::vector<Ref<Object>>& objects, bool shown) {
  for (const auto& object : objects) {
    if (object) object->SetActive(shown);
  }
}

void BoosterPad::OnStart() {
  if (!MyCharacterController) MyCharacterController = Scene::Active().Find<course::MyCharacterController>();
  Require(MyCharacterController && moneyManager, "MyCharacterController or moneyManager");
}

void BoosterPad::OnPlayerExit() { moneyManager->offAll(); }

void BoosterPad::Switch(bool on) {
  // Misconfigured, which the start has said: a wheel prize or a rent must not fault on it.
  if (!MyCharacterController) return;
  active_ = on;
  Apply(on);
  SetShown({effect}, on);
  if (SoundManager) SoundManager->PlaySound(clip);
}

Routine BoosterPad::CountDown() {
  SetShown({TimerUI}, true);
  for (float left = powerUpDuration; left > 0; left -= Time::Delta()) {
    // Rounding up shows 1 until the rent is over, so 0.3 seconds left still reads 1.
    if (timerText) timerText->SetText(fmt::format(" {}", CeilToInt(left)));
    co_await NextFrame();
  }
  // OffSpring has to come first: it sets the plain figure, which HandBack may then overwrite. If
  // rented boots end while free ones of 20 are on, the jump speed goes to 13 and then to 20.
  OffSpring();
  HandBack();
  if (timerText) timerText->SetText("");
  SetShown({TimerUI}, false);
}

void BoosterPad::HandBack() const {
  if (!SetsOutright()) return;
  for (const Ref<BoosterPad>& other : Scene::Active().FindAll<BoosterPad>(Search::IncludeInactive)) {
    const bool sameKind = typeid(*other) == typeid(*this) && other->SetsOutright();
    if (other.Get() != this && sameKind && other->active_ && other->MyCharacterController == MyCharacterController) {
      // Apply rather than Switch, since the other pad is already on and needs no second sound.
      return other->Apply(true);
    }
  }
}

void SpringReward::Apply(bool on) {
  float& jumpSpeed = MyCharacterController->JumpSpeed;
  if (IsPlusJumpMode) {
    const float multiplier = on ? 1 + jumpMultiplierPercent / 100 : 1;
    if (!plusToJumpManager) plusToJumpManager = Scene::Active().Find<PlusToJumpManager>();
    // Dividing back would also shrink the points earned meanwhile, and would undo a reset.
    if (plusToJumpManager) {
      plusToJumpManager->SetJumpMultiplier(*this, multiplier);
    } else {
      // Only the change of factor is applied. At 50 percent a speed of 13 becomes 19.5, switching
      // on again multiplies by 1, and switching off divides by 1.5.
      jumpSpeed *= multiplier / currentMultiplier_;
    }
    currentMultiplier_ = multiplier;
  } else {
    jumpSpeed = on ? static_cast<float>(NewJumpSpeed) : kPlainJumpSpeed;
  }
  if (!on && nojump) jumpSpeed = 0;
  SetShown(Boots, on);
  SetShown({UiNo}, !on);
}

void SpringReward::Offer() { moneyManager->TrytoOpenPanelJump(); }

void SpringSpeedReward::Apply(bool on) {
  MyCharacterController->MaxStableMoveSpeed = on ? static_cast<float>(NewSpeed) : kPlainSpeed;
  SetShown(Arms, on);
}

void SpringSpeedReward::Offer() { moneyManager->TrytoOpenPanelSpeed(); }

Ref<course::KoverController> KoverActivate::Carpet() const {
  if (KoverController || !MyCharacterController) return KoverController;
  return MyCharacterController->object().Get<course::KoverController>();
}

bool KoverActivate::SpringActive() const {
  const Ref<course::KoverController> carpet = Carpet();
  // Read from the carpet, not from active_, which stays true when a flight ends without the pad.
  return carpet && carpet->enabled();
}

void KoverActivate::Apply(bool on) {
  const Ref<course::KoverController> carpet = Carpet();
  if (!carpet) return;
  if (on) {
    carpet->Mount();
  } else {
    carpet->EnablePlayerController();
  }
}

void KoverActivate::Offer() { moneyManager->TrytoOpenPanelKovrik(); }

}  // namespace tumble::course_modes
