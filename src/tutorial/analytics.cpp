/*
 * Holds two independent examples: one formats each report of a tutorial run as a log line, the
 * other ties a scene's buttons and game events to a tutorial runner. In the second, `OnStart`
 * subscribes to whichever of the runner and skip button are set, and later calls travel the other
 * way, from the game to the runner. Some of them go to the `tutorialManager` field and some
 * through the static `TutorialHelper`.
 */
#include "tutorial/analytics.h"

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/ui/controls/button.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_objects.h"

namespace tumble::tutorial {

void TutorialAnalyticsExample::OnTutorialStarted(const std::string& tutorialID) {
  Log::Info("[Analytics] Tutorial Started: {}", tutorialID);
}

void TutorialAnalyticsExample::OnTutorialCompleted(const std::string& tutorialID, float totalTime) {
  // The time is cut to one decimal, so 12.34 reads as "12.3s".
  Log::Info("[Analytics] Tutorial Completed: {}, Time: {}s", tutorialID, FixedText(totalTime, 1));
}

void TutorialAnalyticsExample::OnTutorialSkipped(const std::string& tutorialID, int lastStepIndex) {
  Log::Info("[Analytics] Tutorial Skipped: {}, Last Step: {}", tutorialID, lastStepIndex);
}

void TutorialAnalyticsExample::OnStepStarted(const std::string& tutorialID, int stepIndex,
                                             const std::string& stepName) {
  Log::Info("[Analytics] Step Started: {} - Step {}: {}", tutorialID, stepIndex, stepName);
}

void TutorialAnalyticsExample::OnStepCompleted(const std::string& tutorialID, int stepIndex,
                                               const std::string& stepName, float stepTime) {
  Log::Info("[Analytics] Step Completed: {} - Step {}: {}, Time: {}s", tutorialID, stepIndex, stepName,
            FixedText(stepTime, 1));
}

void TutorialExample::OnStart() {
  // Both references are optional, so each is tested on its own; a skip button is still connected
  // when there is no runner, and its clicks then do nothing.
  if (tutorialManager) {
    tutorialManager->onTutorialStart.Subscribe(*this, &TutorialExample::OnTutorialStarted);
    tutorialManager->onTutorialComplete.Subscribe(*this, &TutorialExample::OnTutorialCompleted);
    tutorialManager->onStepChanged.Subscribe(*this, &TutorialExample::OnStepChanged);
  }
  if (skipButton) skipButton->onClick.Subscribe(*this, &TutorialExample::OnSkipButtonClicked);
}

void TutorialExample::OnSkipButtonClicked() {
  // A click outside a run is ignored here, whereas `SkipTutorial` below forwards the call whenever
  // there is a runner.
  if (tutorialManager && tutorialManager->IsRunning()) tutorialManager->SkipTutorial();
}

void TutorialExample::OnItemPickedUp() {
  // Asks the helper rather than the field, so it does not depend on `tutorialManager` being set.
  if (TutorialHelper::IsRunning()) TutorialHelper::CompleteStep();
}

void TutorialExample::OnPlaneBuilt() {
  // Completes the step on this component's own runner, and only during a run.
  if (tutorialManager && tutorialManager->IsRunning()) tutorialManager->CompleteStepManually();
}

// Leaves out the running check that `OnItemPickedUp` makes and passes the call straight on.
void TutorialExample::OnGoalReached() { TutorialHelper::CompleteStep(); }

void TutorialExample::StartTutorial() {
  if (tutorialManager) tutorialManager->StartTutorial();
}

void TutorialExample::RestartTutorial() {
  if (tutorialManager) tutorialManager->RestartTutorial();
}

void TutorialExample::SkipTutorial() {
  if (tutorialManager) tutorialManager->SkipTutorial();
}

}  // namespace tumble::tutorial
