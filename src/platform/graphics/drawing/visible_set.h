#pragma once

#include <limits>

#include "platform/graphics/drawing/coarse_meshes.h"
#include "platform/graphics/drawing/draw_list.h"
#include "platform/graphics/drawing/mesh_pieces.h"
#include "platform/graphics/mesh_renderer.h"

namespace tumble {

/// A shown renderer and its bounds in this frame.
struct Placed {
  const MeshRenderer* renderer;
  Bounds bounds;
};

/// What one picture shows, ready to be drawn.
class VisibleSet {
 public:
  struct Culling {
    Viewpoint camera;
    std::optional<Viewpoint> sun;  ///< Empty without a sun shadow.
    LayerMask layers;
    float smallestThing = 0;   ///< Things whose diagonal is less than this share of their distance are left out.
    float smallestDetail = 0;  ///< Likewise for the edges of a mesh.
    float plainShape = 0;      ///< Likewise for a mesh to be drawn by its plainer version.
    float shadowDetail = 0;    ///< Metres of detail that a shadow may lack.
    /// Metres. What lies wholly beyond is drawn in the fog's colour alone, and so is left out.
    float fogEnd = std::numeric_limits<float>::infinity();
  };

  DrawList solid{DrawList::Order::NearestFirst};
  DrawList seeThrough{DrawList::Order::FarthestFirst};
  DrawList shadowCasters{DrawList::Order::NearestFirst};
  std::vector<Placed> placed;  ///< Those out of view too.

  /// Refills it from the live renderers. Only those that are seen, or whose shadow may be, are posed.
  void Gather(const Culling& culling);

 private:
  /// A look that bent meshes share, and so the submesh of `posed_` that draws all of them at once.
  struct PosedLook {
    Appearance look;
    bool inShadowMap;
    bool seeThrough;  ///< Then it is one renderer's alone, to be blended in its place.
    float distance;   ///< Of the nearest.
  };

  void Consider(const MeshRenderer& renderer, Bounds bounds, const Culling& culling);
  /// How each piece is drawn, if at all, for the camera or for the sun: its level of detail, or -1.
  static void ChooseLevels(const MeshPieces::Cut& cut, const Mat4& toWorld, const Culling& culling, bool forSun,
                           std::vector<int>& levels);
  /// Adds what those levels draw of the submesh, the first level's and the plainer ones' apart, as they use vertices
  /// of their own.
  void AddPieces(DrawList& list, const Mesh& mesh, const MeshPieces::Cut& cut, int submesh,
                 const std::vector<int>& levels, const Mat4& toWorld, const Appearance& look, float distance,
                 bool inShadowMap, bool backdrop);
  void Pose(const SkinnedMeshRenderer& renderer, float distance, bool plain, float detail, bool seen, bool casts,
            bool inShadowMap);
  std::vector<uint32_t>& SubmeshFor(const Appearance& look, bool inShadowMap, float distance);
  void AddPosed();

  CoarseMeshes coarse_;
  MeshPieces pieces_;
  std::vector<int> levels_, castingLevels_;
  std::vector<IndexRun> runs_;
  /// This frame's bent meshes, in the world. Submesh 0 casts their shadows; then one for each of `posedLooks_`.
  Mesh posed_;
  MeshData posing_;
  std::vector<PosedLook> posedLooks_;
};

}  // namespace tumble
