#pragma once

#include "platform/core/event.h"
#include "platform/scene/object.h"
#include "platform/ui/controls/pointer.h"

namespace tumble {
class Button;
class Canvas;
class Rect;
}  // namespace tumble

namespace tumble::shell {

/// Makes the button on its object, on a panel in the world, act as soon as it is pressed, and gives it pointer entries
/// that run when a press starts on it, ends, or slides off it.
///
/// Presses come through the interface, as to any button, seen by the camera that draws the world. So one tap is one
/// press, whether the device told it as a touch, a click or both; a panel or control on the screen in front of it takes
/// the press instead; and any finger may press it, also while another one holds the stick. It answers at any distance
/// and through walls, since the interface does not ask what stands between.
class Button3DClicker : public Component, public PointerHandler {
 public:
  bool useEventTrigger = true;  ///< Also run the pointer entries.

  // The pointer entries. They run only for a press that the button took.
  Event<> onPointerDown;
  Event<> onPointerUp;
  Event<> onPointerExit;  ///< The press slid off the button, or ended off it.

  // Found on its object, or above it for the canvas.
  Ref<Button> button;
  Ref<Rect> rectTransform;
  Ref<Canvas> canvas;

  bool isPointerDown = false;  ///< A press on the button is under way.
  bool isPointerOver = false;  ///< And it is over the button.

  /// Finds the button, its rectangle and its panel again, after they were changed.
  void Reinitialize();

 private:
  void OnCreate() override { Reinitialize(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void OnPointerDown(const Pointer&) override;
  void OnPointerExit(const Pointer&) override;
  void OnPointerUp(const Pointer&) override;
  void Exit();
};

}  // namespace tumble::shell
