#pragma once

#include "course/trigger_props.h"

namespace tumble::course_modes {

/// A platform that vanishes half a second after the player's touch, and is back four seconds later.
class spiral : public course::PlayerTrigger {
 public:
  void Off();
  void ON() { object().SetActive(true); }

 private:
  void OnPlayerEnter() override { CallAfter(0.5f, &spiral::Off); }
};

/// Bobs and pulses by the clock, so that two with the same settings keep in step.
class OscillateTransform : public Component {
 public:
  bool playOnEnable = true;
  bool resetOnDisable = true;
  bool useUnscaledTime = false;

  bool enableMove = false;
  Vec3 moveDirection = kUp;     ///< Local; any length.
  float moveAmplitude = 0.25f;  ///< Metres.
  float moveFrequency = 0.5f;   ///< Hertz.
  float movePhase = 0;          ///< Radians.

  bool enableScale = false;
  float scalePercent = 10;  ///< To either side of its own.
  float scaleFrequency = 0.5f;
  float scalePhase = 0;

  /// About the pose that it has now.
  void StartEffects();
  void StopEffects() { running_ = false; }
  void ResetToStart();
  void RestartEffectsIfRunning() {
    if (running_) StartEffects();
  }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  Vec3 startPosition_;
  Vec3 startScale_{1};
  bool running_ = false;
};

}  // namespace tumble::course_modes
