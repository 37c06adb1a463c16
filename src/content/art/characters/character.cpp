/*
 * Puts a figure into the scene as an object with an animator, a skeleton of child objects and a
 * mesh bound to it. `kJoints` orders both the bind poses and the bones, so an index must mean the
 * same joint in each. `AddSkin` comes first: attachments look up its bones, and footwear borrows
 * its renderer's list.
 */
#include "content/art/characters/character.h"

#include "content/art/characters/figure.h"
#include "content/art/characters/moves.h"
#include "content/art/characters/skins.h"
#include "platform/animation/animator.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace tumble::art {
namespace {

/// Modelled when the scene first asks for it, and shared until the scene changes, with a plainer figure for its shadow
/// and for when it is far away.
Mesh& SkinnedMesh(const std::string& name, const std::function<Model()>& model) {
  const auto bound = [&](const Model& posed) -> Mesh& {
    MeshData data = posed.data();
    // The joints rest unturned, so the negated position is the whole inverse.
    for (const figure::Joint& joint : figure::kJoints) data.bindPoses.push_back(Compose(-joint.position));
    Mesh& mesh = Assets::Create<Mesh>(std::move(data));
    mesh.name = name;
    return mesh;
  };
  return Assets::Shared("character/" + name, [&]() -> Mesh& {
    Mesh& mesh = bound(model());
    // Has to be in scope while the model is built a second time.
    const Plainer plainer;
    mesh.plainer = bound(model());
    return mesh;
  });
}

std::vector<Ref<Object>> AddSkeleton(Object& skin) {
  std::vector<Ref<Object>> bones;
  for (const figure::Joint& joint : figure::kJoints) {
    // A parent must precede its children in `kJoints`; the first joint hangs on the skin itself.
    Object& parent = bones.empty() ? skin : *bones[static_cast<size_t>(joint.parent)];
    bones.push_back(parent.AddChild(joint.name, joint.position - figure::JointOf(joint.parent).position));
  }
  return bones;
}

}  // namespace

Object& AddSkin(Object& parent, int skin, Vec3 localPosition) {
  const Authoring authoring;
  Object& object = parent.AddChild(SkinName(skin), localPosition);
  object.Add<Animator>(CharacterMoves());
  object.Add<SkinnedMeshRenderer>(SkinnedMesh(object.name, [skin] { return SkinModel(skin); })).bones =
      AddSkeleton(object);
  return object;
}

Object& AddAttachment(Object& skin, Bone bone, std::string name) {
  // Cancels the joint's resting place, so things modelled in the figure's own space fit unchanged.
  return skin.Find(figure::PathOf(bone))->AddChild(std::move(name), -figure::JointOf(bone).position);
}

Object& AddFootwear(Object& skin, Footwear footwear) {
  Object& pair = skin.AddChild(footwear == Footwear::WingedShoes ? "WingedShoes" : "SpringBoots");
  pair.SetActive(false);
  Mesh& mesh = SkinnedMesh(pair.name, [footwear] { return FootwearModel(footwear); });
  pair.Add<SkinnedMeshRenderer>(mesh).bones = skin.Get<SkinnedMeshRenderer>()->bones;
  return pair;
}

}  // namespace tumble::art
