/*
 * Ties each element to its rectangle and to the outermost canvas above it, which it marks as
 * changed when it needs a redraw.
 */
#include "platform/ui/element.h"

#include "platform/ui/canvas.h"

namespace tumble {
namespace {

Ref<Canvas> OutermostCanvas(Object& object) {
  Ref<Canvas> outermost;
  for (Ref<Object> each = object; each; each = each->parent()) {
    if (const Ref<Canvas> canvas = each->Get<Canvas>()) outermost = canvas;
  }
  return outermost;
}

}  // namespace

Rect& CanvasElement::rect() const {
  if (!rect_) rect_ = object().GetOrAdd<Rect>();
  return *rect_;
}

Ref<Canvas> CanvasElement::RootCanvas() const { return IsLive() && root_ ? root_ : OutermostCanvas(object()); }

void CanvasElement::Redraw() const {
  if (root_) root_->changed_ = true;
}

void CanvasElement::OnEnable() {
  rect();
  FindCanvas();
}

void CanvasElement::FindCanvas() {
  // Marks the canvas being left, then the one joined, since both pictures change.
  Redraw();
  root_ = OutermostCanvas(object());
  Redraw();
}

}  // namespace tumble
