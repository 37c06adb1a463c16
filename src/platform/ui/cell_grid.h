#pragma once

#include "platform/ui/rect.h"

namespace tumble {

struct GridShape {
  Vec2 cell{200, 200};  ///< Canvas units; every child gets this size.
  Vec2 spacing{20, 20};
  float padding = 0;
  int lanes = 0;              ///< Columns, or rows when `sideways`. 0 for as many as fit.
  bool sideways = false;      ///< Fills column by column and runs to the right, not row by row and down.
  bool grows = false;         ///< Makes its rectangle as long as its cells need, as a scroll list's content must be.
  Vec2 align = anchor::kTop;  ///< Where the block of cells lies when there is room to spare.

  bool operator==(const GridShape&) const = default;
};

/// On a child of a grid: it keeps the place it is given, and the grid lays out the others as if it were not there.
class OutOfLayout final : public CanvasElement {};

/// Lays its active children out in sibling order, but for those that are out of its layout. It catches up with changes
/// at the end of the frame.
class CellGrid final : public CanvasElement {
 public:
  explicit CellGrid(GridShape shape = {}) : shape_(shape) {}

  const GridShape& shape() const { return shape_; }
  void SetShape(const GridShape& shape);
  /// For code that needs the children's places before the frame ends.
  void ArrangeNow();

 private:
  void OnEnable() override;
  void OnChildrenChanged() override { ArrangeSoon(); }
  void OnResized() override { ArrangeSoon(); }
  void ArrangeSoon();

  GridShape shape_;
  bool waiting_ = false;
};

}  // namespace tumble
