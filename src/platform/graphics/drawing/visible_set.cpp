#include "platform/graphics/drawing/visible_set.h"

namespace tumble {
namespace {

/// Metres that an animation may carry a thing beyond its rest bounds without its being culled too early.
constexpr float kPoseMargin = 1.5f;

struct Passes {
  bool camera;
  bool sun;
};

void Add(VisibleSet& set, const MeshRenderer& renderer, Passes passes, float distance) {
  Shape shape{renderer.mesh.Get()};
  Mat4 toWorld;
  if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer); skinned && skinned->HasSkin()) {
    shape.firstSkinnedVertex = static_cast<int>(set.skinnedVertices.size());
    skinned->AppendSkinned(set.skinnedVertices, SkinnedMeshRenderer::Pose::Animated);
  } else if (PoseSource* source = renderer.poseSource()) {
    toWorld = source->DrawnMatrix(renderer.object());
  } else {
    toWorld = renderer.transform().matrix();
  }

  for (; shape.submesh < std::ssize(shape.mesh->data().submeshes); ++shape.submesh) {
    const Appearance look = renderer.AppearanceOf(shape.submesh);
    if (look.color.a <= 0) continue;
    if (passes.camera) (look.IsSeeThrough() ? set.seeThrough : set.solid).Add(shape, toWorld, look, distance);
    if (passes.sun && !look.IsSeeThrough() && look.finish.surface == Surface::Painted) {
      set.shadowCasters.Add(shape, toWorld, {}, 0);
    }
  }
}

}  // namespace

void VisibleSet::Gather(const Culling& culling) {
  for (DrawList* list : {&solid, &seeThrough, &shadowCasters}) list->Clear();
  skinnedVertices.clear();
  placed.clear();

  for (const MeshRenderer* renderer : MeshRenderer::AllLive()) {
    if (!culling.layers.Has(renderer->object().layer())) continue;
    Bounds bounds = renderer->bounds();
    if (bounds.IsEmpty() || !IsFinite(bounds.Size())) continue;
    placed.push_back({renderer, bounds});

    if (renderer->poseSource()) bounds = {bounds.min - kPoseMargin, bounds.max + kPoseMargin};
    const float distance = Distance(bounds.Center(), culling.camera.eye());
    if (Length(bounds.Size()) < distance * culling.smallestSize) continue;
    const Passes passes{culling.camera.Sees(bounds), culling.sun && renderer->castsShadow && culling.sun->Sees(bounds)};
    if (passes.camera || passes.sun) Guarded(*renderer, [&] { Add(*this, *renderer, passes, distance); });
  }

  for (DrawList* list : {&solid, &seeThrough, &shadowCasters}) list->Arrange();
}

}  // namespace tumble
