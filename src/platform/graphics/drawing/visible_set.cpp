#include "platform/graphics/drawing/visible_set.h"

namespace tumble {
namespace {

/// Metres that an animation may carry a thing beyond its rest bounds without its being culled too early.
constexpr float kPoseMargin = 1.5f;

float LargestScale(const Mat4& matrix) {
  return std::max({Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2])), 1e-6f});
}

}  // namespace

void VisibleSet::Gather(const Culling& culling) {
  for (DrawList* list : {&solid, &seeThrough, &shadowCasters}) list->Clear();
  skinnedVertices.clear();
  placed.clear();
  coarse_.DropDead();

  for (const MeshRenderer* renderer : MeshRenderer::AllLive()) {
    if (!culling.layers.Has(renderer->object().layer())) continue;
    const Bounds bounds = renderer->bounds();
    if (bounds.IsEmpty() || !IsFinite(bounds.Size())) continue;
    placed.push_back({renderer, bounds});
    Guarded(*renderer, [&] { Consider(*renderer, bounds, culling); });
  }

  for (DrawList* list : {&solid, &seeThrough, &shadowCasters}) list->Arrange();
}

void VisibleSet::Consider(const MeshRenderer& renderer, Bounds bounds, const Culling& culling) {
  const Vec3 eye = culling.camera.eye();
  const float distance = Distance(bounds.Center(), eye);
  if (Length(bounds.Size()) < distance * culling.smallestThing) return;
  if (renderer.poseSource()) bounds = {bounds.min - kPoseMargin, bounds.max + kPoseMargin};
  const bool seen = culling.camera.Sees(bounds);
  const bool inShadowMap = culling.sun && culling.sun->Sees(bounds);
  const bool casts = inShadowMap && renderer.castsShadow;
  if (!seen && !casts) return;

  const Mesh& mesh = *renderer.mesh;
  int firstSkinnedVertex = -1;
  Mat4 toWorld;
  if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer); skinned && skinned->HasSkin()) {
    firstSkinnedVertex = static_cast<int>(skinnedVertices.size());
    skinned->AppendSkinned(skinnedVertices, SkinnedMeshRenderer::Pose::Animated);
  } else {
    toWorld = renderer.DrawnMatrix();
  }

  const float nearest = Distance(bounds.ClosestPoint(eye), eye);
  for (int submesh = 0; submesh < std::ssize(mesh.data().submeshes); ++submesh) {
    const auto shape = [&](float detail) {
      const Mesh& shown = firstSkinnedVertex < 0 ? coarse_.For(mesh, detail / LargestScale(toWorld)) : mesh;
      return Shape{&shown, submesh, firstSkinnedVertex};
    };
    const Appearance look = renderer.AppearanceOf(submesh);
    if (look.color.a <= 0) continue;
    if (look.IsSeeThrough()) {
      if (seen) seeThrough.Add(shape(0), toWorld, look, distance, inShadowMap);
      continue;
    }
    if (seen) solid.Add(shape(nearest * culling.smallestDetail), toWorld, look, distance, inShadowMap);
    if (casts && look.finish.surface == Surface::Painted) shadowCasters.Add(shape(culling.shadowDetail), toWorld);
  }
}

}  // namespace tumble
