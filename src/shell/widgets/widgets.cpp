/*
 * Gives four small components their behaviour: a sliding drawer, a random number, an object turned
 * by dragging, and a button that clicks on the press. The drawer runs one slide at a time, each
 * new one stopping the last; the turning keeps the last pointer position between calls.
 */
#include "shell/widgets/widgets.h"

#include "platform/core/random.h"
#include "platform/ui/controls/button.h"

namespace tumble::shell {

void ONorOffPanel::Open() {
  StopRoutines();
  closing_ = false;
  StartRoutine(MoveTo(openTargetX));
}

void ONorOffPanel::Close() {
  // A repeated close leaves the running slide alone; `Open` or the end of a slide clears the flag.
  if (std::exchange(closing_, true)) return;
  StopRoutines();
  StartRoutine(MoveTo(closeTargetX));
}

Routine ONorOffPanel::MoveTo(float x) {
  // An element with a `Rect` is measured in canvas units: at scale 2, a target of 15 becomes 30
  // and a speed of 5 becomes 10.
  const float unit = targetObject->Get<Rect>() ? targetObject->transform().scale().x : 1;
  Vec3 target = targetObject->transform().position();
  target.x = x * unit;
  while (Distance(targetObject->transform().position(), target) > 0.01f) {
    Transform& moved = targetObject->transform();
    moved.SetPosition(MoveTowards(moved.position(), target, moveSpeed * unit * Time::Delta()));
    co_await NextFrame();
  }
  // Removes the remainder of up to 0.01 that ends the loop.
  targetObject->transform().SetPosition(target);
  closing_ = false;
}

void RandomNumberText::OnStart() {
  const Ref<Label> label = object().Get<Label>();
  if (!label) return Log::Error("The text component is missing on {}", object().Path());
  // The upper bound is exclusive, hence the 1; the saturating sum keeps the largest int from
  // overflowing.
  label->SetText(std::to_string(Random::Int(minValue, SaturatedSum(maxValue, 1))));
}

void ObjectRotationManager::OnPointerDown(const Pointer& pointer) {
  if (rotationArea->Contains(pointer.position)) lastX_ = pointer.position.x;
}

void ObjectRotationManager::OnPointerDrag(const Pointer& pointer) {
  // A drag that began outside the area has no `lastX_` and turns nothing.
  if (!lastX_ || !targetObject || !rotationArea->Contains(pointer.position)) return;
  // At speed 0.5, a move of 10 pixels to the right turns the object by -5 degrees.
  targetObject->transform().RotateAbout(kUp, -rotationSpeed * (pointer.position.x - *lastX_));
  lastX_ = pointer.position.x;
}

void ButtonClickHandler::OnEnable() {
  const Ref<Button> button = object().Get<Button>();
  if (Require(button, "Button")) button->clicksOnPress = true;
}

void ButtonClickHandler::OnDisable() {
  if (const auto button = object().Get<Button>()) button->clicksOnPress = false;
}

}  // namespace tumble::shell
