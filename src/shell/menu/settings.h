#pragma once

#include "platform/audio/audio_source.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"

// The two selectors of the settings drawer. Each binds its own arrows, wraps round, and stores nothing.
namespace tumble::shell {

class SoundSettings : public Component {
 public:
  Ref<Button> leftButton;
  Ref<Button> rightButton;
  Ref<Label> volumeText;
  std::vector<Ref<AudioSource>> audioSources;
  float currentVolume = 1;

  void DecreaseVolume();
  void IncreaseVolume();
  void LoadSettings();
  void ApplyVolume();
  void UpdateVolumeText();

 private:
  void OnStart() override;
};

/// Each start of its scene sets the quality back to the highest.
class GraphicsSettings : public Component {
 public:
  Ref<Button> leftButton;
  Ref<Button> rightButton;
  std::vector<Ref<Object>> qq;  ///< A label for each level.
  int currentQualityLevel = 0;

 private:
  void OnStart() override;
  void Step(int by);
  void UpdateLabels();
};

}  // namespace tumble::shell
