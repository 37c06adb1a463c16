/*
 * Places a grid's children in rows or columns. Changes only put the grid on Interface's list of
 * unarranged ones, so several in a row need a single run of ArrangeNow.
 */
#include "platform/ui/cell_grid.h"

#include "platform/ui/interface.h"

namespace tumble {

void CellGrid::SetShape(const GridShape& shape) {
  shape_ = shape;
  ArrangeSoon();
}

void CellGrid::ArrangeNow() {
  std::vector<Ref<Rect>> cells;
  for (const Object* child : object().children()) {
    const Ref<Rect> cell = child->Get<Rect>();
    if (cell && child->activeSelf() && !child->Get<OutOfLayout>()) cells.push_back(cell);
  }
  const int count = static_cast<int>(cells.size());
  const int along = shape_.sideways ? 0 : 1, across = 1 - along;
  const Vec2 pitch = shape_.cell + shape_.spacing;
  // One spacing is added because n cells have n - 1 gaps: 860 units without padding, with cells of
  // 200 and spacing of 20, give 880 / 220 = 4 lanes.
  const float room = rect().size()[across] - 2 * shape_.padding + shape_.spacing[across];
  const int lanes = std::max(1, shape_.lanes > 0 ? shape_.lanes : FloorToInt(room / pitch[across] + 0.001f));

  Vec2 filled;
  filled[across] = static_cast<float>(std::min(lanes, count));
  filled[along] = static_cast<float>((count + lanes - 1) / lanes);
  // Without cells this would be minus one spacing, hence the floor of zero.
  const Vec2 block = glm::max(filled * pitch - shape_.spacing, Vec2());
  if (shape_.grows) {
    Vec2 size = rect().size();
    size[along] = block[along] + 2 * shape_.padding;
    rect().SetSize(size);
  }

  const Vec2 spare = rect().size() - block - 2 * shape_.padding;
  const Vec2 start = shape_.padding + spare * Vec2(shape_.align.x, 1 - shape_.align.y);
  for (int i = 0; i < count; ++i) {
    Vec2 index;
    index[across] = static_cast<float>(i % lanes);
    index[along] = static_cast<float>(i / lanes);
    cells[i]->Place(Spot::At(anchor::kTopLeft, (start + index * pitch) * Vec2(1, -1), shape_.cell));
  }
  waiting_ = false;
}

void CellGrid::OnEnable() {
  CanvasElement::OnEnable();
  // A mark left from before the grid was disabled would keep it off the list.
  waiting_ = false;
  ArrangeSoon();
}

void CellGrid::ArrangeSoon() {
  if (IsLive() && !std::exchange(waiting_, true)) Interface::Get().unarranged_.emplace_back(*this);
}

}  // namespace tumble
