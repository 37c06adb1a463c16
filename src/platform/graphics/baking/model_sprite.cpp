/*
 * Copies the visible meshes of an object tree into a texture that stands for a picture of them.
 * The walk goes down from the model, and each submesh becomes a part with its own mesh and
 * appearance, moved into the space of the root. A template is first put under a temporary object
 * and then takes the same path.
 */
#include "platform/graphics/baking/model_sprite.h"

#include "platform/graphics/baking/mesh_combine.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace tumble {
namespace {

void CopyRenderer(const MeshRenderer& renderer, const Mat4& worldToModel, ModelTexture& texture) {
  CombineEntry entry{renderer.mesh, 0, worldToModel * renderer.transform().matrix()};
  Mesh posed;
  // Skinned vertices are posed first and then need only the world-to-model matrix, without the
  // renderer's own. The local mesh has to last until the loop below has copied from it.
  if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer); skinned && skinned->HasSkin()) {
    MeshData data{.submeshes = renderer.mesh->data().submeshes};
    skinned->AppendSkinned(data.vertices, SkinnedMeshRenderer::Pose::Rest);
    posed.SetData(std::move(data));
    entry = {posed, 0, worldToModel};
  }
  for (; entry.submesh < std::ssize(entry.mesh->data().submeshes); ++entry.submesh) {
    texture.parts.push_back({std::make_unique<Mesh>(CombineMeshes({&entry, 1})), renderer.AppearanceOf(entry.submesh)});
  }
}

void CopyTree(const Object& object, const Mat4& worldToModel, ModelTexture& texture) {
  for (const Ref<MeshRenderer>& renderer : object.GetAll<MeshRenderer>()) {
    if (renderer->enabled() && renderer->mesh) CopyRenderer(*renderer, worldToModel, texture);
  }
  // Only children are tested for being active, never the root, which is why an inactive stand can
  // still be copied.
  for (const Object* child : object.children()) {
    if (child->activeSelf()) CopyTree(*child, worldToModel, texture);
  }
}

}  // namespace

Sprite ModelSprite(const Object& model, const ModelView& view) {
  ModelTexture& texture = Assets::Create<ModelTexture>();
  texture.name = model.name;
  texture.mipmapped = true;
  texture.view = view;
  texture.view.size = glm::clamp(view.size, IVec2(1), IVec2(1024));
  const Quat unturn = Inverse(model.transform().rotation());
  // Undoes the root's position and rotation but not its scale, which stays in the copied vertices.
  CopyTree(model, Compose(unturn * -model.transform().position(), unturn), texture);
  return {.texture = texture, .size = Vec2(texture.view.size)};
}

Sprite ModelSprite(const Template& model, const ModelView& view) {
  Object& stand = Scene::Active().Add("ModelStand");
  // Must come before the child is added, so that nothing in the template wakes up.
  stand.SetActive(false);
  stand.AddChild(model);
  const Sprite sprite = ModelSprite(stand, view);
  // Replaces the name taken from the stand.
  sprite.texture->name = model.name;
  stand.DestroyNow();
  return sprite;
}

}  // namespace tumble
