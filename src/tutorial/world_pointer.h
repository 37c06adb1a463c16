#pragma once

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/object.h"

namespace tumble {
class Material;
class MeshRenderer;
class TaperedLine;
}  // namespace tumble

namespace tumble::tutorial {

enum class PointerType { Line, Cube, Arrow };

/// A pointer in the world from the player to a target, kept between them as they move: a line from the player's
/// chest, a see-through box, or a line with a ball at the target's end.
class WorldPointer3D : public Component {
 public:
  Ref<Object> pointerObject;  ///< "LinePointer" or "CubePointer", while shown.
  Ref<Object> player, target;
  PointerType currentType = PointerType::Line;
  Ref<TaperedLine> lineRenderer;
  Ref<Object> cubeObject;
  Ref<MeshRenderer> cubeRenderer;

  /// `width` in metres; the line tapers to half of it. Without `material`, one of `color`.
  void ShowPointer(Ref<Object> from, Ref<Object> to, PointerType type, Ref<Material> material, Color color,
                   float width);
  void HidePointer();
  void SetColor(Color color);

 private:
  void OnLateFrame() override;
  void OnDestroy() override { HidePointer(); }

  void BuildLine(Ref<Material> material, Color color, float width);
};

/// A volume that tells when the player walks in, while it is active. Exits are not told, and a player already inside
/// when it becomes active must leave and come back.
class TutorialTriggerZone : public Component {
 public:
  std::string playerTag = "Player";
  bool isActive = false;
  bool showGizmo = true;  ///< For a level editor's view.
  Color gizmoColor{1, 0.92f, 0.016f, 0.3f};
  Event<Object&> onPlayerEntered;

  void Activate() { isActive = true; }
  void Deactivate() { isActive = false; }

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace tumble::tutorial
