/*
 * Switches the player between a slow and a full speed and shows the switch on screen. The manager
 * waits for the store and the points, restores the saved mode, and only then accepts changes. A
 * mode change sets the target flag at once, while a routine moves transitionProgress towards 0 or
 * 1 and writes the blended speed to the controller on each step. Mode and progress events carry
 * this to the UI, which sends its button presses back to the manager. The flag and the progress
 * together tell whether a switch is still under way.
 */
#include "collect_steal/speed/speed_toggle.h"

#include "collect_steal/rebirth/rebirth_manager.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/scene_singleton.h"
#include "collect_steal/speed/player_speed_manager.h"
#include "collect_steal/start_up.h"
#include "course/player/walking_controller.h"
#include "platform/core/text.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace tumble::collect_steal {
namespace {

std::string_view ModeName(bool isMaxMode) { return isMaxMode ? "Max" : "Slow"; }

}  // namespace

void SpeedToggleManager::OnCreate() { ClaimInstance(*this, Instance); }

void SpeedToggleManager::OnStart() { StartRoutine(StartUp()); }

Ref<SaveManagerEscape> SpeedToggleManager::Store() const { return SaveManagerEscape::Resolve(saveManager); }

// Without a speed manager both ends of the blend are 10, so the mode makes no difference to the
// walking speed.
float SpeedToggleManager::SlowModeSpeed() const { return speedManager ? speedManager->baseSpeed : 10; }

float SpeedToggleManager::MaxModeSpeed() const { return speedManager ? speedManager->CurrentSpeed() : 10; }

// Blends by progress: with a base speed of 10 and 50 points at 0.1 each, Max is 15, and a progress
// of 0.5 gives 12.5. The points are read on each call, so a purchase in mid-switch moves the end
// of the blend.
float SpeedToggleManager::CurrentAppliedSpeed() const {
  return SlowModeSpeed() + (MaxModeSpeed() - SlowModeSpeed()) * Clamp01(transitionProgress);
}

// Two parabolas that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875, so a switch starts and
// ends gently.
float SpeedToggleManager::EaseInOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2; }

// Mode changes are ignored until isInitialized is set near the end, which can take both waits: up
// to 5 seconds for the store and 2 more while the points read 0, as they do for a player who has
// none.
Routine SpeedToggleManager::StartUp() {
  co_await WaitWhile([] { return !SaveManagerEscape::Instance; }, kStoreWaitSeconds);
  if (!SaveManagerEscape::Instance) {
    Log::Warning("[SpeedToggleManager] SaveManagerEscape.Instance is null after timeout. Using default values.");
  }
  // The speed manager reads its points in its own start.
  co_await WaitWhile([this] { return speedManager && speedManager->currentSpeedPoints == 0; }, kFiguresWaitSeconds);
  if (const Ref<SaveManagerEscape> store = Store()) {
    isMaxMode = store->LoadSpeedMode();
    if (enableLogging) Log::Info("[SpeedToggleManager] Loaded mode: {}", ModeName(isMaxMode));
  } else {
    isMaxMode = true;
  }
  if (speedManager) {
    speedManager->OnSpeedPointsChanged.Subscribe(*this, [this](int) {
      Reapply();
      if (enableLogging && isMaxMode && Settled())
        Log::Info("[SpeedToggleManager] Speed points changed, updated max speed to {}", MaxModeSpeed());
    });
    speedManager->OnSpeedChanged.Subscribe(*this, [this](float) { Reapply(); });
  }
  // The saved mode is put in place without easing, and before the events below, so their listeners
  // read final values.
  transitionProgress = isMaxMode ? 1 : 0;
  ApplyCurrentSpeed();
  isInitialized = true;
  if (enableLogging) {
    Log::Info("[SpeedToggleManager] Initialized: mode={}, slowSpeed={}, maxSpeed={}", ModeName(isMaxMode),
              SlowModeSpeed(), MaxModeSpeed());
  }
  OnModeChanged.Raise(isMaxMode);
  OnTransitionUpdate.Raise(transitionProgress);
}

void SpeedToggleManager::OnDestroy() {
  if (speedManager) {
    speedManager->OnSpeedPointsChanged.Unsubscribe(*this);
    speedManager->OnSpeedChanged.Unsubscribe(*this);
  }
}

// The mode flips as a switch begins, before the progress moves. In between the two disagree, and
// that marks the switch as running.
bool SpeedToggleManager::Settled() const { return isMaxMode ? transitionProgress >= 1 : transitionProgress <= 0; }

void SpeedToggleManager::Reapply() {
  if (!Settled() || !characterController) return;
  if (isMaxMode) return ApplyCurrentSpeed();
  // The label says slow. The jump is left as the rebirth that may just have written it.
  characterController->MaxStableMoveSpeed = SlowModeSpeed();
  if (speedManager) speedManager->SyncAnimationSpeed(SlowModeSpeed());
}

// Without a controller the run animation is not synced either, though the progress and its events
// carry on.
void SpeedToggleManager::ApplyCurrentSpeed() {
  if (!characterController) {
    if (enableLogging) Log::Warning("[SpeedToggleManager] CharacterController is not assigned!");
    return;
  }
  const float speed = CurrentAppliedSpeed();
  characterController->MaxStableMoveSpeed = speed;
  if (speedManager) speedManager->SyncAnimationSpeed(speed);
  if (rebirthManager) {
    // The jump follows the chosen mode at once, not the easing.
    const RebirthManager& rebirth = *rebirthManager;
    // Max also falls back to the slow jump when the rebirth manager has jump points turned off.
    characterController->JumpSpeed =
        isMaxMode && rebirth.enableJumpPoints
            ? rebirth.baseJumpSpeed + rebirth.jumpPerJumpPoint * static_cast<float>(rebirth.jumpPoints)
            : kSlowJumpSpeed;
  }
}

void SpeedToggleManager::ToggleSpeedMode() {
  if (!isInitialized) return;
  // In mid-switch isMaxMode already holds the target, so a second press turns back from the
  // progress reached so far.
  if (isMaxMode) {
    SetSlowMode();
  } else {
    SetMaxMode();
  }
}

void SpeedToggleManager::SetSlowMode() {
  // Does nothing only when Slow is fully reached. A call on the way there starts a new easing from
  // the current progress.
  if (!isInitialized || (!isMaxMode && transitionProgress <= 0)) return;
  isMaxMode = false;
  StartTransition(false);
  SaveMode();
  if (enableLogging) Log::Info("[SpeedToggleManager] Switching to Slow mode");
}

void SpeedToggleManager::SetMaxMode() {
  if (!isInitialized || (isMaxMode && transitionProgress >= 1)) return;
  isMaxMode = true;
  StartTransition(true);
  SaveMode();
  if (enableLogging) Log::Info("[SpeedToggleManager] Switching to Max mode");
}

void SpeedToggleManager::SaveMode() {
  if (const Ref<SaveManagerEscape> store = Store()) store->SaveSpeedMode(isMaxMode);
}

void SpeedToggleManager::StartTransition(bool toMax) {
  // The old routine has to stop first, or two of them would write the progress in turn.
  transition_.Stop();
  transition_ = StartRoutine(Transition(toMax ? 1.0f : 0.0f));
  OnModeChanged.Raise(toMax);
}

// The field is set before the event goes out, because the UI's listener works out its speed text
// from the manager and not from the argument.
void SpeedToggleManager::SetProgress(float progress) {
  transitionProgress = progress;
  ApplyCurrentSpeed();
  OnTransitionUpdate.Raise(progress);
}

Routine SpeedToggleManager::Transition(float target) {
  const float start = transitionProgress;
  // The time shrinks with the distance left: turning back at 0.4 towards 0 takes 0.5 * 0.4 = 0.2
  // seconds. After 0.05 of those the eased share is 0.125 and the progress 0.35.
  const float duration = transitionDuration * std::abs(target - start);
  if (duration <= 0) {
    SetProgress(target);
    co_return;
  }
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += Time::Delta();
    const float eased = Clamp01(EaseInOutQuad(Clamp01(elapsed / duration)));
    SetProgress(start + (target - start) * eased);
    co_await NextFrame();
  }
  // Lands on exactly 0 or 1, which Settled relies on; the blend above may miss it by a rounding
  // error.
  SetProgress(target);
  transition_ = {};
  if (enableLogging) {
    Log::Info("[SpeedToggleManager] Transition complete: {} mode, speed={}", ModeName(target >= 1),
              CurrentAppliedSpeed());
  }
}

// Stops a running switch first, since its next step would overwrite the progress set here. Unlike
// the eased setters it saves and raises the events even when the mode stays the same.
void SpeedToggleManager::SetModeInstant(bool maxMode) {
  if (!isInitialized) return;
  transition_.Stop();
  isMaxMode = maxMode;
  transitionProgress = maxMode ? 1 : 0;
  ApplyCurrentSpeed();
  SaveMode();
  OnModeChanged.Raise(isMaxMode);
  OnTransitionUpdate.Raise(transitionProgress);
  if (enableLogging) Log::Info("[SpeedToggleManager] Instant set to {} mode", ModeName(isMaxMode));
}

void SpeedToggleUI::OnStart() {
  if (!toggleManager) toggleManager = SpeedToggleManager::Instance;
  if (toggleButton) toggleButton->onClick.Subscribe(*this, &SpeedToggleUI::OnToggleClicked);
  if (!toggleManager) {
    Log::Warning("[SpeedToggleUI] SpeedToggleManager not found!");
    return;
  }
  Subscribe();
  // The manager may still be waiting for its store at this point, in which case its defaults are
  // shown until its start raises both events.
  CallAfter(0.1f, &SpeedToggleUI::InitializeUI);
}

void SpeedToggleUI::OnDestroy() {
  Unsubscribe();
  if (toggleButton) toggleButton->onClick.Unsubscribe(*this);
}

void SpeedToggleUI::Subscribe() {
  toggleManager->OnModeChanged.Subscribe(*this, [this](bool isMaxMode) {
    ShowMode(isMaxMode);
    if (enableLogging) Log::Info("[SpeedToggleUI] Mode changed to: {}", ModeName(isMaxMode));
  });
  toggleManager->OnTransitionUpdate.Subscribe(*this, [this](float progress) {
    ShowProgress(progress);
    if (enableLogging) Log::Info("[SpeedToggleUI] Transition progress: {}", FixedText(progress, 2));
  });
}

void SpeedToggleUI::Unsubscribe() {
  if (!toggleManager) return;
  toggleManager->OnModeChanged.Unsubscribe(*this);
  toggleManager->OnTransitionUpdate.Unsubscribe(*this);
}

void SpeedToggleUI::SetToggleManager(Ref<SpeedToggleManager> manager) {
  // Must come before the new manager is stored, or the old one would go on driving this UI.
  Unsubscribe();
  toggleManager = manager;
  if (!toggleManager) return;
  Subscribe();
  InitializeUI();
}

void SpeedToggleUI::InitializeUI() {
  if (!toggleManager) return;
  UpdateUI(toggleManager->IsMaxMode(), toggleManager->TransitionProgress());
  if (enableLogging) {
    Log::Info("[SpeedToggleUI] Initialized: mode={}, progress={}", ModeName(toggleManager->IsMaxMode()),
              toggleManager->TransitionProgress());
  }
}

void SpeedToggleUI::OnToggleClicked() {
  if (toggleManager) toggleManager->ToggleSpeedMode();
  if (enableLogging) Log::Info("[SpeedToggleUI] Toggle button clicked");
}

void SpeedToggleUI::UpdateUI(bool isMaxMode, float progress) {
  if (modeText) modeText->SetText(isMaxMode ? maxModeLabel : slowModeLabel);
  ShowProgress(progress);
}

void SpeedToggleUI::ShowMode(bool isMaxMode) {
  if (modeText) modeText->SetText(isMaxMode ? maxModeLabel : slowModeLabel);
  if (slow) slow->SetActive(!isMaxMode);
  if (max) max->SetActive(isMaxMode);
}

void SpeedToggleUI::ShowProgress(float progress) {
  if (progressSlider) progressSlider->SetValue(progress);
  if (sliderFillImage) {
    const float t = Clamp01(progress);
    sliderFillImage->SetColor(Lerp(slowModeColor, maxModeColor, t));
  }
  if (speedText && toggleManager) speedText->SetText(FixedText(toggleManager->CurrentAppliedSpeed(), 1));
}

}  // namespace tumble::collect_steal
