#pragma once

#include <memory>

#include "platform/graphics/drawing/asset_cache.h"
#include "platform/graphics/drawing/coarse_meshes.h"
#include "platform/graphics/drawing/draw_list.h"

namespace tumble {

/// Large meshes cut into pieces where they are drawn, so that each piece is left out, or drawn plainer, on its own: a
/// merged field of tiles reaches from under the camera to the fog, and only its near end needs the bevels.
class MeshPieces {
 public:
  static constexpr size_t kLevels = 1 + CoarseMeshes::kDetails.size();

  struct Piece {
    Bounds bounds;  ///< In the mesh's space.
    /// For each submesh, where the piece's triangles lie in `Cut::indices` at each level: first as they are, then
    /// ever plainer.
    std::vector<std::array<IndexRun, kLevels>> runs;
    /// The level drawn for each: a plainer one that would save too little gives way to the one before.
    std::array<uint8_t, kLevels> drawnAs{};
  };

  struct Cut {
    /// The vertices of the plainer levels only: the first level is drawn with those of the mesh that was cut.
    Mesh plainer;
    /// For each submesh: the triangles of every piece at every level, each level's with its own vertices.
    std::vector<std::vector<uint32_t>> indices;
    std::vector<Piece> pieces;

    /// Whose vertices the triangles of the first level, or of the plainer ones, use.
    const Mesh& VerticesOf(bool plainerLevels, const Mesh& cut) const { return plainerLevels ? plainer : cut; }
  };

  /// Null for a mesh too small to be worth cutting. Shapes that share a corner stay in one piece, so that none is
  /// drawn at two levels at once.
  const Cut* For(const Mesh& mesh);
  void DropDead() { cuts_.DropDead(); }

 private:
  AssetCache<Mesh, std::unique_ptr<Cut>> cuts_;
};

}  // namespace tumble
