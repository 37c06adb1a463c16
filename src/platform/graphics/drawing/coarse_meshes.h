#pragma once

#include <algorithm>
#include <array>
#include <memory>

#include "platform/graphics/drawing/asset_cache.h"
#include "platform/graphics/mesh.h"

namespace tumble {

/// The vertices that lie on one spot, as near as their numbers tell, in groups.
std::vector<std::vector<uint32_t>> VerticesTogether(const std::vector<Vertex>& vertices);
/// Indices of all its submeshes.
size_t IndexCount(const MeshData& data);

/// The shape that each vertex belongs to: those that a triangle joins, or that lie on one spot, are of one shape.
class Shapes {
 public:
  explicit Shapes(const MeshData& data);

  uint32_t Of(uint32_t vertex) {
    while (parent_[vertex] != vertex) vertex = parent_[vertex] = parent_[parent_[vertex]];
    return vertex;
  }

 private:
  void Join(uint32_t a, uint32_t b) { parent_[Of(a)] = Of(b); }

  std::vector<uint32_t> parent_;
};

/// The triangles of those lists of indices, with only the vertices that they use, and their bones.
MeshData Alone(const MeshData& data, const std::vector<std::vector<uint32_t>>& submeshes);

/// The mesh without the edges that are shorter than `detail`: a bevelled box becomes a sharp one of the same size.
/// Rods and plates keep their thickness, however thin. A vertex that is kept keeps its bone weights.
MeshData Coarsened(const MeshData& data, float detail);

/// Stand-ins for meshes that are too far away for their bevels to show. A triangle smaller than a pixel costs as much
/// as one that can be seen.
class CoarseMeshes {
 public:
  /// What each plainer version may lack. The first just takes in the usual bevel. Each further one can cost a draw
  /// call.
  static constexpr std::array kDetails{0.15f, 0.6f, 2.4f};

  /// 0 for the mesh itself, else one more than the plainest of `kDetails` that lacks nothing larger than `detail`.
  static int LevelFor(float detail) {
    return static_cast<int>(std::ranges::upper_bound(kDetails, detail) - kDetails.begin());
  }

  /// The plainest version that lacks nothing larger than `detail`, in the mesh's own units. Made when first needed.
  const Mesh& For(const Mesh& mesh, float detail);
  void DropDead() { versions_.DropDead(); }

 private:
  struct Versions {
    size_t made = 0;                                            ///< Levels tried.
    std::array<std::unique_ptr<Mesh>, kDetails.size()> meshes;  ///< Null where one would save too little.
  };

  AssetCache<Mesh, Versions> versions_;
};

/// `Coarsened` for the first `levels` of `CoarseMeshes::kDetails`, shape by shape. A shape more than twice as wide as a
/// level's detail, which would lose more than half its area there, keeps its form of the level before: a flat ring on a
/// tile is thin, but it is no detail.
std::vector<MeshData> PlainerVersions(const MeshData& data, size_t levels = CoarseMeshes::kDetails.size());

}  // namespace tumble
