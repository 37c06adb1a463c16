/*
 * Switches the button to click on the press while this component is enabled, and turns pointer
 * calls into the three events. Two flags carry a press from `OnPointerDown` through an optional
 * exit to `OnPointerUp`, and calls without an accepted press are ignored.
 */
#include "shell/widgets/button_3d_clicker.h"

#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"

namespace tumble::shell {

void Button3DClicker::Reinitialize() {
  const Ref<Button> found = object().Get<Button>();
  // A button that is no longer the one on this object gets its ordinary click back before the
  // reference is replaced.
  if (button && button != found) button->clicksOnPress = false;
  button = found;
  rectTransform = object().Get<Rect>();
  canvas = object().GetAbove<Canvas>();
  if (button && IsLive()) button->clicksOnPress = true;
}

void Button3DClicker::OnEnable() {
  if (button) button->clicksOnPress = true;
}

void Button3DClicker::OnDisable() {
  if (button) button->clicksOnPress = false;
  // Drops a press under way, so a release that comes after disabling raises nothing.
  isPointerDown = isPointerOver = false;
}

void Button3DClicker::OnStart() {
  Reinitialize();
  Require(button, "a Button on its object");
  if (canvas && !canvas->IsInWorld())
    Log::Warning("[Button3DClicker] {} is not on a panel in the world", object().Path());
}

void Button3DClicker::OnPointerDown(const Pointer&) {
  // The button may have acted already, and hidden or locked itself; it is held when the press counted.
  if (!button || !(button->IsHeld() || button->IsUsable())) return;
  isPointerDown = isPointerOver = true;
  if (useEventTrigger) onPointerDown.Raise();
}

void Button3DClicker::OnPointerExit(const Pointer&) {
  // `Exit` clears `isPointerOver`, so a press raises the exit event once at most.
  if (isPointerDown && isPointerOver) Exit();
}

void Button3DClicker::OnPointerUp(const Pointer& pointer) {
  if (!isPointerDown) return;
  if (useEventTrigger) onPointerUp.Raise();
  // Covers a release outside for which no exit came before; the up event then precedes the exit
  // event.
  if (isPointerOver && rectTransform && !rectTransform->Contains(pointer.position)) Exit();
  isPointerDown = false;
}

void Button3DClicker::Exit() {
  isPointerOver = false;
  if (useEventTrigger) onPointerExit.Raise();
}

}  // namespace tumble::shell
