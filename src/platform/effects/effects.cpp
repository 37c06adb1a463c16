/*
 * Runs the enabled effects in two passes: `Advance` steps them while game time passes, and `AddTo`
 * rebuilds the meshes of those on layers the main camera sees.
 */
#include "platform/effects/effects.h"

#include "platform/effects/effect.h"
#include "platform/graphics/camera.h"

namespace tumble {

void Effect::OnEnable() { Effects::Get().live_.Add(*this); }

void Effect::OnDisable() { Effects::Get().live_.Remove(*this); }

void Effects::Advance() {
  const float seconds = Time::Delta();
  if (seconds <= 0) return;
  for (const Ref<Effect>& effect : live_) effect->Advance(seconds);
}

void Effects::AddTo(Overlays& overlays) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Facing facing{camera->transform().position(), camera->transform().right(), camera->transform().up()};
  for (const Ref<Effect>& effect : live_) {
    if (!camera->visibleLayers.Has(effect->object().layer())) continue;
    OverlayMesh& mesh = effect->mesh_;
    mesh.vertices.clear();
    mesh.indices.clear();
    mesh.batches.clear();
    effect->Build(mesh, facing);
    // The overlay points at the effect's own mesh, so the effect must outlive the drawing, and the
    // next call overwrites it.
    if (!mesh.indices.empty()) overlays.inWorld.push_back({&mesh, Mat4()});
  }
}

}  // namespace tumble
