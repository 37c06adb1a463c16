/*
 * Turns pointer callbacks into press, release and click events, and sinks the lip and the face
 * while held. `pressCounts_` carries the verdict from the press to the click, so a press that
 * found the button unusable cannot click even if it becomes usable before the release.
 */
#include "platform/ui/controls/button.h"

#include "platform/ui/drawing/canvas_walk.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"

namespace tumble {
namespace {

constexpr Color kDisabledTint{0.62f, 0.6f, 0.68f, 1};
/// The share of the lip that a press flattens.
constexpr float kTravel = 0.75f;

}  // namespace

void Button::Click() {
  // A binding may destroy the button. The reference tells whether there is still an `onClick` to
  // raise.
  const Ref<Button> self = *this;
  bindings_.Raise();
  if (self) onClick.Raise();
}

bool Button::IsUsable() const { return IsLive() && interactable_ && Group::Allows(object()); }

void Button::HandDown(Inherited& inherited) const {
  if (!interactable_) inherited.tint = inherited.tint * kDisabledTint;
}

void Button::OnPointerDown(const Pointer&) {
  pressCounts_ = IsUsable();
  if (!pressCounts_) return;
  SetHeld(true);
  onPress.Raise();
  if (!clicksOnPress) return;
  // Cleared before the click, so that the `OnPointerClick` of the same press does not click a
  // second time.
  pressCounts_ = false;
  Click();
}

void Button::OnPointerExit(const Pointer&) {
  if (held_) onSlideOff.Raise();
}

void Button::OnPointerUp(const Pointer&) {
  if (!held_) return;
  SetHeld(false);
  onRelease.Raise();
}

void Button::OnPointerClick(const Pointer&) {
  if (pressCounts_ && IsUsable()) Click();
}

void Button::SetHeld(bool held) {
  held_ = held;
  const Ref<Image> image = object().Get<Image>();
  if (!image) return;
  BoxStyle box = image->box();
  const float sunk = held ? box.lip * kTravel : 0;
  // Moves by the change alone: with a lip of 8 the press lowers the face by 6 - 0, and the release
  // raises it by 0 - 6.
  if (face) face->SetOffset(face->offset() - Vec2(0, sunk - box.sunk));
  box.sunk = sunk;
  image->SetBox(box);
}

}  // namespace tumble
