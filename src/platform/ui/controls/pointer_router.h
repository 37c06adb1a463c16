#pragma once

#include <optional>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/ui/controls/pointer.h"

namespace tumble {

/// Turns touches into the callbacks of `PointerHandler`.
class PointerRouter : public Current<PointerRouter> {
 public:
  /// The object that a press there would go to.
  static Ref<Object> ReceiverAt(Vec2 screenPoint);

  void Route();
  /// Ends the press that `object` holds, if any, without a click.
  void LetGoOf(const Object& object);
  Ref<Object> lastPressed() const { return lastPressed_; }

 private:
  using Handlers = std::vector<Ref<PointerHandler>>;

  struct Press {
    Pointer pointer;
    Vec2 origin;
    Ref<Object> receiver;
    Handlers handlers;  ///< Those that have had `OnPointerDown`.
    bool inside = true;
  };

  static Handlers LiveHandlers(const Object& object);
  static bool KeepsDrags(const Handlers& handlers);
  /// By value, since a handler can end the press.
  static void Send(Press press, void (PointerHandler::*callback)(const Pointer&));

  Press* Find(int id);
  void Begin(const Pointer& pointer, Ref<Object> receiver);
  void Move(const Pointer& pointer);
  void OfferDragAbove(const Pointer& pointer);
  void End(int id, bool mayClick);

  std::vector<Press> presses_;
  Ref<Object> lastPressed_;
};

}  // namespace tumble
