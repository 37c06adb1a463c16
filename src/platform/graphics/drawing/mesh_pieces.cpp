/*
 * Splits a large mesh into squares seen from above and prepares each square's triangles at several
 * levels of detail. `CutUp` rejects meshes that are not worth it, lets `Sorted` share out the
 * triangles, then writes every piece and level as a run in one index list per submesh. Indices of
 * the first level point into the vertices of the mesh itself, those of the others into `plainer`,
 * so a run is only right with the vertices of its level.
 */
#include "platform/graphics/drawing/mesh_pieces.h"

#include <map>

namespace tumble {
namespace {

constexpr size_t kLeastTriangles = 1500;  ///< A smaller mesh is drawn whole for less than it takes to sort out.
constexpr size_t kLeastPieces = 4;
constexpr size_t kMostPieces = 256;
constexpr float kPieceSize = 8;  ///< Across, in the mesh's own units, unless that makes too many.

/// The triangles of each submesh, sorted into squares of the mesh's ground plan by the middle of their shape.
std::map<std::pair<int, int>, std::vector<std::vector<uint32_t>>> Sorted(const MeshData& data, const Bounds& whole) {
  float size = kPieceSize;
  // At least one square each way, so that a mesh with no extent along an axis still counts. A plan
  // of 200 by 100 starts with 25 * 13 = 325 squares, too many; at a size of 12 it has 17 * 9 =
  // 153.
  const auto along = [&](float length) { return static_cast<size_t>(std::max(1, CeilToInt(length / size))); };
  while (along(whole.Size().x) * along(whole.Size().z) > kMostPieces) size *= 1.5f;

  Shapes shapes(data);
  // Only the entry of the vertex that `Of` names for a shape is filled; the others stay empty.
  std::vector<Bounds> shapeBounds(data.vertices.size());
  for (uint32_t index = 0; index < data.vertices.size(); ++index) {
    shapeBounds[shapes.Of(index)].Include(data.vertices[index].position);
  }
  std::map<std::pair<int, int>, std::vector<std::vector<uint32_t>>> squares;
  for (size_t submesh = 0; submesh < data.submeshes.size(); ++submesh) {
    const std::vector<uint32_t>& indices = data.submeshes[submesh];
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      // A triangle's corners are all of one shape, so the first one speaks for it, and the whole
      // shape lands in one square.
      const Vec3 middle = shapeBounds[shapes.Of(indices[i])].Center() - whole.min;
      auto& lists = squares[{FloorToInt(middle.x / size), FloorToInt(middle.z / size)}];
      // Gives a square a list for every submesh, even one with no triangles there, so that submesh
      // numbers stay the same.
      lists.resize(data.submeshes.size());
      lists[submesh].insert(lists[submesh].end(), indices.begin() + i, indices.begin() + i + 3);
    }
  }
  return squares;
}

std::unique_ptr<MeshPieces::Cut> CutUp(const Mesh& mesh) {
  const MeshData& data = mesh.data();
  // `IndexCount` counts indices, three to a triangle, so the limit is 4500.
  if (IndexCount(data) < 3 * kLeastTriangles || !data.boneWeights.empty()) return nullptr;
  for (const std::vector<uint32_t>& indices : data.submeshes) {
    // A broken mesh is drawn whole, and so found out.
    if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= data.vertices.size(); })) return nullptr;
  }
  const auto squares = Sorted(data, mesh.bounds());
  if (squares.size() < kLeastPieces) return nullptr;

  auto cut = std::make_unique<MeshPieces::Cut>();
  cut->indices.resize(data.submeshes.size());
  MeshData plainer;
  const auto append = [&](const std::vector<std::vector<uint32_t>>& submeshes, uint32_t firstVertex,
                          MeshPieces::Piece& piece, size_t level) {
    for (size_t submesh = 0; submesh < submeshes.size(); ++submesh) {
      std::vector<uint32_t>& into = cut->indices[submesh];
      // Noted before the indices go in, while the list's size is still the run's start.
      piece.runs[submesh][level] = {static_cast<uint32_t>(into.size()),
                                    static_cast<uint32_t>(submeshes[submesh].size())};
      for (const uint32_t index : submeshes[submesh]) into.push_back(firstVertex + index);
    }
  };
  for (const auto& [square, submeshes] : squares) {
    MeshPieces::Piece& piece = cut->pieces.emplace_back();
    piece.runs.resize(submeshes.size());
    append(submeshes, 0, piece, 0);
    const MeshData alone = Alone(data, submeshes);
    for (const Vertex& vertex : alone.vertices) piece.bounds.Include(vertex.position);
    const std::vector<MeshData> plainerVersions = PlainerVersions(alone);
    // As for a whole mesh, a plainer level must save a quarter of the one before.
    size_t count = IndexCount(alone);
    for (size_t level = 1; level < MeshPieces::kLevels; ++level) {
      const MeshData& coarse = plainerVersions[level - 1];
      const size_t coarseCount = IndexCount(coarse);
      // After 1200 indices, 900 will do and 903 will not. The next level is then measured against
      // 900, the last one kept, not the last one tried.
      if (coarseCount == 0 || coarseCount * 4 > count * 3) {
        // The level before may itself have given way, so this can lead back to 0. The run of the
        // level left out stays empty.
        piece.drawnAs[level] = piece.drawnAs[level - 1];
        continue;
      }
      count = coarseCount;
      piece.drawnAs[level] = static_cast<uint8_t>(level);
      // Must come before the vertices are added, as their count so far is what shifts the indices.
      append(coarse.submeshes, static_cast<uint32_t>(plainer.vertices.size()), piece, level);
      plainer.vertices.insert(plainer.vertices.end(), coarse.vertices.begin(), coarse.vertices.end());
    }
  }
  cut->plainer.SetData(std::move(plainer));
  cut->plainer.name = mesh.name;
  return cut;
}

}  // namespace

const MeshPieces::Cut* MeshPieces::For(const Mesh& mesh) {
  return cuts_.Get(mesh, [&](std::unique_ptr<Cut>& cut) { cut = CutUp(mesh); }).get();
}

}  // namespace tumble
