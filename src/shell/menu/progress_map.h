#pragma once

#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"

namespace tumble::shell {

/// Shows how much of one map is done.
class ProgressMap : public Component {
 public:
  std::string progressKey = "Map1_Completed";  ///< An integer or a float.
  int maxLevels = 1;
  Ref<Slider> progressSlider;  ///< Optional.
  Ref<Label> percentText;      ///< Optional.
  bool roundPercent = true;
  bool refreshOnEnable = true;

  int CompletedLevels() const { return completedLevels_; }
  float Percent() const { return static_cast<float>(completedLevels_) / static_cast<float>(Levels()) * 100; }

  void Refresh();
  /// It shows what is stored, so without `saveToPrefs` this only refreshes.
  void SetCompletedLevels(int completed, bool saveToPrefs);

 private:
  void OnEnable() override;
  int Levels() const { return std::max(1, maxLevels); }

  int completedLevels_ = 0;
};

}  // namespace tumble::shell
