/*
 * Swings an object's local position and scale around the pose it had when enabled, and switches a
 * spiral off with a delayed call to ON.
 */
#include "course_modes/moving_props.h"

namespace tumble::course_modes {

void spiral::Off() {
  CallAfter(4, &spiral::ON);
  object().SetActive(false);
}

void OscillateTransform::StartEffects() {
  // The current pose becomes the centre of the swing, so starting in mid-swing shifts it.
  startPosition_ = transform().localPosition();
  startScale_ = transform().localScale();
  running_ = true;
}

void OscillateTransform::ResetToStart() {
  transform().SetLocalPosition(startPosition_);
  transform().SetLocalScale(startScale_);
}

void OscillateTransform::OnEnable() {
  StartEffects();
  // Overrides the start above; the pose is captured either way, so a reset has values to return
  // to.
  running_ = playOnEnable;
}

void OscillateTransform::OnDisable() {
  StopEffects();
  if (resetOnDisable) ResetToStart();
}

void OscillateTransform::OnFrame() {
  if (!running_) return;
  const auto wave = [now = useUnscaledTime ? Time::Unscaled() : Time::Now()](float frequency, float phase) {
    return frequency > 0 ? std::sin(2 * kPi * frequency * now + phase) : 0;
  };
  if (enableMove && moveAmplitude > 0) {
    transform().SetLocalPosition(startPosition_ +
                                 Normalized(moveDirection) * moveAmplitude * wave(moveFrequency, movePhase));
  }
  if (enableScale && scalePercent > 0) {
    // Computed from the start scale, so errors do not add up: 20 percent swings between 0.8 and
    // 1.2 times it.
    transform().SetLocalScale(startScale_ * (1 + scalePercent / 100 * wave(scaleFrequency, scalePhase)));
  }
}

}  // namespace tumble::course_modes
