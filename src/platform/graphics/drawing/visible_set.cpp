/*
 * Each live renderer is culled against the camera and the sun, then sorted into lists of solid,
 * see-through and shadow-casting draws. Rigid meshes enter the lists directly, whole or as chosen
 * pieces. Skinned ones are bent here and merged by look into one world-space mesh, which joins the
 * lists after the last renderer, when its arrays have stopped growing. The lists are arranged
 * last, once they are full. The scratch vectors are members shared by successive renderers, so
 * their contents must be used up before the next refill.
 */
#include "platform/graphics/drawing/visible_set.h"

namespace tumble {
namespace {

/// Metres that an animation may carry a thing beyond its rest bounds without its being culled too early.
constexpr float kPoseMargin = 1.5f;
/// A face is read from further off than a bevel: a figure keeps its details until they are a third of the size at
/// which other things lose theirs.
constexpr float kFigureDetail = 1.0f / 3;

// Callers divide world metres by this to get the mesh's own units: 0.1 at scale 2 becomes 0.05.
// The floor keeps a matrix that shrinks everything to nothing from causing a division by zero.
float LargestScale(const Mat4& matrix) {
  return std::max({Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2])), 1e-6f});
}

}  // namespace

void VisibleSet::Gather(const Culling& culling) {
  for (DrawList* list : {&solid, &seeThrough, &shadowCasters}) list->Clear();
  placed.clear();
  // Last frame's lists, emptied: posing allocates nothing once the scene has settled.
  posing_.vertices.clear();
  for (std::vector<uint32_t>& submesh : posing_.submeshes) submesh.clear();
  // Submesh 0 must exist even when nothing is posed, because AddPosed looks at the front one
  // regardless.
  if (posing_.submeshes.empty()) posing_.submeshes.emplace_back();
  posedLooks_.clear();
  coarse_.DropDead();
  pieces_.DropDead();

  for (const MeshRenderer* renderer : MeshRenderer::AllLive()) {
    if (!culling.layers.Has(renderer->object().layer())) continue;
    const Bounds bounds = renderer->bounds();
    if (bounds.IsEmpty() || !IsFinite(bounds.Size())) continue;
    placed.push_back({renderer, bounds});
    Guarded(*renderer, [&] { Consider(*renderer, bounds, culling); });
  }
  AddPosed();

  for (DrawList* list : {&solid, &seeThrough, &shadowCasters}) list->Arrange();
}

// Posing waits until the renderer is known to be needed. The size is taken before the pose margin
// is added, so the margin cannot save a thing that is too small: with a smallestThing of 0.01,
// half a metre is dropped beyond 50 metres.
void VisibleSet::Consider(const MeshRenderer& renderer, Bounds bounds, const Culling& culling) {
  const Vec3 eye = culling.camera.eye();
  const float distance = Distance(bounds.Center(), eye);
  const float size = Length(bounds.Size());
  if (size < distance * culling.smallestThing) return;
  if (renderer.poseSource()) bounds = {bounds.min - kPoseMargin, bounds.max + kPoseMargin};
  const float nearest = Distance(bounds.ClosestPoint(eye), eye);
  if (nearest >= culling.fogEnd) return;
  const bool seen = culling.camera.Sees(bounds);
  // A thing outside the camera's view is kept if the sun sees it and it casts, since its shadow
  // may still fall into the picture.
  const bool inShadowMap = culling.sun && !renderer.backdrop && culling.sun->Sees(bounds);
  const bool casts = inShadowMap && renderer.castsShadow;
  if (!seen && !casts) return;

  if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer); skinned && skinned->HasSkin()) {
    // At 30 metres, with a smallestDetail of 0.003, a figure may lose 0.03 metres; at scale 2 that
    // is 0.015 in mesh units.
    const float detail = distance * culling.smallestDetail * kFigureDetail / LargestScale(renderer.DrawnMatrix());
    Pose(*skinned, distance, size < distance * culling.plainShape, detail, seen, casts, inShadowMap);
    return;
  }

  const Mesh& shown = renderer.mesh->Plain(size < distance * culling.plainShape);
  const Mesh& casting = renderer.mesh->Plain(true);
  const Mat4 toWorld = renderer.DrawnMatrix();
  const MeshPieces::Cut* cut = seen ? pieces_.For(shown) : nullptr;
  const MeshPieces::Cut* castingCut = casts ? pieces_.For(casting) : nullptr;
  if (cut) ChooseLevels(*cut, toWorld, culling, false, levels_);
  if (castingCut) ChooseLevels(*castingCut, toWorld, culling, true, castingLevels_);
  for (int submesh = 0; submesh < std::ssize(shown.data().submeshes); ++submesh) {
    const auto shape = [&](const Mesh& mesh, float detail) {
      return Shape{&coarse_.For(mesh, detail / LargestScale(toWorld)), submesh};
    };
    const Appearance look = renderer.AppearanceOf(submesh);
    if (look.color.a <= 0) continue;
    if (look.IsSeeThrough()) {
      // No detail may be lost here, hence the 0. The `continue` also keeps a see-through submesh
      // out of the shadow casters.
      if (seen) seeThrough.Add(shape(shown, 0), toWorld, look, distance, inShadowMap);
      continue;
    }
    if (seen && cut) {
      AddPieces(solid, shown, *cut, submesh, levels_, toWorld, look, distance, inShadowMap, renderer.backdrop);
    } else if (seen) {
      // Without a cut the whole submesh shares one detail, so its nearest point decides and the
      // closest part does not turn too coarse.
      solid.Add(shape(shown, nearest * culling.smallestDetail), toWorld, look, distance, inShadowMap,
                renderer.backdrop);
    }
    if (casts && look.finish.surface == Surface::Painted && castingCut) {
      AddPieces(shadowCasters, casting, *castingCut, submesh, castingLevels_, toWorld, {}, distance, false, false);
    } else if (casts && look.finish.surface == Surface::Painted) {
      shadowCasters.Add(shape(casting, culling.shadowDetail), toWorld);
    }
  }
}

// The result runs parallel to `cut.pieces`, so a piece left out still takes its place as -1. A
// piece 20 metres off, with a smallestDetail of 0.003, may lose 0.06 metres, or 0.03 in the units
// of a mesh at scale 2.
void VisibleSet::ChooseLevels(const MeshPieces::Cut& cut, const Mat4& toWorld, const Culling& culling, bool forSun,
                              std::vector<int>& levels) {
  const Vec3 eye = culling.camera.eye();
  const float scale = LargestScale(toWorld);
  levels.clear();
  for (const MeshPieces::Piece& piece : cut.pieces) {
    const Bounds bounds = piece.bounds.Transformed(toWorld);
    const float nearest = Distance(bounds.ClosestPoint(eye), eye);
    if (nearest >= culling.fogEnd || !(forSun ? *culling.sun : culling.camera).Sees(bounds)) {
      levels.push_back(-1);
      continue;
    }
    const float detail = forSun ? culling.shadowDetail : nearest * culling.smallestDetail;
    levels.push_back(piece.drawnAs[CoarseMeshes::LevelFor(detail / scale)]);
  }
}

void VisibleSet::AddPieces(DrawList& list, const Mesh& mesh, const MeshPieces::Cut& cut, int submesh,
                           const std::vector<int>& levels, const Mat4& toWorld, const Appearance& look, float distance,
                           bool inShadowMap, bool backdrop) {
  for (const bool plainer : {false, true}) {
    runs_.clear();
    for (size_t each = 0; each < cut.pieces.size(); ++each) {
      if (levels[each] < 0 || (levels[each] > 0) != plainer) continue;
      const IndexRun run = cut.pieces[each].runs[submesh][levels[each]];
      // Runs that touch are fused: 30 indices from 0 and 60 from 30 become 90 from 0. A left-out
      // piece whose indices lie between two others keeps them apart.
      if (!runs_.empty() && runs_.back().first + runs_.back().count == run.first) {
        runs_.back().count += run.count;
      } else if (run.count > 0) {
        runs_.push_back(run);
      }
    }
    list.AddPart({&cut.VerticesOf(plainer, mesh), submesh}, cut.indices[submesh], runs_, toWorld, look, distance,
                 inShadowMap, backdrop);
  }
}

void VisibleSet::Pose(const SkinnedMeshRenderer& renderer, float distance, bool plain, float detail, bool seen,
                      bool casts, bool inShadowMap) {
  // The shadow always comes from the plainer mesh: nobody counts the fingers of a shadow.
  const Mesh& shown = coarse_.For(renderer.mesh->Plain(plain), detail);
  const Mesh& casting = renderer.mesh->Plain(true);
  // Returns where this mesh begins in the shared vertex array. Its own indices count from 0 and
  // need that added: the triangle 0, 1, 2 of a mesh that begins at 500 becomes 500, 501, 502.
  const auto pose = [&](const Mesh& mesh) {
    const auto first = static_cast<uint32_t>(posing_.vertices.size());
    renderer.AppendSkinned(posing_.vertices, SkinnedMeshRenderer::Pose::Animated, mesh.data());
    return first;
  };
  const uint32_t shownFirst = seen ? pose(shown) : 0;
  // When one mesh is both shown and casting, its vertices are posed once and serve both.
  const uint32_t castingFirst = !casts ? 0 : seen && &casting == &shown ? shownFirst : pose(casting);
  const auto append = [](std::vector<uint32_t>& into, uint32_t first, const std::vector<uint32_t>& triangles) {
    for (const uint32_t index : triangles) into.push_back(first + index);
  };

  for (size_t submesh = 0; submesh < shown.data().submeshes.size(); ++submesh) {
    const Appearance look = renderer.AppearanceOf(submesh);
    if (look.color.a <= 0) continue;
    // SubmeshFor may grow the vector of submeshes, so its reference is used at once and not kept.
    if (seen) append(SubmeshFor(look, inShadowMap, distance), shownFirst, shown.data().submeshes[submesh]);
    if (casts && !look.IsSeeThrough() && look.finish.surface == Surface::Painted) {
      append(posing_.submeshes.front(), castingFirst, casting.data().submeshes[submesh]);
    }
  }
}

// Entry n of `posedLooks_` draws submesh n + 1, as 0 belongs to the shadows. Solid looks are
// shared when colour, finish and presence in the shadow map agree; a see-through one gets a new
// entry each time.
std::vector<uint32_t>& VisibleSet::SubmeshFor(const Appearance& look, bool inShadowMap, float distance) {
  const bool seeThrough = look.IsSeeThrough();
  for (size_t each = 0; each < posedLooks_.size() && !seeThrough; ++each) {
    PosedLook& shared = posedLooks_[each];
    if (!shared.seeThrough && shared.inShadowMap == inShadowMap && shared.look.color == look.color &&
        shared.look.finish == look.finish) {
      shared.distance = std::min(shared.distance, distance);
      return posing_.submeshes[each + 1];
    }
  }
  posedLooks_.push_back({look, inShadowMap, seeThrough, distance});
  // Submeshes beyond the looks in use are empty, and kept for their room.
  if (posing_.submeshes.size() <= posedLooks_.size()) posing_.submeshes.emplace_back();
  return posing_.submeshes[posedLooks_.size()];
}

void VisibleSet::AddPosed() {
  posing_ = posed_.Exchange(std::move(posing_));
  const auto& submeshes = posed_.data().submeshes;
  const Mat4 inTheWorld(1);
  if (!submeshes.front().empty()) shadowCasters.Add({&posed_, 0}, inTheWorld);
  for (int each = 0; each < std::ssize(posedLooks_); ++each) {
    const auto& [look, inShadowMap, seeThrough, distance] = posedLooks_[each];
    // A look is registered before its triangles are appended, and the mesh may have had none for
    // it.
    if (submeshes[each + 1].empty()) continue;
    DrawList& list = seeThrough ? this->seeThrough : solid;
    list.Add({&posed_, each + 1}, inTheWorld, look, distance, inShadowMap);
  }
}

}  // namespace tumble
