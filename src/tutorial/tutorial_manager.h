#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/object.h"
#include "tutorial/progress.h"
#include "tutorial/tutorial_step.h"

namespace tumble {
class AudioSource;
}

namespace tumble::tutorial {

class ITutorialAnalytics;
class TutorialObjectsManager;
class TutorialTriggerZone;
class UIBlocker;

/// Runs a tutorial: its steps one after another, each with its cues (a highlight, a hand, a pointer in the world, a
/// dimmed screen with some controls made unusable), until the step's action is done. Progress is stored under the
/// tutorial's id, so that a finished one does not start again by itself.
/// It makes its own cue components. Author it after the plane's autosave, whose first-run set-up it waits for.
class TutorialManager : public Component {
 public:
  /// The plane record's key: with it, or the first-run mark, the workshop has been set up.
  static constexpr std::string_view SAVE_KEY = "SaveData";

  std::string tutorialID = "MainTutorial";
  bool autoStart = true;
  bool skipIfCompleted = true;  ///< Off, it starts by itself every time.
  bool continueFromSavedStep = false;
  std::vector<TutorialStep> steps;
  Ref<AudioSource> audioSource;  ///< One of its own when empty.
  bool enableAnalytics = false;  ///< Reports to the log.
  Ref<TutorialObjectsManager> tutorialObjectsManager;
  Event<> onTutorialStart;
  Event<> onTutorialComplete;  ///< After the last step, and after a skip.
  Event<int> onStepChanged;

  // What it is doing.
  int currentStepIndex = -1;
  TutorialStep* currentStep = nullptr;  ///< It stays set once the run has ended.
  std::unique_ptr<TutorialProgressSaver> progressSaver;
  std::unique_ptr<ITutorialAnalytics> analytics;
  Ref<UIHighlighter> uiHighlighter;
  Ref<UIBlocker> uiBlocker;
  Ref<WorldPointer3D> worldPointer;
  Ref<UIHandPointer> handPointer;
  Ref<TutorialTriggerZone> currentTriggerZone;
  float tutorialStartTime = 0, stepStartTime = 0;
  bool isRunning = false;

  TutorialManager();
  ~TutorialManager() override;

  void StartTutorial();
  /// Counts as completed, in the store and for the completion event.
  void SkipTutorial();
  /// From the first step, with the stored progress forgotten.
  void RestartTutorial();
  /// Ends a `Manual` step, or any other one.
  void CompleteStepManually() { OnStepActionCompleted(); }
  int GetCurrentStepIndex() const { return currentStepIndex; }
  bool IsRunning() const { return isRunning; }
  bool ShouldStartTutorial() const;
  void SetupSkipButton();
  void DisableTutorialObjects();

  /// Where every way of ending a step leads.
  void OnStepActionCompleted();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void NextStep();
  Routine RunStep(int index);
  void ExecuteStep(TutorialStep& step);
  void ArmButton(TutorialStep& step);
  /// Arms the step's button once it shows: a control that comes up a moment after its step began must not leave the
  /// guide with nothing but Skip.
  Routine ArmWhenShown(int index);
  /// Takes the current step's cues away and disarms it, without moving on.
  void CompleteCurrentStep();
  void CompleteTutorial();

  RoutineHandle stepRoutine_;
  RoutineHandle armRoutine_;
};

}  // namespace tumble::tutorial
