#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "tutorial/progress.h"

namespace tumble {
class Button;
}

namespace tumble::tutorial {

class TutorialManager;

/// The skip button, and the objects that are there only for a tutorial: hidden once it is done.
/// It reads the completion of its own id, apart from the runner's.
class TutorialObjectsManager : public Component {
 public:
  Ref<Button> skipTutorialButton;  ///< Optional.
  std::vector<Ref<Object>> tutorialObjects;
  Ref<TutorialManager> tutorialManager;  ///< The one on its object, else the scene's, when empty.
  std::string tutorialID = "MainTutorial";
  bool checkCompletionOnStart = true;
  std::unique_ptr<TutorialProgressSaver> progressSaver;

  void CheckTutorialCompletion();
  void DisableTutorialObjects() { ShowTutorialObjects(false); }
  void EnableTutorialObjects() { ShowTutorialObjects(true); }
  void AddTutorialObject(Ref<Object> object);
  void RemoveTutorialObject(const Ref<Object>& object) { std::erase(tutorialObjects, object); }
  void ClearTutorialObjects() { tutorialObjects.clear(); }
  bool IsTutorialCompleted() const { return progressSaver->IsCompleted(); }
  void MarkTutorialAsCompleted();
  void ResetTutorialProgress();
  /// Takes every other listener off the button.
  void SetupSkipButton();
  void OnSkipButtonClicked();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void ShowTutorialObjects(bool shown);
};

/// The front door for game code that completes or asks about the tutorial without holding the runner.
class TutorialHelper : public Component {
 public:
  Ref<TutorialManager> tutorialManager;  ///< The scene's first, when empty.

  /// This game's helper, made on an object of its own when the scene has none.
  static TutorialHelper& Instance();
  static void CompleteStep() { Instance().CompleteCurrentStep(); }
  static bool IsRunning() { return Instance().IsTutorialRunning(); }
  static void Start() { Instance().StartTutorial(); }
  static void Skip() { Instance().SkipTutorial(); }
  static void Restart() { Instance().RestartTutorial(); }

  void CompleteCurrentStep();
  void StartTutorial();
  void SkipTutorial();
  void RestartTutorial();
  bool IsTutorialRunning() const;
  /// -1 without a runner.
  int GetCurrentStep() const;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace tumble::tutorial
