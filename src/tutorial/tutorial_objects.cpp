/*
 * Ties the skip button and a set of scene objects to a tutorial's stored progress, and offers one
 * shared helper for driving the manager from elsewhere. A click on skip goes to the
 * TutorialManager, which marks the tutorial completed and calls back here to disable the objects.
 * Both sides keep their own progress saver, so they agree only when their tutorialID is the same.
 */
#include "tutorial/tutorial_objects.h"

#include "platform/scene/scene.h"
#include "platform/ui/controls/button.h"
#include "tutorial/tutorial_manager.h"

namespace tumble::tutorial {

void TutorialObjectsManager::OnCreate() {
  // An assigned manager comes first, then one on this object, then any in the scene, inactive ones
  // included.
  if (!tutorialManager) tutorialManager = object().Get<TutorialManager>();
  if (!tutorialManager) tutorialManager = Scene::Active().Find<TutorialManager>(Search::IncludeInactive);
  progressSaver = std::make_unique<TutorialProgressSaver>(tutorialID);
  SetupSkipButton();
}

void TutorialObjectsManager::OnStart() {
  if (checkCompletionOnStart) CheckTutorialCompletion();
}

void TutorialObjectsManager::OnDestroy() {
  if (skipTutorialButton) skipTutorialButton->onClick.Clear();
}

void TutorialObjectsManager::CheckTutorialCompletion() {
  if (progressSaver->IsCompleted()) DisableTutorialObjects();
}

void TutorialObjectsManager::ShowTutorialObjects(bool shown) {
  if (skipTutorialButton) skipTutorialButton->object().SetActive(shown);
  for (const Ref<Object>& object : tutorialObjects) {
    // An object destroyed since it was listed is passed over.
    if (object) object->SetActive(shown);
  }
}

void TutorialObjectsManager::AddTutorialObject(Ref<Object> object) {
  // Null and repeated objects are ignored, so each is switched once.
  if (object && !std::ranges::count(tutorialObjects, object)) tutorialObjects.push_back(object);
}

void TutorialObjectsManager::MarkTutorialAsCompleted() {
  progressSaver->MarkAsCompleted();
  DisableTutorialObjects();
}

void TutorialObjectsManager::ResetTutorialProgress() {
  progressSaver->Reset();
  EnableTutorialObjects();
}

void TutorialObjectsManager::SetupSkipButton() {
  if (!skipTutorialButton) return;
  // Removes every listener on the button, not just this one. Setting up twice therefore causes no
  // double skip, but other listeners must be added afterwards.
  skipTutorialButton->onClick.Clear();
  skipTutorialButton->onClick.Subscribe(*this, &TutorialObjectsManager::OnSkipButtonClicked);
}

void TutorialObjectsManager::OnSkipButtonClicked() {
  if (tutorialManager) tutorialManager->SkipTutorial();
}

namespace {
Ref<TutorialHelper> instance;
}

TutorialHelper& TutorialHelper::Instance() {
  // Made on first use in the active scene. Once that helper is destroyed the ref is empty, and the
  // next call makes another.
  if (!instance) {
    auto& helper = Scene::Active().Add("TutorialHelper").Add<TutorialHelper>();
    helper.tutorialManager = Scene::Active().Find<TutorialManager>(Search::IncludeInactive);
    instance = helper;
  }
  return *instance;
}

void TutorialHelper::OnCreate() {
  // The first helper created keeps the place; a later one leaves it alone.
  if (!instance) instance = *this;
  if (!tutorialManager) tutorialManager = Scene::Active().Find<TutorialManager>(Search::IncludeInactive);
}

void TutorialHelper::OnDestroy() {
  // Only the registered helper clears the ref, so destroying a second one does not lose the first.
  if (instance.Get() == this) instance = nullptr;
}

void TutorialHelper::CompleteCurrentStep() {
  if (tutorialManager && tutorialManager->IsRunning()) tutorialManager->OnStepActionCompleted();
}

void TutorialHelper::StartTutorial() {
  if (tutorialManager) tutorialManager->StartTutorial();
}

void TutorialHelper::SkipTutorial() {
  if (tutorialManager) tutorialManager->SkipTutorial();
}

void TutorialHelper::RestartTutorial() {
  if (tutorialManager) tutorialManager->RestartTutorial();
}

bool TutorialHelper::IsTutorialRunning() const { return tutorialManager && tutorialManager->IsRunning(); }

// Gives -1 without a manager, the same as before a first run.
int TutorialHelper::GetCurrentStep() const { return tutorialManager ? tutorialManager->currentStepIndex : -1; }

}  // namespace tumble::tutorial
