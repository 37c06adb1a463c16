/*
 * Decides which hand a character shows and whether it is armed. SwichHand swaps the hand objects
 * on the active skin and finds the matching controller; EnableHand and DisableHand build on it to
 * arm and disarm. Rents, the player's cooldown and the bot's habit of putting its hand away are
 * routines whose progress lives in fields, so that OnEnable can resume them after a deactivation.
 * OnStart must have filled Meshes and HandsArrays before any of this works.
 */
#include "course_modes/slap/slap_hands.h"

#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/core/text.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "shell/sound.h"

namespace tumble::course_modes {
namespace {

constexpr float kStandardHandCooldown = 15;  // Seconds: the free hand pays the most.
constexpr float kAfterPuttingAway = 1;       // Seconds that a bot waits before it thinks of its hand again.
constexpr float kBetweenThoughts = 2;

void SetShown(const Ref<Object>& optional, bool shown) {
  if (optional) optional->SetActive(shown);
}

void SetText(const Ref<Label>& optional, std::string_view text) {
  if (optional) optional->SetText(text);
}

// Guards the index into handset, which has slots 0 to 2.
bool IsHandType(int index) { return index >= kStandardHand && index <= kClub; }

}  // namespace

void SlapHandManager::OnStart() {
  if (!Require(MeshesParent, "MeshesParent")) return;
  Meshes = MeshesParent->Children();
  HandsArrays.clear();
  // A skin without a HandsMassive still takes a slot, so both lists share one index.
  for (const auto& skin : Meshes) HandsArrays.push_back(skin->Get<HandsMassive>());
  curBotIndex = FirstActiveSkin();
  SetAnimation();

  ForEachShownHand([this](Object& hand) {
    if (IsPlayer) {
      playerHandController = hand.Get<SlapHandController>();
    } else {
      botHandController = hand.Get<BotSlapHandController>();
    }
  });
  if (IsPlayer) {
    // For the player this overrides whatever was set on the component; for a bot the set value
    // counts.
    DisableOnStart = !IsSlapToer;
    SetUiShown(IsSlapToer);
  } else if (DisableOnStart) {
    DisableHand();
  }

  if (IsPlayer && Screen::IsMobile() && toggleHandButton) {
    // Drops earlier listeners, so that one press toggles only once.
    toggleHandButton->onClick.Clear();
    toggleHandButton->onClick.Subscribe(*this, &SlapHandManager::ToggleHand);
  }
  SetSlapLayerWeight(0);
  started_ = true;
  if (!IsPlayer) handOff_ = StartRoutine(PutHandAway());
}

void SlapHandManager::OnEnable() {
  // Until OnStart has run there are no skins to show a hand on.
  if (!started_) return;
  // Deactivating the character ends every routine: a ride must neither stop a rent nor freeze a cooldown.
  if (isHandEnabled) EnableHand();
  // The running check matters: two routines counting down one rentLeft_ would use it up twice as
  // fast.
  if (rentLeft_ > 0 && !rent_.IsRunning()) rent_ = StartRoutine(CountRent());
  if (isPlayerOnCooldown_ && !cooldown_.IsRunning()) cooldown_ = StartRoutine(CountCoolDown());
  if (!IsPlayer && !handOff_.IsRunning()) handOff_ = StartRoutine(PutHandAway());
}

void SlapHandManager::OnDestroy() {
  if (toggleHandButton) toggleHandButton->onClick.Unsubscribe(*this);
}

int SlapHandManager::FirstActiveSkin() const {
  for (int skin = 0; skin < std::ssize(Meshes); ++skin) {
    if (Meshes[skin] && Meshes[skin]->IsActive()) return skin;
  }
  // Also the answer when no skin is active or there are none, so callers check the lists
  // themselves.
  return 0;
}

void SlapHandManager::ForEachShownHand(const std::function<void(Object&)>& visit) const {
  for (int skin = 0; skin < std::ssize(HandsArrays); ++skin) {
    if (!HandsArrays[skin] || !Meshes[skin]->IsActive()) continue;
    for (const auto& hand : HandsArrays[skin]->handset) {
      if (hand && hand->IsActive()) visit(*hand);
    }
  }
}

void SlapHandManager::SwichHand(int index) {
  // Choosing a hand also unlocks ToggleHand.
  DisableOnStart = false;
  curBotIndex = FirstActiveSkin();
  SetAnimation();
  // EnableHand comes through here too, so the time set on the component lasts only until a hand is
  // first chosen or armed.
  playerCooldownTime = index == kStandardHand ? kStandardHandCooldown : 0;
  curHandIndex = index;
  if (curBotIndex >= std::ssize(HandsArrays) || !HandsArrays[curBotIndex] || !IsHandType(index)) return;

  const Ref<Object> shown = HandsArrays[curBotIndex]->handset[index];
  if (!shown) return;
  // The hand already out stays out, or a swing under way would end with it.
  ForEachShownHand([&shown](Object& hand) {
    if (&hand != shown.Get()) hand.SetActive(false);
  });
  // The object is activated before its controller is enabled below, since a player's controller
  // hides its own object when disabled.
  shown->SetActive(true);
  if (IsPlayer) {
    playerHandController = shown->Get<SlapHandController>();
    if (!playerHandController) return;
    playerHandController->SetEnabled(true);
    playerHandController->SetSlapButtonInteractable(!isPlayerOnCooldown_);
  } else {
    botHandController = shown->Get<BotSlapHandController>();
    if (!botHandController) return;
    botHandController->SetEnabled(true);
    botHandController->isOnCooldown = false;
  }
}

void SlapHandManager::EnableHand() {
  if (IsPlayer) SetUiShown(true);
  SetShown(HandUIRamka, true);
  // Shows the hand again on whichever skin is active now, which also renews the controller used
  // below.
  if (IsHandType(curHandIndex)) SwichHand(curHandIndex);
  if (IsPlayer && playerHandController) {
    playerHandController->SetEnabled(true);
    playerHandController->SetSlapButtonInteractable(!isPlayerOnCooldown_);
  } else if (!IsPlayer && botHandController) {
    botHandController->SetEnabled(true);
  }
  SetSlapLayerWeight(1);
  isHandEnabled = true;
}

void SlapHandManager::DisableHand() {
  SetShown(HandUIRamka, false);
  // Hides the hand before its controller is switched off: a bot's hand that is still active in
  // mid-swing turns itself back on in OnDisable.
  ForEachShownHand([](Object& hand) { hand.SetActive(false); });
  if (IsPlayer && playerHandController) {
    playerHandController->SetEnabled(false);
    playerHandController->SetSlapButtonInteractable(false);
  } else if (!IsPlayer && botHandController) {
    botHandController->SetEnabled(false);
  }
  SetSlapLayerWeight(0);
  isHandEnabled = false;
}

void SlapHandManager::ToggleHand() {
  if (DisableOnStart) return;
  if (isHandEnabled) {
    DisableHand();
  } else {
    EnableHand();
  }
}

void SlapHandManager::ActivateHandType1Temporarily() { Rent(kBoughtHand); }

void SlapHandManager::ActivateHandType2Temporarily() { Rent(kClub); }

void SlapHandManager::Rewarded(int id) {
  if (id == 11) ActivateHandType2Temporarily();
  if (id == 3) ActivateHandType1Temporarily();
}

void SlapHandManager::Rent(int type) {
  rent_.Stop();
  rentType_ = type;
  // Renting again starts afresh and does not add up: with 5 seconds left and a duration of 20, it
  // becomes 20, not 25. Both hand types use this duration.
  rentLeft_ = handType1Duration;
  DisableOnStart = false;
  // Arms with the hand held so far; SwichHand then replaces it with the rented one and records
  // that in curHandIndex.
  EnableHand();
  SwichHand(type);
  SetShown(TimerUIReward, true);
  rent_ = StartRoutine(CountRent());
}

Routine SlapHandManager::CountRent() {
  while (rentLeft_ > 0) {
    rentLeft_ -= Time::Delta();
    SetShown(TimerUIReward, true);
    // Rounds up, so 19.2 seconds left reads 20, and 0 appears only once the time is up.
    SetText(timerTextReward, fmt::format(" {}", CeilToInt(rentLeft_)));
    co_await NextFrame();
  }
  EndRent();
}

void SlapHandManager::EndRent() {
  rentLeft_ = 0;
  if (rentType_ == kClub) SwichHand(kStandardHand);
  SetShown(TimerUIReward, false);
  SetText(timerTextReward, "");
  // Must follow the SwichHand above, which clears it. It locks ToggleHand until a hand is chosen
  // again; the tower lifts it at once.
  DisableOnStart = true;
  if (IsSlapToer) {
    DisableOnStart = false;
    SwichHand(kStandardHand);
  } else {
    DisableHand();
    if (IsPlayer) SetUiShown(false);
  }
}

void SlapHandManager::StartPlayerCooldown() {
  if (isPlayerOnCooldown_) return;
  StopCoolDown();
  // By way of SwichHand this sets playerCooldownTime for the current hand before the count begins.
  EnableHand();
  SetShown(TimerUICoolDown, true);
  isPlayerOnCooldown_ = true;
  playerElapsed_ = 0;
  cooldown_ = StartRoutine(CountCoolDown());
}

Routine SlapHandManager::CountCoolDown() {
  // The limit is read anew each frame, so a change of hand counts at once: 3 seconds into the
  // standard hand's 15, taking the club sets 0 and ends the wait.
  while (playerElapsed_ < playerCooldownTime) {
    playerElapsed_ += Time::Delta();
    SetText(playerCooldownText, FixedText(std::max(playerCooldownTime - playerElapsed_, 0.0f), 1));
    co_await NextFrame();
  }
  isPlayerOnCooldown_ = false;
  // With the hand away the button stays off; EnableHand sets it when the hand returns.
  if (isHandEnabled) SetSlapButtonInteractable(true);
  SetShown(TimerUICoolDown, false);
}

void SlapHandManager::StopCoolDown() {
  // Leaves isPlayerOnCooldown_ as it is; ResetPlayerCooldown clears it as well.
  cooldown_.Stop();
  SetShown(TimerUICoolDown, false);
}

void SlapHandManager::ResetPlayerCooldown() {
  StopCoolDown();
  isPlayerOnCooldown_ = false;
  playerElapsed_ = 0;
  SetText(playerCooldownText, "");
  if (isHandEnabled) SetSlapButtonInteractable(true);
}

void SlapHandManager::SetAnimation() {
  if (Meshes.empty()) return;
  const Ref<Object> skin = Meshes[FirstActiveSkin()];
  animator = skin ? skin->Get<Animator>() : nullptr;
  // The bot's swing plays on the animator it was given, which must follow a change of skin.
  if (!IsPlayer && botHandController) botHandController->botAnimator = animator;
}

void SlapHandManager::PlaySound() {
  if (soundManager && audioClip) soundManager->PlaySound(audioClip);
}

void SlapHandManager::SetSlapLayerWeight(float weight) {
  if (animator && animator->graph && slapLayerIndex >= 0) animator->SetLayerWeight(slapLayerIndex, weight);
}

void SlapHandManager::SetSlapButtonInteractable(bool interactable) {
  if (playerHandController) playerHandController->SetSlapButtonInteractable(interactable);
}

void SlapHandManager::SetUiShown(bool shown) {
  SetShown(UI1, shown);
  SetShown(UI2, shown);
}

Routine SlapHandManager::PutHandAway() {
  while (true) {
    // With the default 5 to 10 seconds, a round that puts a hand away takes 8 to 13 seconds: this
    // wait, then 1 and 2 more.
    co_await Seconds(Random::Range(botHandActivationInterval.x, botHandActivationInterval.y));
    if (isHandEnabled) {
      DisableHand();
      co_await Seconds(kAfterPuttingAway);
    }
    // Rolls 0, 1 or 2, so two times in three a hand raised during the pause goes away again.
    if (Random::Int(0, 3) != 0) DisableHand();
    co_await Seconds(kBetweenThoughts);
  }
}

}  // namespace tumble::course_modes
