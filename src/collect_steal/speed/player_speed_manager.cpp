/*
 * Keeps the player's speed points and purchase count, turns the points into a movement speed and
 * hands that speed to the character controller and the run animations. Start-up waits for the save
 * store, loads both numbers, applies the speed and raises the change events before it lets
 * anything be saved. Buying and spending change the points, apply the speed, tell the listeners
 * and then save. Prices grow with the number of purchases and not with the points, so a rebirth
 * can lower prices while the points stay.
 */
#include "collect_steal/speed/player_speed_manager.h"

#include <cmath>

#include "collect_steal/coins.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/scene_singleton.h"
#include "collect_steal/start_up.h"
#include "course/player/walking_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/text.h"
#include "shell/wallet/money_manager.h"

namespace tumble::collect_steal {

void PlayerSpeedManager::OnCreate() { ClaimInstance(*this, Instance); }

void PlayerSpeedManager::OnStart() { StartRoutine(StartUp()); }

// Resolved anew on each call, so a store that appears after this object is still found.
Ref<SaveManagerEscape> PlayerSpeedManager::Store() const { return SaveManagerEscape::Resolve(saveManager); }

// The wait ends after kStoreWaitSeconds even without a store; LoadState then sets both numbers to
// 0, and the speed and events still go out.
Routine PlayerSpeedManager::StartUp() {
  co_await WaitWhile([this] { return !Store(); }, kStoreWaitSeconds);
  if (!Store()) Log::Warning("[PlayerSpeedManager] SaveManagerEscape is null after timeout. Using default values.");
  LoadState();
  ApplySpeed();
  RaiseChanges();
  // Comes after LoadState because it opens SaveState, which does nothing before this point.
  isInitialized = true;
  if (enableLogging) {
    Log::Info("[PlayerSpeedManager] Initialized with {} speed points, speed: {}", currentSpeedPoints, CurrentSpeed());
  }
}

void PlayerSpeedManager::LoadState() {
  const Ref<SaveManagerEscape> store = Store();
  if (!store) {
    Log::Warning("[PlayerSpeedManager] SaveManagerEscape is null, cannot load state!");
    currentSpeedPoints = totalPurchases = 0;
    return;
  }
  currentSpeedPoints = store->LoadPlayerSpeed();
  totalPurchases = store->LoadSpeedPurchases();
  if (enableLogging) {
    Log::Info("[PlayerSpeedManager] Loaded: {} speed points, {} purchases", currentSpeedPoints, totalPurchases);
  }
}

void PlayerSpeedManager::SaveState() {
  // Until the stored points are read, the defaults would overwrite them.
  if (!isInitialized) return;
  if (const Ref<SaveManagerEscape> store = Store()) {
    store->SavePlayerSpeed(currentSpeedPoints);
    store->SaveSpeedPurchases(totalPurchases);
  }
}

void PlayerSpeedManager::OnPause(bool paused) {
  if (paused) SaveState();
}

void PlayerSpeedManager::OnFocus(bool focused) {
  if (!focused) SaveState();
}

void PlayerSpeedManager::OnDestroy() {
  SaveState();
  ResetAnimators();
}

// Without a controller this returns before the animators are touched too, so legs and movement
// never disagree; SetCharacterController calls it again once there is one.
void PlayerSpeedManager::ApplySpeed() {
  if (!characterController) {
    if (enableLogging) Log::Warning("[PlayerSpeedManager] CharacterController is not assigned!");
    return;
  }
  characterController->MaxStableMoveSpeed = CurrentSpeed();
  SyncAnimationSpeed(CurrentSpeed());
  if (enableLogging) Log::Info("[PlayerSpeedManager] Applied speed {} to CharacterController", CurrentSpeed());
}

// Callers apply the speed first, so a listener finds the controller already updated.
void PlayerSpeedManager::RaiseChanges() {
  OnSpeedPointsChanged.Raise(currentSpeedPoints);
  OnSpeedChanged.Raise(CurrentSpeed());
}

float PlayerSpeedManager::GetPriceForPoints(int points) const {
  if (points <= 0) return 0;
  // Linear in the points, exponential in earlier purchases: with a base price of 10, a multiplier
  // of 1.5 and two purchases made, 5 points cost 10 * 5 * 2.25 = 112.5.
  return basePricePerPoint * static_cast<float>(points) * std::pow(priceMultiplier, static_cast<float>(totalPurchases));
}

// Shared by the real change and the preview, so both stop at the same cap: 99,995 points plus 10
// give 100,000. The saturated sum keeps a huge argument from overflowing before the cap is
// applied.
int PlayerSpeedManager::PointsAfter(int points) const {
  return std::min(SaturatedSum(currentSpeedPoints, points), SaveManagerEscape::kMostSpeedPoints);
}

float PlayerSpeedManager::GetSpeedAfterPurchase(int points) const {
  return baseSpeed + speedPerPoint * static_cast<float>(PointsAfter(points));
}

bool PlayerSpeedManager::TryPurchaseSpeed(int points) {
  if (points <= 0) {
    if (enableLogging) Log::Warning("[PlayerSpeedManager] Cannot purchase 0 or negative speed points");
    return false;
  }
  if (!moneyManager) {
    Log::Error("[PlayerSpeedManager] MoneyManager is not assigned!");
    return false;
  }
  const float price = GetPriceForPoints(points);
  // Empty when the price has no whole-coin amount to charge, which refuses the purchase just as a
  // short balance does.
  const std::optional<int> coins = PriceInCoins(price);
  if (!CanPay(price, moneyManager->Bucks) || !coins) {
    if (enableLogging)
      Log::Info("[PlayerSpeedManager] Not enough money. Need: {}, Have: {}", price, moneyManager->Bucks);
    return false;
  }
  // Nothing has changed before this line, so each refusal above leaves wallet, points and counter
  // as they were.
  moneyManager->RemoveCurrency(*coins);
  AddSpeedPoints(points);
  // One step per purchase, whatever its size: buying 10 points at once raises later prices as much
  // as buying 1.
  totalPurchases = SaturatedSum(totalPurchases, 1);
  SaveState();
  if (enableLogging) {
    Log::Info("[PlayerSpeedManager] Purchased {} speed points for {}. Total: {}, Speed: {}", points, price,
              currentSpeedPoints, CurrentSpeed());
  }
  return true;
}

// Touches neither the wallet nor the purchase counter, so the next coin price stays the same.
bool PlayerSpeedManager::PurchaseSpeedIAP(int points) {
  if (points <= 0) {
    if (enableLogging) Log::Warning("[PlayerSpeedManager] Cannot purchase 0 or negative speed points via IAP");
    return false;
  }
  AddSpeedPoints(points);
  SaveState();
  if (enableLogging) {
    Log::Info("[PlayerSpeedManager] IAP: Added {} speed points (free). Total: {}, Speed: {}", points,
              currentSpeedPoints, CurrentSpeed());
  }
  return true;
}

// Does not save; both purchase methods do that afterwards, the coin one after raising its counter
// so that the two numbers are stored together.
void PlayerSpeedManager::AddSpeedPoints(int points) {
  if (points <= 0) return;
  currentSpeedPoints = PointsAfter(points);
  ApplySpeed();
  RaiseChanges();
}

// Spending slows the player down but leaves the purchase counter alone, so prices do not fall.
// Spending the exact balance is allowed and leaves 0.
bool PlayerSpeedManager::SpendSpeedPoints(int points) {
  if (points <= 0) {
    if (enableLogging) Log::Warning("[PlayerSpeedManager] Cannot spend 0 or negative speed points");
    return false;
  }
  if (currentSpeedPoints < points) {
    if (enableLogging) {
      Log::Info("[PlayerSpeedManager] Not enough speed points. Need: {}, Have: {}", points, currentSpeedPoints);
    }
    return false;
  }
  currentSpeedPoints -= points;
  ApplySpeed();
  RaiseChanges();
  SaveState();
  if (enableLogging) Log::Info("[PlayerSpeedManager] Spent {} speed points. Remaining: {}", points, currentSpeedPoints);
  return true;
}

void PlayerSpeedManager::ResetForRebirth(bool keepPoints) {
  totalPurchases = 0;
  if (!keepPoints) {
    currentSpeedPoints = 0;
    ApplySpeed();
  }
  // Raised once the counter is reset, so that whoever shows prices shows the new ones.
  if (!keepPoints) RaiseChanges();
  // Raised even when the points are kept, since the counter alone changes the prices: its power
  // becomes 1, leaving base price times points.
  OnPricesChanged.Raise();
  SaveState();
  if (enableLogging) {
    Log::Info("[PlayerSpeedManager] Reset for rebirth. Keep points: {}, Speed points: {}", FlagText(keepPoints),
              currentSpeedPoints);
  }
}

void PlayerSpeedManager::ResetPurchaseCounter() {
  totalPurchases = 0;
  OnPricesChanged.Raise();
  SaveState();
  if (enableLogging) Log::Info("[PlayerSpeedManager] Purchase counter reset");
}

void PlayerSpeedManager::SetCharacterController(Ref<course::MyCharacterController> controller) {
  characterController = controller;
  ApplySpeed();
}

// Counts only live references, as an animator may be destroyed while its entry stays in the list.
int PlayerSpeedManager::SyncedAnimators() const {
  return static_cast<int>(std::ranges::count_if(animators, [](const Ref<Animator>& each) { return bool(each); }));
}

void PlayerSpeedManager::SyncAnimationSpeed(float actualSpeed) {
  if (animators.empty()) return;
  if (runAnimationSpeedParam.empty()) {
    if (enableLogging) {
      Log::Warning("[PlayerSpeedManager] runAnimationSpeedParam is not set. Cannot sync run animation speed.");
    }
    return;
  }
  // A base speed of 0 or less counts as ratio 1, which avoids dividing by zero.
  const float ratio = baseSpeed > 0 ? actualSpeed / baseSpeed : 1;
  // With a base speed of 10, an actual speed of 25, a multiplier of 1 and limits of 0.5 and 2, the
  // ratio 2.5 is cut to 2.
  const float value = Clamp(animationSpeedMultiplier * ratio, minAnimationSpeed, maxAnimationSpeed);
  currentAnimationSpeed = value;
  for (const Ref<Animator>& animator : animators) {
    if (animator) animator->SetFloat(runAnimationSpeedParam, value);
  }
  const int synced = SyncedAnimators();
  // Only the logging below is skipped; the value is already stored and sent.
  if (synced == 0) return;
  // The detailed report replaces the short line and appears even when enableLogging is off.
  if (enableAnimationSpeedDebug) {
    Log::Info("[PlayerSpeedManager] Animation Speed Debug:\n{}", GetAnimationSpeedInfo());
  } else if (enableLogging) {
    Log::Info(
        "[PlayerSpeedManager] Synced run animation speed: {} to {} animator(s) (ActualSpeed: {}, BaseSpeed: {}, Param: "
        "{})",
        FixedText(value, 3), synced, actualSpeed, baseSpeed, runAnimationSpeedParam);
  }
}

// Works the figures out again from the current speed to show each intermediate step, so its
// formula must stay in line with SyncAnimationSpeed.
std::string PlayerSpeedManager::GetAnimationSpeedInfo() const {
  const float speed = CurrentSpeed();
  const float ratio = baseSpeed > 0 ? speed / baseSpeed : 1;
  const float weighted = animationSpeedMultiplier * ratio;
  return fmt::format(
      "Animation Speed Info:\n  Current Movement Speed: {}\n  Base Speed: {}\n  Normalized Speed: {}\n  After "
      "Multiplier ({}): {}\n  Final Speed (clamped): {}\n  Min/Max Limits: {} / {}\n  Synced Animators: {}",
      FixedText(speed, 2), FixedText(baseSpeed, 2), FixedText(ratio, 3), animationSpeedMultiplier,
      FixedText(weighted, 3), FixedText(Clamp(weighted, minAnimationSpeed, maxAnimationSpeed), 3),
      FixedText(minAnimationSpeed, 2), FixedText(maxAnimationSpeed, 2), SyncedAnimators());
}

// Called on destruction, so animators that outlive this manager do not keep the last scaled speed.
void PlayerSpeedManager::ResetAnimators() {
  for (const Ref<Animator>& animator : animators) {
    if (animator) animator->SetFloat(runAnimationSpeedParam, defaultRunAnimationSpeed);
  }
}

}  // namespace tumble::collect_steal
