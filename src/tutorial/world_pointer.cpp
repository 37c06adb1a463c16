/*
 * Shows one pointer at a time between two objects and raises an event when the player enters a
 * trigger volume. ShowPointer clears whatever stood before, keeps both ends in `player` and
 * `target`, builds the shape as a child object and places it at once. From then on the late-frame
 * step reads both positions again and moves the shape, so it follows either end. The trigger zone
 * shares no state with the pointer.
 */
#include "tutorial/world_pointer.h"

#include "platform/effects/ribbons.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/primitives.h"
#include "platform/physics/collider.h"

namespace tumble::tutorial {
namespace {

constexpr Vec3 kChest{0, 1, 0};  ///< Above the player's feet, where the pointer leaves it.

Ref<Material> Painted(Ref<Material> given, Color color) {
  return given ? given : Ref<Material>(Assets::Create<Material>(color));
}

MeshRenderer& AddShape(Object& object, Ref<Mesh> mesh, Ref<Material> material) {
  auto& renderer = object.Add<MeshRenderer>(mesh, material);
  renderer.castsShadow = false;
  return renderer;
}

}  // namespace

void WorldPointer3D::ShowPointer(Ref<Object> from, Ref<Object> to, PointerType type, Ref<Material> material,
                                 Color color, float width) {
  // Before the check for missing ends, so a call with an empty one still takes the old pointer
  // away.
  HidePointer();
  if (!from || !to) return;
  player = from;
  target = to;
  currentType = type;
  switch (type) {
    case PointerType::Line: BuildLine(material, color, width); break;
    case PointerType::Cube: {
      Object& box = object().AddChild("CubePointer");
      Ref<Material> painted = Painted(material, color);
      // See-through, whichever material it was given.
      painted->SetColor(painted->color().WithAlpha(0.5f));
      cubeRenderer = AddShape(box, CubeMesh(), painted);
      cubeObject = box;
      pointerObject = box;
      break;
    }
    case PointerType::Arrow: {
      BuildLine(material, color, width);
      Object& head = pointerObject->AddChild("ArrowHead");
      AddShape(head, SphereMesh(), Painted(material, color));
      // The ball is five line widths across its scale: a width of 0.1 gives 0.5.
      head.transform().SetLocalScale(Vec3(width * 5));
      break;
    }
  }
  // Places the new shape now; the box has no position, turn or length until this runs.
  OnLateFrame();
}

void WorldPointer3D::BuildLine(Ref<Material> /*material*/, Color color, float width) {
  // A line is drawn unlit in its own colours: a material has nothing to add.
  Object& line = object().AddChild("LinePointer");
  auto& band = line.Add<TaperedLine>();
  band.startColor = band.endColor = color;
  band.startWidth = width;
  band.endWidth = width * 0.5f;
  band.points = {player->transform().position() + kChest, target->transform().position()};
  lineRenderer = band;
  pointerObject = line;
}

void WorldPointer3D::OnLateFrame() {
  if (!pointerObject || !player || !target) return;
  const Vec3 from = player->transform().position();
  const Vec3 to = target->transform().position();
  if (currentType == PointerType::Cube) {
    const Vec3 start = from + kChest;
    const Vec3 span = to - start;
    Transform& box = cubeObject->transform();
    // The box is centred on its own middle, so it sits halfway and is stretched along z by the
    // full distance. With the player at (0, 0, 0) and the target at (0, 1, 4), the start is (0, 1,
    // 0), the middle (0, 1, 2) and the length 4.
    box.SetPosition(start + span / 2.0f);
    // A span of almost no length has no direction to look along; the box keeps its last turn.
    if (Length(span) > 0.01f) box.SetRotation(LookRotation(span, kUp));
    box.SetLocalScale({0.3f, 0.3f, Length(span)});
    return;
  }
  if (lineRenderer) lineRenderer->points = {from + kChest, to};
  if (currentType != PointerType::Arrow) return;
  if (const Ref<Object> head = pointerObject->Find("ArrowHead")) {
    head->transform().SetPosition(to);
    if (Distance(from, to) > 0.01f) {
      head->transform().SetRotation(LookRotation(to - from, kUp) * AngleAxis(90, kRight));
    }
  }
}

void WorldPointer3D::HidePointer() {
  // The arrow's ball is a child of the line and goes with it, and `cubeObject` is the same object
  // as `pointerObject`, so one call is enough.
  if (pointerObject) pointerObject->Destroy();
  pointerObject = nullptr;
  lineRenderer = nullptr;
  cubeObject = nullptr;
  cubeRenderer = nullptr;
}

void WorldPointer3D::SetColor(Color color) {
  if (lineRenderer) lineRenderer->startColor = lineRenderer->endColor = color;
  if (cubeRenderer) cubeRenderer->OwnMaterial().SetColor(color);
}

void TutorialTriggerZone::OnCreate() {
  if (const Ref<Collider> collider = object().Get<Collider>()) collider->SetTrigger(true);
}

void TutorialTriggerZone::OnTriggerEnter(Collider& other) {
  if (isActive && other.object().tag == playerTag) onPlayerEntered.Raise(other.object());
}

}  // namespace tumble::tutorial
