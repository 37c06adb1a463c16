/*
 * Moves `content` by the finger while held, and by the fling's speed and the wheel otherwise. Both
 * ways end in `ScrollTo`, which keeps the distance in range and stops the fling at either end.
 * Distances grow from the start in both directions, because `Along` flips the sign for a sideways
 * list.
 */
#include "platform/ui/controls/scroll_list.h"

#include "platform/input/input.h"
#include "platform/ui/interface.h"

namespace tumble {
namespace {

constexpr float kFriction = 4;         ///< Sharpness with which a fling dies down.
constexpr float kSpeedSharpness = 25;  ///< How closely the fling's speed follows the finger's.
constexpr float kRestSpeed = 10;
constexpr float kUnitsPerWheelAxis = 1400;

}  // namespace

float ScrollList::scrolled() const { return Along(content->offset()); }

// Content 900 long in a list of 600 can scroll 300. Shorter content gives 0 and stays at the
// start.
float ScrollList::Range() const { return std::max(0.0f, (content->size() - rect().size())[sideways ? 0 : 1]); }

void ScrollList::ScrollTo(float distance) {
  const float allowed = Clamp(distance, 0, Range());
  if (allowed != distance) speed_ = 0;
  const Vec2 offset = content->offset();
  if (allowed != scrolled()) content->SetOffset(sideways ? Vec2(-allowed, offset.y) : Vec2(offset.x, allowed));
}

void ScrollList::OnLateFrame() {
  if (!content || held_) return;
  float step = speed_ * Time::UnscaledDelta();
  // Fading alone would only approach zero, so a slow fling is cut off.
  speed_ = std::abs(speed_) < kRestSpeed ? 0 : Lerp(speed_, 0, Damping(kFriction, Time::UnscaledDelta()));
  if (const float wheel = Input::Axis("Mouse ScrollWheel"); wheel != 0) {
    const Ref<Object> hovered = Interface::HitTop(Input::MousePosition());
    // The wheel adds to this frame's step and not to the speed, so it starts no fling. An axis of
    // -0.1 scrolls 140 units onward.
    if (hovered && hovered->IsWithin(object())) step -= wheel * kUnitsPerWheelAxis;
  }
  // Runs even with a step of 0, which brings the list back into range after its content has
  // shrunk.
  ScrollTo(scrolled() + step);
}

void ScrollList::OnPointerDown(const Pointer& pointer) {
  held_ = true;
  speed_ = 0;
  fingerAt_ = Along(rect().ToLocal(pointer.position).value_or(Vec2()));
}

void ScrollList::OnPointerDrag(const Pointer& pointer) {
  const std::optional<Vec2> point = rect().ToLocal(pointer.position);
  if (!point) return;
  // Measured in the list's own rectangle, which stays put while the content moves.
  const float step = Along(*point) - std::exchange(fingerAt_, Along(*point));
  if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
    // A resting finger comes through here with a step of 0, so holding still before letting go
    // takes the speed out of the fling. `ScrollTo` follows, so that it can still clear the speed
    // at an end.
    speed_ = Lerp(speed_, step / seconds, Damping(kSpeedSharpness, seconds));
  }
  ScrollTo(scrolled() + step);
}

}  // namespace tumble
