#pragma once

#include <optional>
#include <string>

#include "platform/input/input.h"
#include "platform/ui/controls/pointer.h"
#include "platform/ui/rect.h"

// The controls that feed `OnScreenInput`. Each takes the presses on its own graphics, and lets go when it is hidden.
namespace tumble {

/// A thumb stick: the finger's way from the middle of its rectangle, at most 1 long.
class ScreenStick final : public CanvasElement, public PointerHandler {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  float reach = 110;      ///< Canvas units to full tilt.
  float deadZone = 0.1f;  ///< A share of the reach.
  Ref<Rect> knob;         ///< Optional; a centred child.

  bool IsHeld() const { return held_; }

 private:
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer&) override;
  void Tilt(Vec2 tilt);

  bool held_ = false;
};

/// A surface whose axes are the finger's movement in this frame.
class LookPad final : public CanvasElement, public PointerHandler {
 public:
  std::string horizontalAxis = "LookX";
  std::string verticalAxis = "LookY";
  float sensitivity = 0.1f;  ///< A canvas unit, so that it feels the same on every screen.

 private:
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerRest(const Pointer&) override { Report({}); }
  void OnPointerUp(const Pointer&) override { Report({}); }
  void Report(Vec2 movement) const;
};

/// Holds a named button, a key or both for as long as it is pressed.
class ScreenButton final : public CanvasElement, public PointerHandler {
 public:
  std::string button;  ///< Such as "Jump"; may be empty.
  std::optional<Key> key;

 private:
  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override { Hold(false); }
  void Hold(bool down);

  bool held_ = false;
};

}  // namespace tumble
