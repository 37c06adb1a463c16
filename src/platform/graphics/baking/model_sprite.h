#pragma once

#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/scene/object.h"

namespace tumble {

/// How a model is pictured. It is always centred, and fills the picture but for the margin.
struct ModelView {
  IVec2 size{256, 256};  ///< Pixels.
  float yaw = 25;        ///< Degrees round the model. At 0 it faces the viewer.
  float pitch = 15;      ///< Degrees from above.
  float margin = 0.05f;  ///< Share of the picture left clear at each side.
};

/// A picture, on a clear background, of the meshes at and below `model` as they are now. The model itself may be
/// inactive, and may be destroyed afterwards. Nothing is drawn until the sprite is first shown.
Sprite ModelSprite(const Object& model, const ModelView& view = {});
/// The same of a template, none of whose callbacks run.
Sprite ModelSprite(const Template& model, const ModelView& view = {});

/// The texture of such a sprite. It holds a copy of the model in place of pixels.
class ModelTexture : public Texture {
 public:
  struct Part {
    std::unique_ptr<Mesh> mesh;  ///< In the space of the model's root, with one submesh.
    Appearance appearance;
  };

  ModelView view;
  std::vector<Part> parts;
};

}  // namespace tumble
