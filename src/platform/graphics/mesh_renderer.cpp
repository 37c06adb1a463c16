/*
 * Keeps a list of enabled renderers, works out how each submesh looks, and poses skinned meshes on
 * the CPU. A look is built in layers: defaults, then the shared material, then this renderer's
 * overrides. For a skinned mesh, each bone gives one matrix, and vertices are blended from those
 * into world space. The renderer's pose source is cached on enabling and on a change of parent,
 * while bones look theirs up when posed.
 */
#include "platform/graphics/mesh_renderer.h"

#include <stdexcept>

namespace tumble {
namespace {

PerGame<std::vector<MeshRenderer*>> liveRenderers;

}  // namespace

MeshRenderer::MeshRenderer(Ref<Mesh> shownMesh, Ref<Material> firstMaterial) : mesh(shownMesh) {
  if (firstMaterial) materials.push_back(firstMaterial);
}

Ref<Material> MeshRenderer::material(size_t submesh) const {
  if (submesh < materials.size() && materials[submesh]) return materials[submesh];
  return materials.empty() ? nullptr : materials.front();
}

void MeshRenderer::SetMaterial(Ref<Material> material) {
  if (materials.empty()) materials.emplace_back();
  materials.front() = material;
}

Material& MeshRenderer::OwnMaterial() {
  const Ref<Material> shown = material();
  // An empty slot needs its own test: it would equal a still empty ownMaterial_, and the last line
  // would dereference nothing. Setting another material later makes the next call copy again.
  if (!shown || shown != ownMaterial_) {
    ownMaterial_ = shown ? shown->Copy() : Assets::Create<Material>();
    SetMaterial(ownMaterial_);
  }
  return *ownMaterial_;
}

Appearance MeshRenderer::AppearanceOf(size_t submesh) const {
  Appearance appearance;
  if (const Ref<Material> shared = material(submesh)) {
    appearance.finish.surface = shared->surface();
    shared->ApplyTo(appearance);
  }
  overrides.ApplyTo(appearance);
  return appearance;
}

Bounds MeshRenderer::bounds() const { return mesh ? mesh->bounds().Transformed(transform().matrix()) : Bounds(); }

std::span<MeshRenderer* const> MeshRenderer::AllLive() { return *liveRenderers; }

void MeshRenderer::OnEnable() {
  slot_ = liveRenderers->size();
  liveRenderers->push_back(this);
  poseSource_ = object().GetAbove<PoseSource>();
}

void MeshRenderer::OnDisable() {
  // The last renderer fills the gap: disabling A in A, B, C leaves C, B. Order is not kept, and
  // removing the last one just assigns it to itself.
  MeshRenderer* last = liveRenderers->back();
  last->slot_ = slot_;
  (*liveRenderers)[slot_] = last;
  liveRenderers->pop_back();
}

void MeshRenderer::OnReparented() { poseSource_ = object().GetAbove<PoseSource>(); }

bool SkinnedMeshRenderer::HasSkin() const {
  if (!mesh || bones.empty()) return false;
  const MeshData& data = mesh->data();
  return !data.bindPoses.empty() && data.boneWeights.size() == data.vertices.size();
}

Mat4 SkinnedMeshRenderer::SkinMatrix(size_t bone, Pose pose) const {
  const bool present = bone < bones.size() && bones[bone];
  // A missing bone falls back to the root bone, then to this object, and takes no bind pose: its
  // vertices sit as if the mesh were placed there.
  const Object& carrier = present ? *bones[bone] : rootBone ? *rootBone : object();
  const Ref<PoseSource> source = pose == Pose::Animated ? carrier.GetAbove<PoseSource>() : nullptr;
  const Mat4 toWorld = source ? source->DrawnMatrix(carrier) : carrier.transform().matrix();
  return present ? toWorld * mesh->data().bindPoses[bone] : toWorld;
}

Bounds SkinnedMeshRenderer::bounds() const {
  if (!HasSkin()) return MeshRenderer::bounds();
  Bounds all;
  for (size_t bone = 0; bone < mesh->data().bindPoses.size(); ++bone) {
    // A vertex is a weighted mean of points inside these boxes, so their union holds it in the
    // rest pose.
    all.Include(mesh->bounds().Transformed(SkinMatrix(bone, Pose::Rest)));
  }
  return all;
}

void SkinnedMeshRenderer::AppendSkinned(std::vector<Vertex>& vertices, Pose pose, bool plain) const {
  AppendSkinned(vertices, pose, mesh->Plain(plain).data());
}

void SkinnedMeshRenderer::AppendSkinned(std::vector<Vertex>& vertices, Pose pose, const MeshData& data) const {
  // The loops below need one weight entry a vertex, and at least one matrix for front().
  if (data.bindPoses.empty() || data.boneWeights.size() != data.vertices.size()) {
    throw std::invalid_argument("a shape without bones cannot be posed");
  }
  std::vector<Mat4> matrices(data.bindPoses.size());
  for (size_t bone = 0; bone < matrices.size(); ++bone) matrices[bone] = SkinMatrix(bone, pose);

  for (size_t i = 0; i < data.vertices.size(); ++i) {
    const Vertex& rest = data.vertices[i];
    const BoneWeights& skin = data.boneWeights[i];
    Vec3 position;
    Vec3 normal;
    float total = 0;
    for (size_t slot = 0; slot < skin.bones.size(); ++slot) {
      const float weight = skin.weights[slot];
      if (weight <= 0 || skin.bones[slot] >= matrices.size()) continue;
      position += TransformPoint(matrices[skin.bones[slot]], rest.position) * weight;
      normal += TransformVector(matrices[skin.bones[slot]], rest.normal) * weight;
      // Weights of 0.5 and 0.25 total 0.75; dividing by that keeps the vertex from being pulled
      // towards the origin.
      total += weight;
    }
    // A vertex without weights follows the first bone, rather than stretching to the world's origin.
    position = total > 0 ? position / total : TransformPoint(matrices.front(), rest.position);
    // Needs no division, because it is normalised below.
    normal = total > 0 ? normal : TransformVector(matrices.front(), rest.normal);
    vertices.push_back({position, Normalized(normal), rest.uv, rest.color});
  }
}

}  // namespace tumble
