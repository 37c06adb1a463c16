#pragma once

#include "platform/core/math.h"

namespace tumble {

/// A finger, or the mouse with its left button down.
struct Pointer {
  int id = 0;
  Vec2 position;  ///< Screen point.
  Vec2 delta;     ///< Pixels since the last frame.
};

/// A second base for a component that takes presses; override the callbacks privately.
/// A press goes to the enabled handlers of the topmost graphic's object, or of the nearest one above it that has any,
/// and stays with them wherever it moves. An object takes one press at a time.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

 private:
  friend class PointerRouter;

  virtual void OnPointerDown(const Pointer&) {}
  /// In each later frame in which it moved.
  virtual void OnPointerDrag(const Pointer&) {}
  /// In each later frame in which it did not.
  virtual void OnPointerRest(const Pointer&) {}
  /// It slid off the object's rectangle, and is still down.
  virtual void OnPointerExit(const Pointer&) {}
  /// Follows every `OnPointerDown`: at once when the object is hidden or destroyed while held.
  virtual void OnPointerUp(const Pointer&) {}
  /// After `OnPointerUp`, when it was let go over the object.
  virtual void OnPointerClick(const Pointer&) {}
  /// False lets a handler further up, such as a scroll list, take the press over once it has moved.
  virtual bool KeepsDrags() const { return true; }
};

}  // namespace tumble
