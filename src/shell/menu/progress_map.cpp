/*
 * Reads a stored level count, limits it to the size of the map and shows it as a percentage on the
 * slider and the label.
 */
#include "shell/menu/progress_map.h"

#include "platform/core/text.h"
#include "platform/storage/preferences.h"

namespace tumble::shell {

void ProgressMap::Refresh() {
  int stored = Preferences::GetInt(progressKey);
  const float asFloat = Preferences::GetFloat(progressKey);
  // The float counts only when the integer reads 0, and is rounded down: 2.7 becomes 2, which is
  // 40% of 5 levels.
  if (stored == 0 && std::isfinite(asFloat)) stored = FloorToInt(asFloat);
  completedLevels_ = Clamp(stored, 0, Levels());

  if (progressSlider) {
    progressSlider->SetRange(0, 100);
    progressSlider->SetValue(Percent());
  }
  if (percentText) {
    percentText->SetText((roundPercent ? std::to_string(RoundToInt(Percent())) : FixedText(Percent(), 1)) + "%");
  }
}

void ProgressMap::SetCompletedLevels(int completed, bool saveToPrefs) {
  if (saveToPrefs) {
    Preferences::SetInt(progressKey, Clamp(completed, 0, Levels()));
    Preferences::Flush();
  }
  Refresh();
}

void ProgressMap::OnEnable() {
  if (refreshOnEnable) Refresh();
}

}  // namespace tumble::shell
