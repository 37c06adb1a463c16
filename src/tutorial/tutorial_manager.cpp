/*
 * Drives a tutorial as a cycle. NextStep moves the index on and starts RunStep, ExecuteStep puts
 * up the cues and listens for the step's action, and OnStepActionCompleted leads back to NextStep
 * until the steps run out. CompleteCurrentStep undoes what ExecuteStep set up and runs before the
 * next step begins. The whole path shares currentStep, currentStepIndex and isRunning. Event
 * listeners may call back into it, so code after an event has to check that state again.
 */
#include "tutorial/tutorial_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/group.h"
#include "tutorial/analytics.h"
#include "tutorial/blocker.h"
#include "tutorial/tutorial_objects.h"

namespace tumble::tutorial {

// Defined here and not in the header because the unique_ptr to the analytics interface needs the
// complete type, which analytics.h brings in.
TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

// Makes the cues and the progress saver up front, since OnStart may begin the first step at once
// and uses them unchecked.
void TutorialManager::OnCreate() {
  uiHighlighter = object().Add<UIHighlighter>();
  uiBlocker = object().Add<UIBlocker>();
  handPointer = object().Add<UIHandPointer>();
  worldPointer = object().AddChild("WorldPointer").Add<WorldPointer3D>();
  progressSaver = std::make_unique<TutorialProgressSaver>(tutorialID);
  if (enableAnalytics) analytics = std::make_unique<TutorialAnalyticsExample>();
  if (!audioSource) audioSource = object().Add<AudioSource>();
}

void TutorialManager::OnStart() {
  if (tutorialObjectsManager) {
    // An assigned manager is checked here even if its own check on start is off; one found on this
    // object is left to that setting. The call needs the progress saver made in that manager's
    // OnCreate.
    tutorialObjectsManager->CheckTutorialCompletion();
  } else {
    tutorialObjectsManager = object().Get<TutorialObjectsManager>();
  }
  if (autoStart && ShouldStartTutorial()) StartTutorial();
}

// Ending in mid-run takes the cues down without marking the tutorial completed, so the stored step
// is still there for a later run.
void TutorialManager::OnDestroy() {
  if (!isRunning) return;
  CompleteCurrentStep();
  isRunning = false;
}

// Only the automatic start asks this; a direct StartTutorial goes ahead regardless. With
// skipIfCompleted off, the set-up test is passed over as well.
bool TutorialManager::ShouldStartTutorial() const {
  if (!skipIfCompleted) return true;
  // Before the workshop's first run has been set up there is nothing to guide yet.
  const bool setUp = Preferences::GetInt("FirstLaunchDone") == 1 || Preferences::Has(SAVE_KEY);
  return setUp && !progressSaver->IsCompleted();
}

void TutorialManager::StartTutorial() {
  if (steps.empty() || isRunning) return;
  isRunning = true;
  tutorialStartTime = Time::Now();
  // One before the step wanted, because NextStep adds one: a stored 3 gives 2 and begins at step
  // 3, while nothing stored gives -1 and begins at step 0.
  currentStepIndex = continueFromSavedStep ? progressSaver->GetCurrentStep() - 1 : -1;
  if (analytics) analytics->OnTutorialStarted(tutorialID);
  onTutorialStart.Raise();
  NextStep();
}

void TutorialManager::NextStep() {
  if (currentStep) CompleteCurrentStep();
  ++currentStepIndex;
  // With three steps, index 3 ends the run. The cues of the last step are already gone by then.
  if (currentStepIndex >= static_cast<int>(steps.size())) return CompleteTutorial();
  // Points into the vector, as does the reference in RunStep, so steps must not be added or
  // removed during a run.
  currentStep = &steps[currentStepIndex];
  stepStartTime = Time::Now();
  // Stored as the step begins, so a run continued later repeats the unfinished step.
  progressSaver->SaveCurrentStep(currentStepIndex);
  if (analytics) analytics->OnStepStarted(tutorialID, currentStepIndex, currentStep->stepName);
  onStepChanged.Raise(currentStepIndex);
  // A listener may have ended the run, or moved it on.
  if (!isRunning || currentStep != &steps[currentStepIndex]) return;
  stepRoutine_ = StartRoutine(RunStep(currentStepIndex));
}

// The automatic delay counts from when the cues appear: a start delay of 1 and an automatic delay
// of 4 end the step after 5 seconds. If the action comes first, CompleteCurrentStep stops this
// routine, and its timer cannot end a later step.
Routine TutorialManager::RunStep(int index) {
  TutorialStep& step = steps[index];
  if (step.delayBeforeStart > 0) co_await Seconds(step.delayBeforeStart);
  ExecuteStep(step);
  if (!step.autoCompleteAfterDelay) co_return;
  co_await Seconds(step.autoCompleteDelay);
  OnStepActionCompleted();
}

void TutorialManager::ExecuteStep(TutorialStep& step) {
  if (step.highlightUI && step.targetUIElement) {
    // The designer's effect is passed only when both settings ask for it; a Custom type without
    // useCustomAnimation gets a still overlay.
    const bool custom = step.useCustomAnimation && step.animationType == HighlightAnimationType::Custom;
    uiHighlighter->HighlightElement(step.targetUIElement, step.animationType, step.highlightColor, step.animationSpeed,
                                    step.animationScale, custom ? step.customHighlightPrefab : Template{},
                                    custom ? step.customAnimationClip : nullptr);
  }
  if (step.use3DPointer && step.target3D && step.player) {
    worldPointer->ShowPointer(step.player, step.target3D, step.pointerType, step.pointerMaterial, step.pointerColor,
                              step.pointerWidth);
  }
  if (step.enableDimming) {
    const Ref<Canvas> canvas = step.targetUIElement ? step.targetUIElement->object().GetAbove<Canvas>() : nullptr;
    uiBlocker->BlockSpecificElements(step.blockedUIElements, step.dimColor, canvas);
  }
  switch (step.actionType) {
    case ActionType::UIClick: return ArmButton(step);
    case ActionType::FunctionCall:
      if (step.targetEvent) step.targetEvent->Subscribe(*this, [this] { OnStepActionCompleted(); });
      return;
    // Nothing to listen for: the step waits for CompleteStepManually, its automatic delay or a
    // skip.
    case ActionType::Manual: return;
    case ActionType::ReachTrigger:
      currentTriggerZone = step.targetTriggerZone ? step.targetTriggerZone->Get<TutorialTriggerZone>() : nullptr;
      if (currentTriggerZone) {
        currentTriggerZone->Activate();
        currentTriggerZone->onPlayerEntered.Subscribe(*this, [this](Object&) { OnStepActionCompleted(); });
      }
      return;
  }
}

// Gets the button into a state where it can be pressed before listening to it. The hand comes
// last, so it never points at a button that is still hidden.
void TutorialManager::ArmButton(TutorialStep& step) {
  if (!step.targetButton) {
    Log::Error("[TutorialManager] Target button is null for step '{}'!", step.stepName);
    return;
  }
  Button& button = *step.targetButton;
  const std::string& name = button.object().name;
  if (!button.object().IsActive()) {
    Log::Warning("[TutorialManager] Target button '{}' is not active in hierarchy for step '{}'!", name, step.stepName);
    // The rest of the arming, the hand included, waits until the button shows.
    armRoutine_ = StartRoutine(ArmWhenShown(currentStepIndex));
    return;
  }
  if (!button.interactable()) {
    Log::Info("[TutorialManager] Target button '{}' is not interactable for step '{}'! Enabling it...", name,
              step.stepName);
    button.SetInteractable(true);
  }
  if (const Ref<Group> group = button.object().Get<Group>(); group && (!group->interactable || !group->blocksInput)) {
    Log::Warning("[TutorialManager] Target button '{}' of step '{}' is blocked by its canvas group; fixing it", name,
                 step.stepName);
    group->interactable = true;
    group->blocksInput = true;
  }
  // Dropping an earlier subscription first keeps a button armed twice from reporting one click
  // twice.
  button.onClick.Unsubscribe(*this);
  button.onClick.Subscribe(*this, [this] { OnStepActionCompleted(); });
  if (step.showHandPointer && step.handSprite && step.targetUIElement) {
    handPointer->ShowHandPointer(step.targetUIElement, *step.handSprite, step.handMoveDistance, step.handAnimationSpeed,
                                 step.handOffset, step.handMoveDirectionX, step.handMoveDirectionY, step.handRotation,
                                 step.handScale, step.handFlipX, step.handFlipY);
  }
}

Routine TutorialManager::ArmWhenShown(int index) {
  const Ref<Button> button = steps[index].targetButton;
  // The wait also ends if the button is destroyed, which the test below then catches.
  co_await Until([button] { return !button || button->object().IsActive(); });
  // The step may have changed during the wait, and arming an old step's button would let it
  // complete the wrong one.
  if (button && isRunning && currentStepIndex == index) ArmButton(steps[index]);
}

void TutorialManager::OnStepActionCompleted() {
  // currentStep stays set after a run, so isRunning is what turns away a late callback.
  if (!isRunning || !currentStep) return;
  TutorialStep& step = *currentStep;
  if (step.completionSound && audioSource) audioSource->PlayOnce(step.completionSound, step.soundVolume);
  if (analytics) {
    analytics->OnStepCompleted(tutorialID, currentStepIndex, step.stepName, Time::Now() - stepStartTime);
  }
  const int index = currentStepIndex;
  // The step's cues are still up while its listeners run; NextStep takes them down afterwards.
  step.onStepCompleted.Raise();
  // A listener that skipped, restarted or moved the run on has already decided what comes next.
  if (isRunning && currentStepIndex == index) NextStep();
}

// Leaves currentStep set, so it can run again for the same step, as when a finished tutorial is
// started anew. The second pass finds the handles empty and the listeners gone.
void TutorialManager::CompleteCurrentStep() {
  if (!currentStep) return;
  TutorialStep& step = *currentStep;
  // Both routines stop before the cues are cleared; otherwise a delayed ExecuteStep or ArmButton
  // could put cues up again for a step that is over.
  stepRoutine_.Stop();
  stepRoutine_ = {};
  armRoutine_.Stop();
  armRoutine_ = {};
  // Its own cues may have gone first when the scene ends.
  if (uiHighlighter) uiHighlighter->ClearHighlight();
  if (worldPointer) worldPointer->HidePointer();
  if (handPointer) handPointer->HideHandPointer();
  if (uiBlocker) uiBlocker->UnblockAll();
  switch (step.actionType) {
    case ActionType::UIClick:
      if (step.targetButton) {
        try {
          step.targetButton->onClick.Unsubscribe(*this);
        } catch (const std::exception& failure) {
          Log::Warning("[TutorialManager] Error removing listener from button '{}': {}",
                       step.targetButton->object().name, failure.what());
        }
      }
      break;
    case ActionType::FunctionCall:
      if (step.targetEvent) step.targetEvent->Unsubscribe(*this);
      break;
    case ActionType::Manual: break;
    case ActionType::ReachTrigger:
      if (currentTriggerZone) {
        currentTriggerZone->onPlayerEntered.Unsubscribe(*this);
        currentTriggerZone->Deactivate();
      }
      currentTriggerZone = nullptr;
      break;
  }
}

void TutorialManager::CompleteTutorial() {
  if (!isRunning) return;
  uiBlocker->UnblockAll();
  progressSaver->MarkAsCompleted();
  if (analytics) analytics->OnTutorialCompleted(tutorialID, Time::Now() - tutorialStartTime);
  onTutorialComplete.Raise();
  DisableTutorialObjects();
  isRunning = false;
}

void TutorialManager::SkipTutorial() {
  if (!isRunning) return;
  // Reported first, while the index still names the step at which the player left.
  if (analytics) analytics->OnTutorialSkipped(tutorialID, currentStepIndex);
  CompleteCurrentStep();
  uiBlocker->UnblockAll();
  progressSaver->MarkAsCompleted();
  // Cleared before the completion event, so its listeners find the run over and may start another.
  isRunning = false;
  DisableTutorialObjects();
  onTutorialComplete.Raise();
}

void TutorialManager::RestartTutorial() {
  if (isRunning) {
    CompleteCurrentStep();
    uiBlocker->UnblockAll();
  }
  // Forgetting the stored step makes even a run with continueFromSavedStep begin at step 0.
  progressSaver->Reset();
  // StartTutorial does nothing while this is set.
  isRunning = false;
  StartTutorial();
}

void TutorialManager::SetupSkipButton() {
  if (tutorialObjectsManager) tutorialObjectsManager->SetupSkipButton();
}

void TutorialManager::DisableTutorialObjects() {
  if (tutorialObjectsManager) tutorialObjectsManager->DisableTutorialObjects();
}

}  // namespace tumble::tutorial
