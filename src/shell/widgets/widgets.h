#pragma once

#include "platform/ui/controls/pointer.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"

namespace tumble::shell {

/// Slides a drawer in and out. Positions are the world's, or canvas units from the left edge of the screen.
class ONorOffPanel : public Component {
 public:
  Ref<Object> targetObject;
  float moveSpeed = 5;  ///< Units a second.
  float closeTargetX = -160;
  float openTargetX = 15;

  void Open();
  void Close();

 private:
  Routine MoveTo(float x);

  bool closing_ = false;
};

/// Shows a random integer, both ends included, in the label on its object.
class RandomNumberText : public Component {
 public:
  int minValue = 0;
  int maxValue = 100;

 private:
  void OnStart() override;
};

/// Turns an object as a finger drags across an area.
class ObjectRotationManager : public Component, public PointerHandler {
 public:
  Ref<Rect> rotationArea;
  Ref<Object> targetObject;
  float rotationSpeed = 0.5f;  ///< Degrees a pixel.

  void SetTargetObject(Ref<Object> newTarget) { targetObject = newTarget; }

 private:
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer&) override { lastX_.reset(); }

  std::optional<float> lastX_;  ///< Set during a drag.
};

/// Makes the `Button` on its object click on the press, once, and not on the release.
class ButtonClickHandler : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tumble::shell
