#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/scene/object.h"

namespace tumble {

class Canvas;
class CanvasPainter;
class Rect;
struct Inherited;

/// The base of the components that make up a canvas. What changes the picture has a setter, so that only a canvas that
/// changed is rebuilt.
class CanvasElement : public Component {
 public:
  /// The rectangle on its object, which is added when missing.
  Rect& rect() const;
  /// The outermost canvas around it; there may be none.
  Ref<Canvas> RootCanvas() const;

 protected:
  void Redraw() const;
  template <class Value>
  void Change(Value& field, const Value& value) {
    if (field == value) return;
    field = value;
    Redraw();
  }

  // An override calls these too.
  void OnEnable() override;
  void OnDisable() override { Redraw(); }
  void OnReparented() override { FindCanvas(); }

 private:
  friend class Canvas;
  friend class CanvasWalk;
  friend class Rect;

  /// Changes what its own object and those below it inherit.
  virtual void HandDown(Inherited&) const {}
  virtual void OnResized() {}
  void FindCanvas();

  mutable Ref<Rect> rect_;
  Ref<Canvas> root_;  ///< Up to date only while live.
};

/// Something visible that fills its rectangle: an image or a label.
class Graphic : public CanvasElement {
 public:
  bool takesHits = true;  ///< Off, a press goes through to what lies behind.

  Color color() const { return color_; }
  void SetColor(Color color) { Change(color_, color); }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

 private:
  friend class Canvas;

  virtual void Paint(CanvasPainter& painter) const = 0;

  Color color_;
};

}  // namespace tumble
