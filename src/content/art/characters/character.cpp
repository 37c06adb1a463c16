#include "content/art/characters/character.h"

#include "content/art/characters/figure.h"
#include "content/art/characters/moves.h"
#include "content/art/characters/skins.h"
#include "platform/animation/animator.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace tumble::art {
namespace {

Mesh& SkinMesh(int skin) {
  return Assets::Cached("character/skin/" + std::to_string(skin), [&]() -> Mesh& {
    MeshData data = SkinModel(skin).data();
    for (const figure::Joint& joint : figure::kJoints) data.bindPoses.push_back(Compose(-joint.position));
    Mesh& mesh = Assets::Create<Mesh>(std::move(data));
    mesh.name = SkinName(skin);
    return mesh;
  });
}

std::vector<Ref<Object>> AddSkeleton(Object& skin) {
  std::vector<Ref<Object>> bones;
  for (const figure::Joint& joint : figure::kJoints) {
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
  object.Add<SkinnedMeshRenderer>(SkinMesh(skin)).bones = AddSkeleton(object);
  return object;
}

Object& AddAttachment(Object& skin, Bone bone, std::string name) {
  return skin.Find(figure::PathOf(bone))->AddChild(std::move(name), -figure::JointOf(bone).position);
}

}  // namespace tumble::art
