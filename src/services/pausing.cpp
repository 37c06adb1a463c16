/*
 * Stops and restarts play for three unrelated reasons: a timed countdown, a start or resume panel,
 * and the loss of the front position. The countdown adds up game time frame by frame, then hands
 * over to a routine that freezes play, fades an overlay in and out and starts the count again. The
 * first two go through `SetFrozen`, while the last sets sound and time scale directly.
 */
#include "services/pausing.h"

#include "services/freeze.h"

namespace tumble::services {

void AdTimerController::SuccessPurchased(const std::string& id) {
  if (id != "3") return;
  canshow = 1;
  object().SetActive(false);
  if (noadsui) noadsui->SetActive(false);
}

void AdTimerController::OnCreate() {
  // `SetShown` dereferences both the image and the label, so it may run only when both are
  // assigned.
  if (Require(backgroundImage, "backgroundImage") && Require(countdownText, "countdownText")) SetShown(false);
}

void AdTimerController::OnFrame() {
  if (isShowingAdTimer_) return;
  timeSinceLastAd_ += Time::Delta();
  if (timeSinceLastAd_ >= adInterval) StartRoutine(RunTimer());
}

void AdTimerController::OnDisable() {
  // A routine stopped halfway never reaches its own last lines, so the overlay and the freeze are
  // undone here. The exchange tests and clears the flag in one step, and without a running
  // countdown nothing is unfrozen.
  if (!std::exchange(isShowingAdTimer_, false)) return;
  StopRoutines();
  SetShown(false);
  SetFrozen(false);
}

Routine AdTimerController::RunTimer() {
  constexpr float kFadeSeconds = 0.3f;
  constexpr Look kHidden{0, 0}, kFull{0.7f, 1}, kDimmed{0.7f, 0.8f};

  isShowingAdTimer_ = true;
  SetFrozen(true);
  SetShown(true);
  co_await Fade(kHidden, kFull, kFadeSeconds);
  // Shows 2, then 1, each for half of `countdownDuration`; with the default of 2 that is one
  // second per digit.
  for (int digit = 2; digit > 0; --digit) {
    countdownText->SetText(std::to_string(digit));
    co_await Fade(kFull, kDimmed, countdownDuration / 2);
  }
  co_await Fade(kDimmed, kHidden, kFadeSeconds);
  SetShown(false);
  SetFrozen(false);
  timeSinceLastAd_ = 0;
  isShowingAdTimer_ = false;
}

Routine AdTimerController::Fade(Look from, Look to, float seconds) {
  // Play is frozen during the fade, so it counts unscaled time; scaled time would stand still and
  // the loop would not end.
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
    backgroundImage->SetAlpha(Lerp(from.background, to.background, elapsed / seconds));
    countdownText->SetAlpha(Lerp(from.text, to.text, elapsed / seconds));
    co_await NextFrame();
  }
}

void AdTimerController::SetShown(bool shown) {
  countdownText->SetText("");
  for (Graphic* graphic : std::array<Graphic*, 2>{&*backgroundImage, &*countdownText}) {
    graphic->SetAlpha(0);
    graphic->object().SetActive(shown);
  }
}

void GameStateManager::ResumeGame() {
  if (!std::exchange(isGameStarted_, true)) Log::Info("Game Started: First Resume");
  SetRunning(true);
  Log::Info("Game Resumed: Running, Audio On, Pause UI Hidden");
}

void GameStateManager::OnVisibilityStateChanged(const std::string& state) {
  Log::Info("Visibility state changed: {}", state);
  if (state != "hidden" && state != "visible") return;
  // Either state pauses a running game, so coming back to the tab does not resume play. Only
  // `ResumeGame` does that.
  if (isGameRunning_) {
    SetRunning(false);
    Log::Info("Tab {}: Game Paused, Audio Stopped, Pause UI Shown", state == "hidden" ? "Hidden" : "Visible");
  } else if (state == "visible") {
    Log::Info("Tab Visible: Game Still Paused, Waiting for Resume");
  }
}

void GameStateManager::OnStart() {
  SetRunning(false);
  if (pausePanel) {
    Log::Info("Game Initialized: Paused, Audio Off, Pause UI Shown");
  } else {
    Log::Error("PausePanel is not assigned!");
  }
  if (resumeButton) {
    resumeButton->onClick.Subscribe(*this, &GameStateManager::ResumeGame);
  } else {
    Log::Error("ResumeButton is not assigned!");
  }
}

void GameStateManager::SetRunning(bool running) {
  isGameRunning_ = running;
  SetFrozen(!running);
  if (pausePanel) pausePanel->SetActive(!running);
}

void VK::OnPause(bool paused) {
  Audio::SetPaused(paused);
  Time::SetScale(paused ? 0 : 1);
}

}  // namespace tumble::services
