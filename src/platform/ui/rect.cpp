/*
 * Lays out a rectangle inside its parent's and converts points between its plane and the screen.
 * Layout ends in Place, which stores the spot, writes the transform, then hands a changed area
 * down to child rectangles through FollowParent. The transform can also be moved from outside, so
 * offset() compares it with the position last written to tell which of the two holds the truth.
 */
#include "platform/ui/rect.h"

#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/pointer_router.h"

namespace tumble {

Spot Rect::spot() const {
  Spot current = spot_;
  current.offset = offset();
  return current;
}

void Rect::Place(const Spot& spot) {
  const Area parent = ParentArea();
  spot_ = spot;
  anchorPoint_ = AnchorIn(parent);
  const Vec3 position(anchorPoint_ + spot_.offset, transform().localPosition().z);
  if (position != transform().localPosition()) transform().SetLocalPosition(position);
  // Read back from the transform rather than copied from the local value, because offset()
  // compares the two exactly.
  placedAt_ = Vec2(transform().localPosition());

  const Vec2 size = glm::max(parent.Size() * (spot_.anchorMax - spot_.anchorMin) + spot_.size, Vec2());
  const Area area{-spot_.pivot * size, (1.0f - spot_.pivot) * size};
  // Children depend on the area alone, so a mere move ends here. A new area must be stored before
  // the loops, since children read it through ParentArea.
  if (area == area_) return;
  Change(area_, area);
  for (const Ref<CanvasElement>& element : object().GetAll<CanvasElement>()) element->OnResized();
  for (const Object* child : object().children()) {
    if (const Ref<Rect> inner = child->Get<Rect>()) inner->FollowParent();
  }
}

Vec2 Rect::offset() const {
  const Vec2 position(transform().localPosition());
  return position == placedAt_ ? spot_.offset : position - anchorPoint_;
}

void Rect::SetOffset(Vec2 offset) {
  Spot moved = spot_;
  moved.offset = offset;
  Place(moved);
}

void Rect::SetSize(Vec2 size) {
  Spot resized = spot();
  // With a parent 200 wide and anchors at 0 and 1, asking for 180 stores -20, which Place adds
  // back to 200.
  resized.size = size - ParentArea().Size() * (spot_.anchorMax - spot_.anchorMin);
  Place(resized);
}

bool Rect::Contains(Vec2 screenPoint) const {
  const std::optional<Vec2> local = ToLocal(screenPoint);
  return local && area_.Contains(*local);
}

std::optional<Vec2> Rect::ToLocal(Vec2 screenPoint) const {
  const bool inWorld = StandsInWorld();
  if (inWorld && !Camera::Main()) return {};
  Ray ray = inWorld ? Camera::Main()->RayThrough(screenPoint) : Ray{Vec3(screenPoint, 0), kForward};
  if (inWorld) {
    // A canvas seen from behind shows its mirror image, so the ray is mirrored back onto the canvas as authored.
    const Mat4 mirror = RootCanvas()->Mirror();
    ray = {TransformPoint(mirror, ray.origin), TransformVector(mirror, ray.direction)};
  }

  // Solved without the inverse matrix, which a z scale of 0 would leave undefined.
  const Mat4& matrix = transform().matrix();
  const Vec3 across(matrix[0]), upward(matrix[1]), fromPivot = ray.origin - Vec3(matrix[3]);
  const Vec3 normal = Cross(across, upward);
  const float facing = Dot(normal, ray.direction);
  // A ray along the plane never meets it. In the world, a positive quotient means that the plane
  // lies behind the ray's origin; on a screen canvas either side counts.
  if (facing == 0 || (inWorld && Dot(normal, fromPivot) / facing > 0)) return {};
  return Vec2(Dot(Cross(fromPivot, upward), ray.direction), Dot(Cross(across, fromPivot), ray.direction)) / facing;
}

std::optional<Vec2> Rect::ToScreen(Vec2 localPoint) const {
  const Vec3 point = transform().ToWorld(Vec3(localPoint, 0));
  if (!StandsInWorld()) return Vec2(point);
  if (!Camera::Main()) return {};
  const Vec3 seen = Camera::Main()->ToScreen(TransformPoint(RootCanvas()->Mirror(), point));
  if (seen.z <= 0) return {};
  return Vec2(seen);
}

void Rect::OnCreate() {
  WatchTransform();
  // It has not heard of any change of parent so far.
  OnReparented();
}

void Rect::OnDisable() {
  CanvasElement::OnDisable();
  PointerRouter::Get().LetGoOf(object());
}

void Rect::OnReparented() {
  CanvasElement::OnReparented();
  // The transform stays where the change of parent left it, so the offset is measured afresh.
  Spot kept = spot();
  // With the old anchor at 100 and the transform at 130, the offset is 30. If the new anchor is at
  // 50, it becomes 30 + 100 - 50 = 80, and the position is 130 still.
  kept.offset += anchorPoint_ - AnchorIn(ParentArea());
  Place(kept);
}

Area Rect::ParentArea() const {
  const Ref<Object> parent = object().parent();
  const Ref<Rect> outer = parent ? parent->Get<Rect>() : nullptr;
  return outer ? outer->area_ : Area();
}

Vec2 Rect::AnchorIn(const Area& parent) const {
  return parent.min + parent.Size() * glm::mix(spot_.anchorMin, spot_.anchorMax, spot_.pivot);
}

bool Rect::StandsInWorld() const {
  const Ref<Canvas> root = RootCanvas();
  return root && root->IsInWorld();
}

void Rect::FollowParent() { Place(spot()); }

Rect& AddRect(Object& parent, std::string name, const Spot& spot) {
  Rect& rect = parent.AddChild(std::move(name)).Add<Rect>();
  rect.Place(spot);
  return rect;
}

}  // namespace tumble
