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
    /// For each submesh, where the piece's triangles lie in that of `mesh` at each level: first as they are, then
    /// ever plainer.
    std::vector<std::array<IndexRun, kLevels>> runs;
  };

  struct Cut {
    Mesh mesh;  ///< Every piece at every level, with the submeshes of the mesh that was cut.
    std::vector<Piece> pieces;
  };

  /// Null for a mesh too small to be worth cutting. Shapes that share a corner stay in one piece, so that none is
  /// drawn at two levels at once.
  const Cut* For(const Mesh& mesh);
  void DropDead() { cuts_.DropDead(); }

 private:
  AssetCache<Mesh, std::unique_ptr<Cut>> cuts_;
};

}  // namespace tumble
