#pragma once

#include <string>

#include "platform/scene/object.h"

namespace tumble {
class Button;
}

namespace tumble::tutorial {

class TutorialManager;

/// What a tutorial run reports as it goes. Times are seconds of game time.
class ITutorialAnalytics {
 public:
  virtual ~ITutorialAnalytics() = default;
  virtual void OnTutorialStarted(const std::string& tutorialID) = 0;
  virtual void OnTutorialCompleted(const std::string& tutorialID, float totalTime) = 0;
  /// A skipped run reports this alone: no completion, and no completion of the step in hand.
  virtual void OnTutorialSkipped(const std::string& tutorialID, int lastStepIndex) = 0;
  virtual void OnStepStarted(const std::string& tutorialID, int stepIndex, const std::string& stepName) = 0;
  virtual void OnStepCompleted(const std::string& tutorialID, int stepIndex, const std::string& stepName,
                               float stepTime) = 0;
};

/// Writes each report to the log, under "[Analytics]".
class TutorialAnalyticsExample final : public ITutorialAnalytics {
 public:
  void OnTutorialStarted(const std::string& tutorialID) override;
  void OnTutorialCompleted(const std::string& tutorialID, float totalTime) override;
  void OnTutorialSkipped(const std::string& tutorialID, int lastStepIndex) override;
  void OnStepStarted(const std::string& tutorialID, int stepIndex, const std::string& stepName) override;
  void OnStepCompleted(const std::string& tutorialID, int stepIndex, const std::string& stepName,
                       float stepTime) override;
};

/// How game code wires itself to a runner: it listens to the runner's events, forwards a skip button, and offers
/// operations that complete the step in hand when something happens in the game, for buttons or cues to call.
class TutorialExample : public Component {
 public:
  Ref<TutorialManager> tutorialManager;  ///< Optional.
  Ref<Button> skipButton;                ///< Optional.

  void OnSkipButtonClicked();
  void OnItemPickedUp();
  void OnPlaneBuilt();
  void OnGoalReached();
  void StartTutorial();
  void RestartTutorial();
  void SkipTutorial();

 private:
  void OnStart() override;
  void OnTutorialStarted() {}
  void OnTutorialCompleted() {}
  void OnStepChanged(int) {}
};

}  // namespace tumble::tutorial
