#pragma once

#include <string>

namespace tumble::tutorial {

/// The two stored marks of one tutorial: whether it is done, and the last step that was started.
class TutorialProgressSaver {
 public:
  explicit TutorialProgressSaver(std::string id = "MainTutorial");

  const std::string& tutorialID() const { return tutorialID_; }
  const std::string& completedKey() const { return completedKey_; }
  const std::string& currentStepKey() const { return currentStepKey_; }

  bool IsCompleted() const;
  /// 0 when none is stored.
  int GetCurrentStep() const;
  /// Both flush at once: a step or a finish is never lost to a kill.
  void SaveCurrentStep(int stepIndex) const;
  void MarkAsCompleted() const;
  /// Forgets both marks.
  void Reset() const;

 private:
  std::string tutorialID_, completedKey_, currentStepKey_;
};

}  // namespace tumble::tutorial
