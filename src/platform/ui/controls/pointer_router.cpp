/*
 * Follows each touch from press to release and calls the handlers of the object that received it.
 * `Route` first ends the presses that have lost their touch or their object, then moves, ends or
 * begins one for each touch. Handlers may end presses from within a callback, so the code sends
 * copies and looks a press up again by its id afterwards. `End` is the one way out, which pairs
 * every `OnPointerDown` with an `OnPointerUp`.
 */
#include "platform/ui/controls/pointer_router.h"

#include "platform/core/screen.h"
#include "platform/ui/interface.h"
#include "platform/ui/rect.h"

namespace tumble {
namespace {

/// A share of the screen's height. A thumb wanders less than this during a tap.
constexpr float kDragThreshold = 0.02f;

}  // namespace

Ref<Object> PointerRouter::ReceiverAt(Vec2 screenPoint) {
  Ref<Object> object = Interface::HitTop(screenPoint);
  while (object && LiveHandlers(*object).empty()) object = object->parent();
  return object;
}

void PointerRouter::Route() {
  // Loops over a copy, since `End` erases from `presses_`. A touch that has just begun does not
  // count as listed: if its id was used before, the old press must end before the new one begins.
  for (const Press& press : std::vector(presses_)) {
    const int id = press.pointer.id;
    const bool listed = std::ranges::any_of(
        Input::AllTouches(), [&](const Touch& touch) { return touch.id == id && touch.phase != TouchPhase::Began; });
    if (!listed || !press.receiver || !press.receiver->IsActive()) End(id, false);
  }
  for (const Touch& touch : Input::AllTouches()) {
    const Pointer pointer{touch.id, touch.position, touch.delta};
    if (touch.phase != TouchPhase::Began) {
      Move(pointer);
      // The move comes first, so the press ends at the touch's last position. A touch that is over
      // in any phase but `Ended` gives no click.
      if (touch.IsOver()) End(touch.id, touch.phase == TouchPhase::Ended);
    } else if (Screen::IsMobile() || !Input::IsPointerLocked()) {
      lastPressed_ = ReceiverAt(touch.position);
      if (lastPressed_) Input::Take(touch.id);
      Begin(pointer, lastPressed_);
    }
  }
}

void PointerRouter::LetGoOf(const Object& object) {
  const auto held = std::ranges::find_if(presses_, [&](const Press& press) { return press.receiver.Get() == &object; });
  if (held != presses_.end()) End(held->pointer.id, false);
}

PointerRouter::Handlers PointerRouter::LiveHandlers(const Object& object) {
  Handlers handlers = object.GetAll<PointerHandler>();
  // The cast is to a reference and throws on failure, so a `PointerHandler` must also be a
  // `Component`.
  std::erase_if(handlers, [](const auto& handler) { return !dynamic_cast<Component&>(*handler).IsLive(); });
  return handlers;
}

bool PointerRouter::KeepsDrags(const Handlers& handlers) {
  // One handler that keeps drags is enough. An empty list gives false, so the search in
  // `OfferDragAbove` climbs past objects without handlers.
  return std::ranges::any_of(handlers, [](const auto& handler) { return handler && handler->KeepsDrags(); });
}

void PointerRouter::Send(Press press, void (PointerHandler::*callback)(const Pointer&)) {
  // `End` has already erased the press when it sends these two, so they must reach the handlers
  // without it. Other callbacks stop as soon as a handler has ended the press.
  const bool closing = callback == &PointerHandler::OnPointerUp || callback == &PointerHandler::OnPointerClick;
  for (const Ref<PointerHandler>& handler : press.handlers) {
    if (!closing && !Get().Find(press.pointer.id)) return;
    if (handler) Guarded(dynamic_cast<Component&>(*handler), [&] { ((*handler).*callback)(press.pointer); });
  }
}

PointerRouter::Press* PointerRouter::Find(int id) {
  const auto found = std::ranges::find_if(presses_, [&](const Press& press) { return press.pointer.id == id; });
  return found == presses_.end() ? nullptr : &*found;
}

void PointerRouter::Begin(const Pointer& pointer, Ref<Object> receiver) {
  // A second finger on an object that is already held is ignored until its next press.
  if (!receiver || std::ranges::count(presses_, receiver, &Press::receiver) > 0) return;
  presses_.push_back({pointer, pointer.position, receiver});
  for (const Ref<PointerHandler>& handler : LiveHandlers(*receiver)) {
    Press* press = Find(pointer.id);
    if (!press) return;
    // Listed before its `OnPointerDown`, so that a handler which ends the press in that very call
    // still gets its `OnPointerUp`. Handlers not yet reached get neither.
    press->handlers.push_back(handler);
    Send({.pointer = pointer, .handlers = {handler}}, &PointerHandler::OnPointerDown);
  }
}

void PointerRouter::Move(const Pointer& pointer) {
  Press* press = Find(pointer.id);
  if (!press) return;
  const bool moved = pointer.position != press->pointer.position;
  press->pointer = pointer;
  if (!moved) return Send(*press, &PointerHandler::OnPointerRest);

  const Ref<Rect> rect = press->receiver ? press->receiver->Get<Rect>() : nullptr;
  // Without a `Rect` the object counts as never left. Coming back inside sets the flag again, so
  // one press can exit more than once.
  const bool wasInside = std::exchange(press->inside, !rect || rect->Contains(pointer.position));
  const Press now = *press;
  Send(now, &PointerHandler::OnPointerDrag);
  if (wasInside && !now.inside) Send(now, &PointerHandler::OnPointerExit);
  OfferDragAbove(pointer);
}

void PointerRouter::OfferDragAbove(const Pointer& pointer) {
  const Press* press = Find(pointer.id);
  if (!press || !press->receiver || KeepsDrags(press->handlers)) return;
  // On a screen 1000 pixels high, the finger has to be 20 pixels from where it went down.
  if (Distance(pointer.position, press->origin) < kDragThreshold * static_cast<float>(Screen::Size().y)) return;
  Ref<Object> above = press->receiver->parent();
  while (above && !KeepsDrags(LiveHandlers(*above))) above = above->parent();
  if (!above) return;

  // Copied because `End` erases the press. The new receiver gets its press at the origin and then
  // the whole way as one drag, so the distance up to the threshold is not lost.
  const Vec2 origin = press->origin;
  End(pointer.id, false);
  Begin({pointer.id, origin, {}}, above);
  Move({pointer.id, pointer.position, pointer.position - origin});
}

void PointerRouter::End(int id, bool mayClick) {
  const Press* found = Find(id);
  if (!found) return;
  // Copied and erased before any callback, so that a nested `End` finds nothing and sends no
  // second `OnPointerUp`. Whether it clicks is also settled first, as `OnPointerUp` may move or
  // hide the object.
  const Press press = *found;
  presses_.erase(presses_.begin() + (found - presses_.data()));
  // A button that sinks or shrinks under a finger at its very edge has still been tapped.
  const bool clicks = mayClick && press.receiver &&
                      (press.pointer.position == press.origin || ReceiverAt(press.pointer.position) == press.receiver);
  Send(press, &PointerHandler::OnPointerUp);
  if (clicks) Send(press, &PointerHandler::OnPointerClick);
}

}  // namespace tumble
