/*
 * Makes simpler versions of a mesh for viewing from afar, and caches them per mesh. A mesh is
 * split into connected shapes, each shape is coarsened by merging vertices along short edges, and
 * the results are joined again with the submeshes in their old order. Every level starts from the
 * full shapes, with the level before only as a fallback. Indices are checked once on the way in,
 * since most later steps use them unchecked.
 */
#include "platform/graphics/drawing/coarse_meshes.h"

#include <map>
#include <numeric>

namespace tumble {
namespace {

/// Groups of vertices that are to share one position. Each keeps its own normal and colour.
class Clusters {
 public:
  /// Vertices that already lie together start as one group, so that seams stay closed.
  explicit Clusters(const std::vector<Vertex>& vertices)
      : vertices_(vertices), clusterOf_(vertices.size()), members_(VerticesTogether(vertices)) {
    for (size_t cluster = 0; cluster < members_.size(); ++cluster) {
      for (const uint32_t index : members_[cluster]) clusterOf_[index] = cluster;
    }
  }

  bool Together(uint32_t a, uint32_t b) const { return clusterOf_[a] == clusterOf_[b]; }

  /// Joins their groups, unless that would span more than `reach` or flatten the two sides of something into one.
  void TryToJoin(uint32_t a, uint32_t b, float reach) {
    if (Together(a, b)) return;
    // Every pair across the two groups is tested, so a chain of short edges cannot grow without
    // end. With vertices at 0, 1 and 2 on a line and a reach of 1, the first two join, and the
    // third is refused because it lies 2 from the first.
    std::vector<uint32_t>& kept = members_[clusterOf_[a]];
    std::vector<uint32_t>& joining = members_[clusterOf_[b]];
    for (const uint32_t i : kept) {
      for (const uint32_t k : joining) {
        if (Distance(vertices_[i].position, vertices_[k].position) > reach) return;
        // Unit normals more than about 101 degrees apart are refused, while the two sides of a
        // right-angled corner, with a product of 0, may still join.
        if (Dot(vertices_[i].normal, vertices_[k].normal) < -0.2f) return;
      }
    }
    // The emptied group stays in the list, because removing it would shift the numbers that
    // `clusterOf_` holds.
    for (const uint32_t index : std::exchange(joining, {})) {
      clusterOf_[index] = clusterOf_[a];
      kept.push_back(index);
    }
  }

  /// The group's middle, pushed out to the surface at each member: otherwise gaps would open between tiles.
  Vec3 PositionOf(uint32_t vertex) const {
    const std::vector<uint32_t>& members = members_[clusterOf_[vertex]];
    Vec3 position;
    for (const uint32_t index : members) position += vertices_[index].position / static_cast<float>(members.size());
    // Moves only outward, up to the plane of each member in turn. For two members facing up at
    // heights 0 and 1, the mean of 0.5 rises to 1. All members of a group go through the same list
    // in the same order, so they get exactly the same position.
    for (const uint32_t index : members) {
      const Vertex& member = vertices_[index];
      position += member.normal * std::max(Dot(member.position - position, member.normal), 0.0f);
    }
    return position;
  }

 private:
  // A reference, so the vertices must outlive the clusters.
  const std::vector<Vertex>& vertices_;
  std::vector<size_t> clusterOf_;
  std::vector<std::vector<uint32_t>> members_;
};

Clusters JoinShortEdges(const MeshData& data, float detail) {
  std::vector<std::tuple<float, uint32_t, uint32_t>> edges;
  for (const std::vector<uint32_t>& indices : data.submeshes) {
    for (size_t i = 0; i < indices.size() / 3 * 3; ++i) {
      const uint32_t from = indices[i];
      // The third corner leads back to the first: index 5 pairs with index 3.
      const uint32_t to = indices[i % 3 == 2 ? i - 2 : i + 1];
      const float length = Distance(data.vertices.at(from).position, data.vertices.at(to).position);
      if (length <= detail) edges.emplace_back(length, from, to);
    }
  }
  // Shortest edges join first, since each join limits later ones. Ties fall back on the vertex
  // indices, which keeps the result the same from run to run.
  std::ranges::sort(edges);
  Clusters clusters(data.vertices);
  for (const auto& [length, from, to] : edges) clusters.TryToJoin(from, to, detail);
  return clusters;
}

/// Each shape of the mesh as a mesh of its own, with the same submeshes.
std::vector<MeshData> ShapesApart(const MeshData& data) {
  Shapes shapes(data);
  // An ordered map, so that the shapes come out in a fixed order.
  std::map<uint32_t, std::vector<std::vector<uint32_t>>> byShape;
  for (size_t submesh = 0; submesh < data.submeshes.size(); ++submesh) {
    const std::vector<uint32_t>& indices = data.submeshes[submesh];
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      // The first corner is enough, as the corners of a triangle always belong to one shape.
      auto& lists = byShape[shapes.Of(indices[i])];
      // Gives every shape all the submeshes, even empty ones, so that a submesh's number means the
      // same throughout.
      lists.resize(data.submeshes.size());
      lists[submesh].insert(lists[submesh].end(), indices.begin() + i, indices.begin() + i + 3);
    }
  }
  std::vector<MeshData> apart;
  for (const auto& [shape, lists] : byShape) apart.push_back(Alone(data, lists));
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
  // Each cross product measured twice its triangle's area.
  return area / 2;
}

MeshData Joined(const std::vector<MeshData>& parts, size_t submeshes) {
  MeshData joined{.submeshes = std::vector<std::vector<uint32_t>>(submeshes)};
  for (const MeshData& part : parts) {
    // Indices shift by the vertices already there: after 10 vertices, a part's index 3 becomes 13.
    // Bind poses are left to the caller.
    const auto first = static_cast<uint32_t>(joined.vertices.size());
    joined.vertices.insert(joined.vertices.end(), part.vertices.begin(), part.vertices.end());
    joined.boneWeights.insert(joined.boneWeights.end(), part.boneWeights.begin(), part.boneWeights.end());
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
    // With a detail of 0.1, a shape with a diagonal of 0.3 that keeps only 0.4 of its area takes
    // its earlier form, while one with a diagonal of 0.15 may shrink or vanish. `before` must list
    // the shapes in the same order.
    const bool large = Length(bounds.Size()) > 2 * detail;
    plainer.push_back(large && Area(coarse) < Area(shapes[each]) / 2 ? before[each] : std::move(coarse));
  }
  return plainer;
}

}  // namespace

std::vector<std::vector<uint32_t>> VerticesTogether(const std::vector<Vertex>& vertices) {
  const auto place = [&](uint32_t index) {
    // Positions count as one when they round to the same 1/4096 of a unit: 0.5 and 0.50001 both
    // give 2048.
    const Vec3 fine = vertices[index].position * 4096.0f;
    return std::tuple(RoundToInt(fine.x), RoundToInt(fine.y), RoundToInt(fine.z));
  };
  std::vector<std::pair<std::tuple<int, int, int>, uint32_t>> byPlace;
  for (uint32_t index = 0; index < vertices.size(); ++index) byPlace.emplace_back(place(index), index);
  // Sorting puts equal places side by side, so one pass can cut the list into groups, each in
  // rising order of index.
  std::ranges::sort(byPlace);
  std::vector<std::vector<uint32_t>> groups;
  for (size_t i = 0; i < byPlace.size(); ++i) {
    if (i == 0 || byPlace[i].first != byPlace[i - 1].first) groups.emplace_back();
    groups.back().push_back(byPlace[i].second);
  }
  return groups;
}

Shapes::Shapes(const MeshData& data) : parent_(data.vertices.size()) {
  std::iota(parent_.begin(), parent_.end(), 0u);
  for (const std::vector<uint32_t>& indices : data.submeshes) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      Join(indices[i], indices[i + 1]);
      Join(indices[i], indices[i + 2]);
    }
  }
  // Triangles alone would split a shape at its seams, where vertices are doubled for different
  // normals or colours; joining those that lie together closes it again.
  for (const std::vector<uint32_t>& together : VerticesTogether(data.vertices)) {
    for (const uint32_t index : together) Join(together.front(), index);
  }
}

size_t IndexCount(const MeshData& data) {
  return std::accumulate(data.submeshes.begin(), data.submeshes.end(), size_t{0},
                         [](size_t sum, const auto& indices) { return sum + indices.size(); });
}

MeshData Alone(const MeshData& data, const std::vector<std::vector<uint32_t>>& submeshes) {
  MeshData alone{.bindPoses = data.bindPoses};
  // Weights are carried over only when there is one for each vertex, so that they stay in step
  // with the vertices.
  const bool weighed = data.boneWeights.size() == data.vertices.size();
  // Vertices are numbered on first use, and unused ones drop out. An optional is needed because 0
  // is a valid new number.
  std::vector<std::optional<uint32_t>> newIndex(data.vertices.size());
  for (const std::vector<uint32_t>& indices : submeshes) {
    std::vector<uint32_t>& kept = alone.submeshes.emplace_back();
    for (const uint32_t index : indices) {
      if (!newIndex[index]) {
        newIndex[index] = static_cast<uint32_t>(alone.vertices.size());
        alone.vertices.push_back(data.vertices[index]);
        if (weighed) alone.boneWeights.push_back(data.boneWeights[index]);
      }
      kept.push_back(*newIndex[index]);
    }
  }
  return alone;
}

MeshData Coarsened(const MeshData& data, float detail) {
  const Clusters clusters = JoinShortEdges(data, detail);
  MeshData coarse{.bindPoses = data.bindPoses};
  const bool weighed = data.boneWeights.size() == data.vertices.size();
  std::vector<std::optional<uint32_t>> newIndex(data.vertices.size());
  for (const std::vector<uint32_t>& indices : data.submeshes) {
    std::vector<uint32_t>& kept = coarse.submeshes.emplace_back();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
      // Two corners in one group end up at the same point, which leaves the triangle without area.
      if (clusters.Together(a, b) || clusters.Together(b, c) || clusters.Together(c, a)) continue;
      for (const uint32_t corner : {a, b, c}) {
        if (!newIndex[corner]) {
          newIndex[corner] = coarse.vertices.size();
          // Copies the vertex with its normal and colour and moves only its position, so members
          // of a group stay separate vertices.
          coarse.vertices.emplace_back(data.vertices[corner]).position = clusters.PositionOf(corner);
          if (weighed) coarse.boneWeights.push_back(data.boneWeights[corner]);
        }
        kept.push_back(*newIndex[corner]);
      }
    }
  }
  return coarse;
}

std::vector<MeshData> PlainerVersions(const MeshData& data, size_t levels) {
  for (const std::vector<uint32_t>& indices : data.submeshes) {
    if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= data.vertices.size(); })) {
      throw std::out_of_range("a triangle uses a vertex that is not there");
    }
  }
  const std::vector<MeshData> shapes = ShapesApart(data);
  std::vector<MeshData> versions;
  // For the first level, the form before is the full shape.
  std::vector<MeshData> before = shapes;
  for (size_t level = 0; level < std::min(levels, CoarseMeshes::kDetails.size()); ++level) {
    before = Plainer(shapes, before, CoarseMeshes::kDetails[level]);
    versions.push_back(Joined(before, data.submeshes.size()));
    versions.back().bindPoses = data.bindPoses;
  }
  return versions;
}

const Mesh& CoarseMeshes::For(const Mesh& mesh, float detail) {
  const auto level = static_cast<size_t>(LevelFor(detail));
  if (level == 0) return mesh;
  // A new or changed mesh starts with no versions. This also destroys those handed out before the
  // change, so callers should not hold on to the returned reference.
  Versions& versions = versions_.Get(mesh, [](Versions& stale) { stale = {}; });
  // Made up to the level asked for, since most meshes are never seen from far enough for the plainest.
  if (versions.made < level) {
    std::vector<MeshData> plainer = PlainerVersions(mesh.data(), level);
    size_t count = IndexCount(mesh.data());
    // Runs through the levels already made as well, to bring `count` to the last version kept
    // before new ones are judged. Existing versions are left in place, so references to them stay
    // valid while the mesh is unchanged.
    for (size_t each = 0; each < level; ++each) {
      const size_t plainerCount = IndexCount(plainer[each]);
      if (versions.meshes[each]) {
        count = IndexCount(versions.meshes[each]->data());
      } else if (each >= versions.made && plainerCount > 0 && plainerCount * 4 <= count * 3) {
        // A version is kept only if it has at least a quarter fewer indices than the last one
        // kept: after 1200, one with 900 stays and one with 903 does not. Empty versions are
        // dropped, so a mesh never vanishes altogether.
        count = plainerCount;
        versions.meshes[each] = std::make_unique<Mesh>(std::move(plainer[each]));
      }
    }
    versions.made = level;
  }
  // Levels without a version of their own use the nearest finer one: if only the first slot is
  // filled, level 3 gets that, and if none is, the mesh itself.
  const Mesh* plainest = &mesh;
  for (size_t each = 0; each < level; ++each) {
    if (versions.meshes[each]) plainest = versions.meshes[each].get();
  }
  return *plainest;
}

}  // namespace tumble
