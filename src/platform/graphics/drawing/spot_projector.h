#pragma once

#include "platform/graphics/drawing/asset_cache.h"
#include "platform/graphics/drawing/visible_set.h"
#include "platform/graphics/overlay.h"
#include "platform/graphics/shadow_spot.h"

namespace tumble {

/// Cuts the characters' shadow spots out of the triangles that lie below them.
class SpotProjector {
 public:
  SpotProjector();

  /// All the spots in view, in the world. Good until the next call.
  const OverlayMesh& Project(std::span<const Placed> scenery, const Viewpoint& camera, LayerMask layers);

 private:
  using Triangle = std::array<Vec3, 3>;

  struct Floor {
    Triangle corners;
    Bounds bounds;
  };

  /// A run of triangles. Neighbours in a list mostly lie together, so whole runs of a large mesh can be passed over.
  struct Run {
    std::span<const uint32_t> indices;
    Bounds bounds;
  };

  const std::vector<Run>& RunsOf(const Mesh& mesh);
  void CollectFloors(const MeshRenderer& renderer, const Bounds& column);
  void AddSpot(const ShadowSpot& spot, const Bounds& column);

  Texture disc_;
  AssetCache<Mesh, std::vector<Run>> runs_;
  std::vector<Floor> floors_;
  OverlayMesh mesh_;
};

}  // namespace tumble
