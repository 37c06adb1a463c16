/*
 * Keeps a tutorial's two marks in the preferences under keys made from its id, so savers with the
 * same id read and write the same progress.
 */
#include "tutorial/progress.h"

#include "platform/core/log.h"
#include "platform/storage/preferences.h"

namespace tumble::tutorial {

// The id is declared before the keys and so is ready when they are built from it: "Intro" gives
// "Tutorial_Intro_Completed".
TutorialProgressSaver::TutorialProgressSaver(std::string id)
    : tutorialID_(std::move(id)),
      completedKey_("Tutorial_" + tutorialID_ + "_Completed"),
      currentStepKey_("Tutorial_" + tutorialID_ + "_CurrentStep") {}

// Only a stored 1 counts; any other number means not completed.
bool TutorialProgressSaver::IsCompleted() const { return Preferences::GetInt(completedKey_) == 1; }

// A step before the first is no step; the runner counts back from this one.
int TutorialProgressSaver::GetCurrentStep() const { return std::max(Preferences::GetInt(currentStepKey_), 0); }

void TutorialProgressSaver::SaveCurrentStep(int stepIndex) const {
  Preferences::SetInt(currentStepKey_, stepIndex);
  Preferences::Flush();
}

void TutorialProgressSaver::MarkAsCompleted() const {
  Preferences::SetInt(completedKey_, 1);
  Preferences::Flush();
  Log::Info("[Tutorial] {} marked as completed", tutorialID_);
}

void TutorialProgressSaver::Reset() const {
  Preferences::Delete(completedKey_);
  Preferences::Delete(currentStepKey_);
  Preferences::Flush();
  Log::Info("[Tutorial] {} progress reset", tutorialID_);
}

}  // namespace tumble::tutorial
