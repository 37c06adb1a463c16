/*
 * Keeps a value within its range and shows it through the fill and the handle; drags, code and
 * range changes all go through `SetValue`.
 */
#include "platform/ui/controls/slider.h"

#include "platform/ui/group.h"

namespace tumble {

void Slider::SetValue(float value) {
  // Not a number becomes the minimum, since it would compare unequal to itself and raise
  // `onChange` every time.
  const float before = std::exchange(value_, std::isnan(value) ? min_ : Clamp(value, min_, max_));
  Show();
  if (value_ != before) onChange.Raise(value_);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  // Clamps the old value anew: 8 in a range now 0 to 5 becomes 5 and raises `onChange`. A value
  // that still fits is only shown again.
  SetValue(value_);
}

void Slider::OnEnable() {
  CanvasElement::OnEnable();
  Show();
}

void Slider::OnPointerDrag(const Pointer& pointer) {
  const std::optional<Vec2> point = rect().ToLocal(pointer.position);
  if (!point || !interactable || !Group::Allows(object())) return;
  const Area& track = rect().area();
  const int axis = vertical ? 1 : 0;
  // On a track from -100 to 100, a finger at 50 is at 0.75, which is 7.5 in a range of 0 to 10.
  SetValue(Lerp(min_, max_, InverseLerp(track.min[axis], track.max[axis], (*point)[axis])));
}

void Slider::Show() {
  const float share = InverseLerp(min_, max_, value_);
  if (fill) {
    fill->SetFillDirection(vertical ? FillDirection::Upward : FillDirection::Rightward);
    fill->SetFill(share);
  }
  if (handle) {
    const int axis = vertical ? 1 : 0;
    Spot spot = handle->spot();
    // Both anchors meet at the share, so the handle follows its parent's size. The other axis
    // keeps its own.
    spot.anchorMin[axis] = spot.anchorMax[axis] = share;
    handle->Place(spot);
  }
}

}  // namespace tumble
