#pragma once

#include "platform/graphics/overlay.h"
#include "platform/scene/object.h"

namespace tumble {

/// Where the camera is, for things that turn to face it.
struct Facing {
  Vec3 eye;
  Vec3 right;
  Vec3 up;
};

/// The base of particles, lines and trails: unlit, see-through, without shadow, and one draw call each.
class Effect : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Effects;

  /// Each frame in which game time passes, drawn or not.
  virtual void Advance(float /*seconds*/) {}
  /// Fills an empty mesh, in world space. Only when drawing.
  virtual void Build(OverlayMesh& mesh, const Facing& camera) const = 0;

  OverlayMesh mesh_;
};

}  // namespace tumble
