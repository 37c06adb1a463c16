/*
 * Walks a canvas's tree from parent to child, gathers the live graphics with all that they
 * inherit, and sorts them by `order`.
 */
#include "platform/ui/drawing/canvas_walk.h"

#include "platform/ui/canvas.h"

namespace tumble {

Area Inherited::Around(const Area& local) const {
  const Bounds box = Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.Transformed(toMesh);
  return {Vec2(box.min), Vec2(box.max)};
}

std::vector<ShownGraphic> CanvasWalk::Graphics(const Canvas& root) {
  std::vector<ShownGraphic> shown;
  Visit(root.object(), {.toMesh = root.IsInWorld() ? Mat4() : root.transform().matrix()}, shown);
  // The sort is stable, so graphics of equal order keep the tree's order, with children above
  // their parents and later siblings above earlier ones.
  if (!std::ranges::is_sorted(shown, {}, &Inherited::order)) std::ranges::stable_sort(shown, {}, &Inherited::order);
  return shown;
}

void CanvasWalk::Visit(const Object& object, Inherited inherited, std::vector<ShownGraphic>& shown) {
  // Only a pose that has been read reports its next move.
  object.transform().matrix();

  const size_t first = shown.size();
  for (const auto& component : object.components()) {
    auto* element = dynamic_cast<CanvasElement*>(component.get());
    if (!element) continue;
    if (element->IsLive()) {
      element->HandDown(inherited);
      if (auto* graphic = dynamic_cast<Graphic*>(element)) shown.push_back({{}, graphic});
    } else if (dynamic_cast<Canvas*>(element)) {
      // A canvas that is not live hides its whole branch, including graphics already added from
      // components before it. Any other element that is not live is merely skipped, and the
      // children are still visited.
      return shown.resize(first);
    }
  }
  // Filled in only after every component has handed down, so a tint also reaches a graphic listed
  // before the component that sets it.
  for (size_t i = first; i < shown.size(); ++i) static_cast<Inherited&>(shown[i]) = inherited;

  // `inherited.toMesh` is overwritten for each child, so the object's own matrix is kept for the
  // next sibling to start from.
  const Mat4 toMesh = inherited.toMesh;
  for (const Object* child : object.children()) {
    if (!child->activeSelf()) continue;
    const Transform& pose = child->transform();
    inherited.toMesh = toMesh * Compose(pose.localPosition(), pose.localRotation(), pose.localScale());
    Visit(*child, inherited, shown);
  }
}

}  // namespace tumble
