/*
 * Sorts the frame's touches and mouse presses by their side of a vertical line. Track must run
 * first: it stores the line, the touches beyond it and one leading finger, which the const readers
 * use until its next call.
 */
#include "course/player/look_gestures.h"

#include "platform/core/screen.h"

namespace tumble::course {

void LookGestures::Track(float zoneShare) {
  zoneLeft_ = (1 - zoneShare) * static_cast<float>(Screen::Size().x);
  inZone_.clear();
  for (const Touch& touch : Input::Touches()) {
    if (IsInZone(touch.position)) inZone_.push_back(touch);
  }
  ChoosePrimary();

  if (Input::Pressed(MouseButton::Left)) mouseDrags_ = IsInZone(Input::MousePosition());
  if (!Input::Held(MouseButton::Left)) mouseDrags_ = false;
}

void LookGestures::ChoosePrimary() {
  // All touches are searched, not just inZone_, so a leading finger that slides out of the zone
  // keeps its role. FingerDrag and Spread yield nothing until it comes back or ends.
  for (const Touch& touch : Input::Touches()) {
    if (primary_ && touch.id == primary_->id && !touch.IsOver()) {
      primary_ = touch;
      return;
    }
  }
  primary_.reset();
  if (inZone_.empty()) return;
  const auto fresh = std::ranges::find(inZone_, TouchPhase::Began, &Touch::phase);
  primary_ = fresh == inZone_.end() ? inZone_.front() : *fresh;
}

Vec2 LookGestures::FingerDrag() const {
  const bool drags = primary_ && primary_->phase == TouchPhase::Moved && IsInZone(primary_->position);
  return drags && inZone_.size() < 2 ? primary_->delta : Vec2();
}

Vec2 LookGestures::MouseDrag() const {
  return mouseDrags_ ? Vec2(Input::Axis("Mouse X"), Input::Axis("Mouse Y")) : Vec2();
}

std::optional<float> LookGestures::Spread() const {
  if (inZone_.size() < 2 || !primary_ || !IsInZone(primary_->position)) return std::nullopt;
  const auto before = [](const Touch& touch) {
    // A new touch counts from where it landed. Fingers going from 100 to 120 pixels apart give 20.
    return touch.phase == TouchPhase::Began ? touch.position : touch.position - touch.delta;
  };
  return Distance(inZone_[0].position, inZone_[1].position) - Distance(before(inZone_[0]), before(inZone_[1]));
}

}  // namespace tumble::course
