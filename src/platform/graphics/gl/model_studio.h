#pragma once

#include "platform/graphics/baking/model_sprite.h"
#include "platform/graphics/gl/mesh_pass.h"

namespace tumble::gl {

/// Draws a model sprite's picture, in the same light whatever the scene. It changes the framebuffer and the view.
Bitmap PaintModel(const ModelTexture& model, Device& device, MeshPass& meshes);

}  // namespace tumble::gl
