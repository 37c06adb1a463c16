#pragma once

#include "platform/core/event.h"
#include "platform/ui/controls/pointer.h"
#include "platform/ui/image.h"

namespace tumble {

/// A value in a range, shown as a bar. It can be dragged along its own rectangle.
class Slider final : public CanvasElement, public PointerHandler {
 public:
  Ref<Image> fill;           ///< Optional. Filled as far as the value.
  Ref<Rect> handle;          ///< Optional. Anchored along its parent at the value.
  bool vertical = false;     ///< Rises upward, not to the right.
  bool interactable = true;  ///< Off for a bar that only shows.

  Event<float> onChange;  ///< For a drag and for code alike.

  float value() const { return value_; }
  /// Clamped to the range.
  void SetValue(float value);
  float min() const { return min_; }
  float max() const { return max_; }
  void SetRange(float min, float max);

 private:
  void OnEnable() override;
  void OnPointerDown(const Pointer& pointer) override { OnPointerDrag(pointer); }
  void OnPointerDrag(const Pointer& pointer) override;
  bool KeepsDrags() const override { return interactable; }
  void Show();

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
};

}  // namespace tumble
