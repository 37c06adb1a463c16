/*
 * The stick, the pad and the button turn a finger's place, movement and contact into axes, buttons
 * and keys of `OnScreenInput`, and undo them when it lets go.
 */
#include "platform/ui/controls/on_screen_controls.h"

#include "platform/core/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group.h"

namespace tumble {

void ScreenStick::OnPointerDown(const Pointer& pointer) {
  held_ = true;
  OnPointerDrag(pointer);
}

void ScreenStick::OnPointerUp(const Pointer&) {
  held_ = false;
  Tilt({});
}

void ScreenStick::OnPointerDrag(const Pointer& pointer) {
  const std::optional<Vec2> point = rect().ToLocal(pointer.position);
  if (!point) return;
  const Vec2 way = *point - rect().area().Center();
  // With a reach of 110, a finger 55 units out gives 0.5. At 220 the length divides itself, which
  // holds the tilt at 1.
  Tilt(way / std::max(reach, Length(way)));
}

void ScreenStick::Tilt(Vec2 tilt) {
  if (knob) knob->SetOffset(tilt * reach);
  // Comes after the knob has moved, so the knob follows the finger even where both axes stay at
  // zero.
  if (Length(tilt) < deadZone) tilt = {};
  OnScreenInput::SetAxis(horizontalAxis, tilt.x);
  OnScreenInput::SetAxis(verticalAxis, tilt.y);
}

void LookPad::OnPointerDrag(const Pointer& pointer) {
  // Pixels become canvas units: on a screen twice `kHeight` tall, 20 pixels count as 10.
  Report(pointer.delta * (Canvas::kHeight / static_cast<float>(Screen::Size().y)));
}

void LookPad::Report(Vec2 movement) const {
  OnScreenInput::SetAxis(horizontalAxis, movement.x * sensitivity);
  OnScreenInput::SetAxis(verticalAxis, movement.y * sensitivity);
}

void ScreenButton::OnPointerDown(const Pointer&) { Hold(Group::Allows(object())); }

void ScreenButton::Hold(bool down) {
  // Passes on changes only. A press that the group refused therefore stays silent on its release
  // too.
  if (std::exchange(held_, down) == down) return;
  if (!button.empty()) OnScreenInput::SetButton(button, down);
  if (key) OnScreenInput::EmitKey(*key, down);
}

}  // namespace tumble
