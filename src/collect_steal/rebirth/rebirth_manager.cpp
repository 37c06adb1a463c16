/*
 * Trades speed points for a lasting income multiplier and shows the trade on a shop panel. The
 * manager waits for the store, loads its figures and announces them. A press on the panel goes
 * through TryRebirth to PerformRebirth, which changes the figures, saves them and raises the
 * events that redraw the panel. The panel keeps no figures of its own: Refresh reads the manager
 * afresh, so a change there shows once OnRebirthDataChanged is raised. Slots read the multiplier
 * from the store, so saving has to come before the global event.
 */
#include "collect_steal/rebirth/rebirth_manager.h"

#include "collect_steal/on_press.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/scene_singleton.h"
#include "collect_steal/speed/player_speed_manager.h"
#include "collect_steal/start_up.h"
#include "course/player/walking_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/text.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"

namespace tumble::collect_steal {
std::string RebirthManager::MultiplierText(float multiplier, char letter) {
  // One decimal is kept even for whole numbers: 1 with 'x' goes from "1.0" to "1,0" and ends as
  // "1,0x".
  return ReplaceAll(FixedText(multiplier, 1), ".", ",") + letter;
}

void RebirthManager::OnCreate() { ClaimInstance(*this, Instance); }

void RebirthManager::OnStart() { StartRoutine(StartUp()); }

Ref<SaveManagerEscape> RebirthManager::Store() const { return SaveManagerEscape::Resolve(saveManager); }

int RebirthManager::CurrentSpeed() const { return speedManager ? speedManager->currentSpeedPoints : 0; }

float RebirthManager::RebirthProgress() const {
  // The need is 0 until LoadState has run, and must not become a divisor. Otherwise 18 points of
  // 50 give 0.36, and points beyond the need stop at 1.
  if (requiredSpeedForRebirth < 1) return 0;
  return Clamp01(static_cast<float>(CurrentSpeed()) / static_cast<float>(requiredSpeedForRebirth));
}

float RebirthManager::CurrentJumpSpeed() const {
  // With the default figures, 4 jump points give 13 + 1 * 4 = 17.
  return enableJumpPoints ? baseJumpSpeed + jumpPerJumpPoint * static_cast<float>(jumpPoints) : 13;
}

Routine RebirthManager::StartUp() {
  // If the wait ends without a store, LoadState falls back to the figures of a fresh start.
  co_await WaitWhile([this] { return !Store(); }, kStoreWaitSeconds);
  LoadState();
  isInitialized = true;
  // Speed points move the progress bar and decide whether the premium button can be pressed, so
  // their changes are passed on as changes of the rebirth data.
  if (speedManager) speedManager->OnSpeedPointsChanged.Subscribe(*this, [this](int) { OnRebirthDataChanged.Raise(); });
  ShowTexts();
  OnRebirthDataChanged.Raise();
  if (enableLogging) {
    Log::Info("[RebirthManager] Initialized: count={}, multiplier={}, requiredSpeed={}", rebirthCount,
              currentMultiplier, requiredSpeedForRebirth);
  }
}

void RebirthManager::LoadState() {
  if (const Ref<SaveManagerEscape> store = Store()) {
    currentMultiplier = store->LoadRebirthMultiplier();
    rebirthCount = store->LoadRebirthCount();
    requiredSpeedForRebirth = store->LoadRequiredSpeedForRebirth();
    if (enableJumpPoints) jumpPoints = store->LoadJumpPoints();
    // A need that was never saved reads as 0, so 0 stands for a first run and becomes
    // `initialRequiredSpeed`.
    if (requiredSpeedForRebirth <= 0) requiredSpeedForRebirth = initialRequiredSpeed;
    if (currentMultiplier <= 0) currentMultiplier = 1;
  } else {
    rebirthCount = 0;
    currentMultiplier = 1;
    requiredSpeedForRebirth = initialRequiredSpeed;
    if (enableJumpPoints) jumpPoints = 0;
  }
  ShowTexts();
  // The store keeps the points, not the speed made from them, so the controller has to be given
  // its speed again after each load.
  if (enableJumpPoints) ApplyJumpSpeed();
}

void RebirthManager::SaveState() {
  const Ref<SaveManagerEscape> store = Store();
  // Without a store a rebirth still counts, but only until the game closes.
  if (!store) return;
  store->SaveRebirthMultiplier(currentMultiplier);
  store->SaveRebirthCount(rebirthCount);
  store->SaveRequiredSpeedForRebirth(requiredSpeedForRebirth);
  if (enableJumpPoints) store->SaveJumpPoints(jumpPoints);
}

void RebirthManager::ShowTexts() {
  if (multiplier3DText) multiplier3DText->SetText(MultiplierText(currentMultiplier, 'X'));
  if (enableJumpPoints && jumpPointsText) jumpPointsText->SetText(std::to_string(jumpPoints));
}

void RebirthManager::ApplyJumpSpeed() {
  if (enableJumpPoints && characterController) characterController->JumpSpeed = CurrentJumpSpeed();
}

bool RebirthManager::TryStandardRebirth() { return TryRebirth(false); }

bool RebirthManager::TryPremiumRebirth() { return TryRebirth(true); }

bool RebirthManager::TryRebirth(bool premium) {
  const int points = CurrentSpeed();
  // Reaching the need exactly is enough: 40 points pass a need of 40.
  if (points >= requiredSpeedForRebirth) {
    PerformRebirth(premium);
    return true;
  }
  if (enableLogging) {
    Log::Info("[RebirthManager] Cannot {}rebirth: current speed {} < required {}", premium ? "premium " : "", points,
              requiredSpeedForRebirth);
  }
  return false;
}

void RebirthManager::PerformRebirth(bool keepSpeed) {
  // Both forms start the prices again, and the speed manager tells the board once the counter is reset.
  if (speedManager) speedManager->ResetForRebirth(keepSpeed);
  // With the default figures the first rebirth takes the multiplier from 1 to 1.5 and the need
  // from 40 to 50, the second to 2.25 and 60.
  currentMultiplier = NextMultiplier();
  rebirthCount = NextRebirthCount();
  if (enableJumpPoints) {
    jumpPoints = std::min(SaturatedSum(jumpPoints, jumpPointsPerRebirth), SaveManagerEscape::kMostJumpPoints);
    ApplyJumpSpeed();
  }
  // The cap is the highest need that the store hands back when loading, so a later run does not
  // read a smaller one.
  requiredSpeedForRebirth =
      std::min(SaturatedSum(requiredSpeedForRebirth, requiredSpeedIncrement), SaveManagerEscape::kMostSpeedPoints);
  // Saved before the events go out, because listeners that read the multiplier from the store
  // would otherwise still find the old one.
  SaveState();
  ShowTexts();
  OnRebirthCompleted.Raise();
  OnRebirthDataChanged.Raise();
  OnGlobalRebirthCompleted().Raise();
  if (enableLogging) {
    Log::Info("[RebirthManager] Rebirth completed! Count: {}, Multiplier: {}, KeepSpeed: {}, AllSpeedPointsSpent: {}",
              rebirthCount, currentMultiplier, FlagText(keepSpeed), FlagText(!keepSpeed));
  }
}

void RebirthShopUI::OnCreate() {
  if (!audioSource) audioSource = object().Add<AudioSource>();
}

void RebirthShopUI::OnStart() {
  // Handlers already on a button are dropped first, so that one press cannot ask for two rebirths.
  ReplaceOnPress(openPanelButton, this, [this] { OpenPanel(); });
  ReplaceOnPress(closePanelButton, this, [this] { ClosePanel(); });
  ReplaceOnPress(standardRebirthButton, this, [this] { OnStandardClicked(); });
  ReplaceOnPress(premiumRebirthButton, this, [this] { OnPremiumClicked(); });
  if (premiumButtonText) premiumButtonText->SetText("FREE");
  if (rebirthManager) {
    rebirthManager->OnRebirthDataChanged.Subscribe(*this, &RebirthShopUI::Refresh);
    rebirthManager->OnRebirthCompleted.Subscribe(*this, [this] {
      if (enableLogging) Log::Info("[RebirthShopUI] Rebirth completed - UI updated");
    });
  }
  if (shopPanel) shopPanel->SetActive(false);
  StartRoutine(FirstRefresh());
}

Routine RebirthShopUI::FirstRefresh() {
  co_await NextFrame();
  co_await WaitWhile([this] { return rebirthManager && rebirthManager->currentMultiplier == 0; }, kFiguresWaitSeconds);
  // The manager may still be waiting for its store here and show its starting values; the event at
  // the end of its StartUp then redraws the panel.
  Refresh();
}

void RebirthShopUI::OpenPanel() {
  if (shopPanel) shopPanel->SetActive(true);
  Refresh();
}

void RebirthShopUI::ClosePanel() {
  if (shopPanel) shopPanel->SetActive(false);
}

void RebirthShopUI::TogglePanel() {
  if (shopPanel && shopPanel->activeSelf()) {
    ClosePanel();
  } else {
    OpenPanel();
  }
}

void RebirthShopUI::Refresh() {
  if (!rebirthManager) return;
  const RebirthManager& manager = *rebirthManager;
  if (currentMultiplierText)
    currentMultiplierText->SetText(RebirthManager::MultiplierText(manager.currentMultiplier, 'x'));
  if (nextMultiplierText) nextMultiplierText->SetText(RebirthManager::MultiplierText(manager.NextMultiplier(), 'x'));
  if (currentRebirthCountText) currentRebirthCountText->SetText(std::to_string(manager.rebirthCount));
  if (nextRebirthCountText) nextRebirthCountText->SetText(std::to_string(manager.NextRebirthCount()));
  if (speedProgressSlider) speedProgressSlider->SetValue(manager.RebirthProgress());
  if (speedProgressText) {
    speedProgressText->SetText(fmt::format("{}/{}", manager.CurrentSpeed(), manager.requiredSpeedForRebirth));
  }
  // The standard button stays pressable when speed is short, because pressing it then opens
  // `SpeedPanelADD`.
  if (premiumRebirthButton) premiumRebirthButton->SetInteractable(manager.CanRebirth());
}

void RebirthShopUI::Play(const Ref<AudioClip>& clip) {
  if (clip && audioSource) audioSource->PlayOnce(clip);
}

void RebirthShopUI::OnStandardClicked() {
  if (!rebirthManager) return;
  if (!rebirthManager->CanRebirth()) {
    if (SpeedPanelADD) SpeedPanelADD->SetActive(true);
    // Leaves before Answer, so the panel that opens takes the place of the error sound.
    return;
  }
  Answer(rebirthManager->TryStandardRebirth(), "Standard rebirth successful!",
         "Standard rebirth failed - not enough speed");
}

void RebirthShopUI::OnPremiumClicked() {
  if (!rebirthManager) return;
  Answer(rebirthManager->TryPremiumRebirth(), "Premium rebirth successful! (FREE)",
         "Premium rebirth failed - not enough speed");
}

void RebirthShopUI::Answer(bool reborn, std::string_view success, std::string_view failure) {
  Play(reborn ? rebirthSound : errorSound);
  if (enableLogging) Log::Info("[RebirthShopUI] {}", reborn ? success : failure);
  // A failed try raises no event, so the panel is redrawn here; after a success this repeats what
  // OnRebirthDataChanged has already done.
  Refresh();
}

}  // namespace tumble::collect_steal
