#pragma once

#include "platform/scene/object.h"

// Decoration that moves by itself, on game time.
namespace tumble::shell {

/// Rocks an interface element about its starting angle.
class ShakeZ : public Component {
 public:
  float amplitude = 10;  ///< Degrees.
  float frequency = 1;   ///< Hertz.
  bool useShakeWithPause = false;
  float shakeDuration = 0.5f;  ///< Seconds, like `pauseDuration`.
  float pauseDuration = 1;

  void SetShakeMode(bool withPause);

 private:
  void OnCreate() override { startAngle_ = EulerAngles(transform().localRotation()).z; }
  void OnEnable() override { SetShakeMode(useShakeWithPause); }
  void OnDisable() override { StopRoutines(); }
  void OnFrame() override;

  Routine ShakeAndPause();
  float Shaken() const;
  void TurnTo(float angle);

  float startAngle_ = 0;
};

/// Fades the `Group` on its object in and out.
class BlinkingImage : public Component {
 public:
  float blinkSpeed = 1;       ///< Opacity a second.
  float visibleDuration = 1;  ///< Seconds that it rests, both shown and hidden.

 private:
  void OnEnable() override { StartRoutine(Blink()); }
  void OnDisable() override;
  Routine Blink();
};

/// Grows and shrinks an object.
class UIObjectPulse : public Component {
 public:
  Ref<Object> targetButton;
  float scaleAmount = 1.1f;
  float pulseDuration = 0.5f;  ///< Seconds, one way.

 private:
  void OnStart() override;
};

class ButtonPulse : public UIObjectPulse {};

/// Scrolls the repeating picture of the `Image` on its object.
class ImageScroller : public Component {
 public:
  float _scrollSpeed = 0.1f;  ///< Pictures a second.
  float _xDirection = 1;      ///< -1..1, like `_yDirection`.
  float _yDirection = 1;

 private:
  void OnFrame() override;
};

/// One of two screen-wide strips that pass leftward, one behind the other.
class MovingBackground : public Component {
 public:
  float speed = 0.5f;  ///< Canvas units a second.

 private:
  void OnFrame() override;
};

/// Spins about its own axes.
class RotateObject : public Component {
 public:
  float X = 0, Y = 0, Z = 0;  ///< Read once, at the start.
  float rotationSpeed = 100;  ///< Degrees a second for an axis of 1.

 private:
  void OnStart() override { axes_ = {X, Y, Z}; }
  void OnFrame() override { transform().Rotate(axes_ * rotationSpeed * Time::Delta()); }

  Vec3 axes_;
};

class XYZRotate : public RotateObject {};

/// Markers without behaviour.
class SetRotCanvas : public Component {};
class ImageScrollerq : public Component {};

}  // namespace tumble::shell
