#pragma once

#include "platform/ui/controls/pointer.h"
#include "platform/ui/rect.h"

namespace tumble {

/// Slides a longer child past its own rectangle, by drag, fling or wheel. It needs a `Clipper`, and a graphic to be
/// hit between the items; a clear image will do.
class ScrollList final : public CanvasElement, public PointerHandler {
 public:
  Ref<Rect> content;  ///< Anchored and pivoted at the top, or at the left when `sideways`.
  bool sideways = false;

  /// Canvas units from the start.
  float scrolled() const;
  /// How far it can scroll.
  float Range() const;
  /// Clamped to the range.
  void ScrollTo(float distance);

 private:
  void OnStart() override { Require(content, "content"); }
  void OnLateFrame() override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerRest(const Pointer& pointer) override { OnPointerDrag(pointer); }
  void OnPointerUp(const Pointer&) override { held_ = false; }
  float Along(Vec2 local) const { return sideways ? -local.x : local.y; }

  float fingerAt_ = 0;
  float speed_ = 0;  ///< Canvas units a second.
  bool held_ = false;
};

}  // namespace tumble
