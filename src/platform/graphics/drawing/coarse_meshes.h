#pragma once

#include <memory>

#include "platform/graphics/drawing/asset_cache.h"
#include "platform/graphics/mesh.h"

namespace tumble {

/// The mesh without the edges that are shorter than `detail`: a bevelled box becomes a sharp one of the same size.
/// Rods and plates keep their thickness, however thin. Bone weights are dropped.
MeshData Coarsened(const MeshData& data, float detail);

/// Stand-ins for meshes that are too far away for their bevels to show. A triangle smaller than a pixel costs as much
/// as one that can be seen.
class CoarseMeshes {
 public:
  /// The plainest version that lacks nothing larger than `detail`, in the mesh's own units. Made when first needed.
  const Mesh& For(const Mesh& mesh, float detail);
  void DropDead() { versions_.DropDead(); }

 private:
  /// The first just takes in the usual bevel. Each further one can cost a draw call.
  static constexpr std::array kDetails{0.15f, 0.6f};

  struct Version {
    bool tried = false;
    std::unique_ptr<Mesh> mesh;  ///< Null where it would save too little.
  };

  AssetCache<Mesh, std::array<Version, kDetails.size()>> versions_;
};

}  // namespace tumble
