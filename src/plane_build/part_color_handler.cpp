/*
 * Tints a chosen set of renderers through their material overrides, falling back to the object's
 * own renderer.
 */
#include "plane_build/part_color_handler.h"

#include "platform/graphics/mesh_renderer.h"

namespace tumble::plane_build {

void PartColorHandler::OnStart() {
  if (!renderers.empty()) return;
  if (const Ref<MeshRenderer> own = object().Get<MeshRenderer>()) renderers.push_back(own);
}

void PartColorHandler::SetColor(Color color) {
  for (const Ref<MeshRenderer>& renderer : renderers) {
    if (renderer) renderer->overrides.Set(kBaseColor, color);
  }
}

// Drops all overrides of these renderers, not just the colour.
void PartColorHandler::ResetColor() {
  for (const Ref<MeshRenderer>& renderer : renderers) {
    if (renderer) renderer->overrides.Clear();
  }
}

}  // namespace tumble::plane_build
