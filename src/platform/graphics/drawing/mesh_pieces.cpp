#include "platform/graphics/drawing/mesh_pieces.h"

#include <map>
#include <numeric>

namespace tumble {
namespace {

constexpr size_t kLeastTriangles = 1500;  ///< A smaller mesh is drawn whole for less than it takes to sort out.
constexpr size_t kLeastPieces = 4;
constexpr size_t kMostPieces = 256;
constexpr float kPieceSize = 8;  ///< Across, in the mesh's own units, unless that makes too many.

/// The shape that each vertex belongs to: those that a triangle joins, or that lie on one spot, are of one shape.
class Shapes {
 public:
  explicit Shapes(const MeshData& data) : parent_(data.vertices.size()) {
    std::iota(parent_.begin(), parent_.end(), 0u);
    for (const std::vector<uint32_t>& indices : data.submeshes) {
      for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Join(indices[i], indices[i + 1]);
        Join(indices[i], indices[i + 2]);
      }
    }
    for (const std::vector<uint32_t>& together : VerticesTogether(data.vertices)) {
      for (const uint32_t index : together) Join(together.front(), index);
    }
  }

  uint32_t Of(uint32_t vertex) {
    while (parent_[vertex] != vertex) vertex = parent_[vertex] = parent_[parent_[vertex]];
    return vertex;
  }

 private:
  void Join(uint32_t a, uint32_t b) { parent_[Of(a)] = Of(b); }

  std::vector<uint32_t> parent_;
};

/// The piece's triangles with only the vertices that they use.
MeshData Alone(const std::vector<Vertex>& vertices, const std::vector<std::vector<uint32_t>>& submeshes) {
  MeshData alone;
  std::vector<std::optional<uint32_t>> newIndex(vertices.size());
  for (const std::vector<uint32_t>& indices : submeshes) {
    std::vector<uint32_t>& kept = alone.submeshes.emplace_back();
    for (const uint32_t index : indices) {
      if (!newIndex[index]) {
        newIndex[index] = static_cast<uint32_t>(alone.vertices.size());
        alone.vertices.push_back(vertices[index]);
      }
      kept.push_back(*newIndex[index]);
    }
  }
  return alone;
}

/// Each shape of the mesh as a mesh of its own, with the same submeshes.
std::vector<MeshData> ShapesApart(const MeshData& data) {
  Shapes shapes(data);
  std::map<uint32_t, std::vector<std::vector<uint32_t>>> byShape;
  for (size_t submesh = 0; submesh < data.submeshes.size(); ++submesh) {
    const std::vector<uint32_t>& indices = data.submeshes[submesh];
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      auto& lists = byShape[shapes.Of(indices[i])];
      lists.resize(data.submeshes.size());
      lists[submesh].insert(lists[submesh].end(), indices.begin() + i, indices.begin() + i + 3);
    }
  }
  std::vector<MeshData> apart;
  for (const auto& [shape, lists] : byShape) apart.push_back(Alone(data.vertices, lists));
  return apart;
}

float Area(const MeshData& data) {
  float area = 0;
  for (const std::vector<uint32_t>& indices : data.submeshes) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vec3 a = data.vertices[indices[i]].position;
      area += Length(Cross(data.vertices[indices[i + 1]].position - a, data.vertices[indices[i + 2]].position - a));
    }
  }
  return area / 2;
}

MeshData Joined(const std::vector<MeshData>& parts, size_t submeshes) {
  MeshData joined{.submeshes = std::vector<std::vector<uint32_t>>(submeshes)};
  for (const MeshData& part : parts) {
    const auto first = static_cast<uint32_t>(joined.vertices.size());
    joined.vertices.insert(joined.vertices.end(), part.vertices.begin(), part.vertices.end());
    for (size_t submesh = 0; submesh < part.submeshes.size(); ++submesh) {
      for (const uint32_t index : part.submeshes[submesh]) joined.submeshes[submesh].push_back(first + index);
    }
  }
  return joined;
}

/// The shapes without what is smaller than `detail`; but a shape larger than that keeps the form it had at the level
/// before, where it would lose most of itself: a flat ring on a tile is thin, but it is no detail.
std::vector<MeshData> Plainer(const std::vector<MeshData>& shapes, const std::vector<MeshData>& before, float detail) {
  std::vector<MeshData> plainer;
  for (size_t each = 0; each < shapes.size(); ++each) {
    MeshData coarse = Coarsened(shapes[each], detail);
    Bounds bounds;
    for (const Vertex& vertex : shapes[each].vertices) bounds.Include(vertex.position);
    const bool large = Length(bounds.Size()) > 2 * detail;
    plainer.push_back(large && Area(coarse) < Area(shapes[each]) / 2 ? before[each] : std::move(coarse));
  }
  return plainer;
}

/// The triangles of each submesh, sorted into squares of the mesh's ground plan by the middle of their shape.
std::map<std::pair<int, int>, std::vector<std::vector<uint32_t>>> Sorted(const MeshData& data, const Bounds& whole) {
  float size = kPieceSize;
  const auto along = [&](float length) { return static_cast<size_t>(std::max(1, CeilToInt(length / size))); };
  while (along(whole.Size().x) * along(whole.Size().z) > kMostPieces) size *= 1.5f;

  Shapes shapes(data);
  std::vector<Bounds> shapeBounds(data.vertices.size());
  for (uint32_t index = 0; index < data.vertices.size(); ++index) {
    shapeBounds[shapes.Of(index)].Include(data.vertices[index].position);
  }
  std::map<std::pair<int, int>, std::vector<std::vector<uint32_t>>> squares;
  for (size_t submesh = 0; submesh < data.submeshes.size(); ++submesh) {
    const std::vector<uint32_t>& indices = data.submeshes[submesh];
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vec3 middle = shapeBounds[shapes.Of(indices[i])].Center() - whole.min;
      auto& lists = squares[{FloorToInt(middle.x / size), FloorToInt(middle.z / size)}];
      lists.resize(data.submeshes.size());
      lists[submesh].insert(lists[submesh].end(), indices.begin() + i, indices.begin() + i + 3);
    }
  }
  return squares;
}

std::unique_ptr<MeshPieces::Cut> CutUp(const Mesh& mesh) {
  const MeshData& data = mesh.data();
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
      piece.runs[submesh][level] = {static_cast<uint32_t>(into.size()),
                                    static_cast<uint32_t>(submeshes[submesh].size())};
      for (const uint32_t index : submeshes[submesh]) into.push_back(firstVertex + index);
    }
  };
  for (const auto& [square, submeshes] : squares) {
    MeshPieces::Piece& piece = cut->pieces.emplace_back();
    piece.runs.resize(submeshes.size());
    append(submeshes, 0, piece, 0);
    const MeshData alone = Alone(data.vertices, submeshes);
    for (const Vertex& vertex : alone.vertices) piece.bounds.Include(vertex.position);
    const std::vector<MeshData> shapes = ShapesApart(alone);
    std::vector<MeshData> drawn = shapes;
    // As for a whole mesh, a plainer level must save a quarter of the one before.
    size_t count = IndexCount(alone);
    for (size_t level = 1; level < MeshPieces::kLevels; ++level) {
      std::vector<MeshData> plainerShapes = Plainer(shapes, drawn, CoarseMeshes::kDetails[level - 1]);
      const MeshData coarse = Joined(plainerShapes, submeshes.size());
      const size_t coarseCount = IndexCount(coarse);
      if (coarseCount == 0 || coarseCount * 4 > count * 3) {
        piece.drawnAs[level] = piece.drawnAs[level - 1];
        continue;
      }
      count = coarseCount;
      drawn = std::move(plainerShapes);
      piece.drawnAs[level] = static_cast<uint8_t>(level);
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
