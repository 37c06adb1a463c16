/*
 * Moves decorations a little each frame, scaled by the frame's time so that speed does not depend
 * on frame rate. `ShakeZ` and `BlinkingImage` run routines that start on enabling and stop on
 * disabling, the pulse hands its work to a looping tween, and the scrollers step in `OnFrame`.
 */
#include "shell/widgets/motion.h"

#include "platform/scene/tween.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace tumble::shell {

void ShakeZ::SetShakeMode(bool withPause) {
  useShakeWithPause = withPause;
  // Stopping first keeps two routines from turning the same element when the mode is set again.
  StopRoutines();
  if (withPause && object().IsActive()) StartRoutine(ShakeAndPause());
}

void ShakeZ::OnFrame() {
  // With pauses, the routine alone sets the angle.
  if (!useShakeWithPause) TurnTo(Shaken());
}

Routine ShakeZ::ShakeAndPause() {
  constexpr float kReturnsPerSecond = 3.7f;
  while (true) {
    for (float elapsed = 0; elapsed < shakeDuration; elapsed += Time::Delta()) {
      TurnTo(Shaken());
      co_await NextFrame();
    }
    const float stoppedAt = EulerAngles(transform().localRotation()).z;
    // The return takes 1 / 3.7, about 0.27 seconds, whatever the angle.
    for (float t = 0; t < 1; t += Time::Delta() * kReturnsPerSecond) {
      // The signed difference gives the short way round: from 350 to 0 degrees it turns by +10,
      // not by -350.
      TurnTo(stoppedAt + t * DeltaAngle(stoppedAt, startAngle_));
      co_await NextFrame();
    }
    TurnTo(startAngle_);
    co_await Seconds(pauseDuration);
  }
}

// With amplitude 10 and frequency 1, the angle is 10 degrees past the start when the clock is at
// 0.25 seconds.
float ShakeZ::Shaken() const { return startAngle_ + amplitude * std::sin(Time::Now() * frequency * 2 * kPi); }

void ShakeZ::TurnTo(float angle) { transform().SetLocalRotation(Euler(0, 0, angle)); }

void BlinkingImage::OnDisable() {
  StopRoutines();
  // The next `Blink` starts by rising from 0, so the element is left hidden.
  if (const auto group = object().Get<Group>()) group->SetAlpha(0);
}

Routine BlinkingImage::Blink() {
  const Ref<Group> group = object().Get<Group>();
  for (bool rising = true;; rising = !rising) {
    for (float t = 0; t < 1; t += Time::Delta() * blinkSpeed) {
      group->SetAlpha(rising ? t : 1 - t);
      co_await NextFrame();
    }
    co_await Seconds(visibleDuration);
  }
}

void UIObjectPulse::OnStart() {
  if (!Require(targetButton, "targetButton")) return;
  Tween::ScaleTo(targetButton->transform(), Vec3(scaleAmount), pulseDuration).With(Ease::InOutSine).Forever();
}

void ImageScroller::OnFrame() {
  const Ref<Image> image = object().Get<Image>();
  const Area window = image->window();
  // The window moves against `_xDirection`, which makes the picture seem to move along it.
  const Vec2 corner = window.min + Vec2(-_xDirection, _yDirection) * _scrollSpeed * Time::Delta();
  image->SetWindow({corner, corner + window.Size()});
}

void MovingBackground::OnFrame() {
  constexpr float kStripWidth = 1920;
  const Ref<Rect> rect = object().Get<Rect>();
  const float x = rect->offset().x - speed * Time::Delta();
  // A strip that has passed fully off the left goes back to one width on the right.
  rect->SetOffset({x <= -kStripWidth ? kStripWidth : x, rect->offset().y});
}

}  // namespace tumble::shell
