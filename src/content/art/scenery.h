#pragma once

#include <functional>

#include "content/art/shapes.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/scene.h"

// Puts models into a scene, and gives it ground or sea to the horizon.
namespace tumble::art {

/// Materials that last for the whole game. Each takes its colour from the model's paint.
namespace materials {
/// The model's paint alone, for what is merged by material as the game runs.
Material& Painted();
/// With the quiet squares that large surfaces carry.
Material& Patterned();
/// Shines in its own colour.
Material& Glowing();
Material& Water();
Material& Lava();
/// See-through, with bright edges.
Material& Glass();
}  // namespace materials

/// Shows a model on an object.
MeshRenderer& Show(Object& object, const Model& model, Ref<Material> material = nullptr);
/// Shows a model on a new child.
Object& AddModel(Object& parent, std::string name, const Model& model, Vec3 localPosition = {},
                 Ref<Material> material = nullptr);

/// Shows far scenery, which casts no shadow and is drawn behind the rest.
MeshRenderer& ShowBackdrop(Object& object, const Model& model);
/// Far scenery all round, in slices made by `slice` from 0: those behind the camera are not drawn.
Object& AddHorizon(Scene& scene, int slices, const std::function<Model(int slice)>& slice);

/// A level surface that runs out to the fog in every direction.
Object& AddExpanse(Scene& scene, std::string name, Vec3 center, Material& material, Color color = kWhite);
/// Water all round, with islands and balloons from `distance` metres out.
Object& AddSea(Scene& scene, Vec3 center, float distance);

}  // namespace tumble::art
