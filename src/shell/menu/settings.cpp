/*
 * Runs two selectors from their arrow buttons: one steps the volume by a tenth and passes it to
 * its audio sources, the other steps the quality level and shows the matching label.
 */
#include "shell/menu/settings.h"

#include "platform/core/text.h"
#include "platform/graphics/quality.h"
#include "platform/storage/preferences.h"

namespace tumble::shell {

void SoundSettings::DecreaseVolume() {
  currentVolume -= 0.1f;
  if (currentVolume < 0) currentVolume = 1;
  ApplyVolume();
}

void SoundSettings::IncreaseVolume() {
  currentVolume += 0.1f;
  if (currentVolume > 1) currentVolume = 0;
  ApplyVolume();
}

void SoundSettings::LoadSettings() {
  const float stored = Preferences::GetFloat("SoundVolume", 1);
  // A stored value that is not finite counts as full volume.
  currentVolume = std::isfinite(stored) ? Clamp01(stored) : 1;
}

void SoundSettings::ApplyVolume() {
  for (const auto& source : audioSources) source->volume = currentVolume;
  UpdateVolumeText();
}

void SoundSettings::UpdateVolumeText() { volumeText->SetText(FixedText(currentVolume * 100, 0) + "%"); }

void SoundSettings::OnStart() {
  LoadSettings();
  ApplyVolume();
  leftButton->onClick.Subscribe(*this, &SoundSettings::DecreaseVolume);
  rightButton->onClick.Subscribe(*this, &SoundSettings::IncreaseVolume);
}

void GraphicsSettings::OnStart() {
  Quality::SetLevel(0);
  UpdateLabels();
  // Step takes a remainder by the number of labels, so the arrows stay unbound when there are
  // none.
  if (!Require(!qq.empty(), "qq")) return;
  leftButton->onClick.Subscribe(*this, [this] { Step(-1); });
  rightButton->onClick.Subscribe(*this, [this] { Step(1); });
}

void GraphicsSettings::Step(int by) {
  const auto levels = static_cast<int>(qq.size());
  // Adding the count first keeps the dividend from going negative, since a C++ remainder takes its
  // sign. With 3 labels, a step down from 0 gives (0 - 1 + 3) % 3 = 2.
  currentQualityLevel = (currentQualityLevel + by + levels) % levels;
  Quality::SetLevel(currentQualityLevel);
  UpdateLabels();
}

void GraphicsSettings::UpdateLabels() {
  for (int level = 0; level < std::ssize(qq); ++level) qq[level]->SetActive(level == currentQualityLevel);
}

}  // namespace tumble::shell
