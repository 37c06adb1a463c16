#include "platform/graphics/drawing/coarse_meshes.h"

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
    std::vector<uint32_t>& kept = members_[clusterOf_[a]];
    std::vector<uint32_t>& joining = members_[clusterOf_[b]];
    for (const uint32_t i : kept) {
      for (const uint32_t k : joining) {
        if (Distance(vertices_[i].position, vertices_[k].position) > reach) return;
        if (Dot(vertices_[i].normal, vertices_[k].normal) < -0.2f) return;
      }
    }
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
    for (const uint32_t index : members) {
      const Vertex& member = vertices_[index];
      position += member.normal * std::max(Dot(member.position - position, member.normal), 0.0f);
    }
    return position;
  }

 private:
  const std::vector<Vertex>& vertices_;
  std::vector<size_t> clusterOf_;
  std::vector<std::vector<uint32_t>> members_;
};

Clusters JoinShortEdges(const MeshData& data, float detail) {
  std::vector<std::tuple<float, uint32_t, uint32_t>> edges;
  for (const std::vector<uint32_t>& indices : data.submeshes) {
    for (size_t i = 0; i < indices.size() / 3 * 3; ++i) {
      const uint32_t from = indices[i];
      const uint32_t to = indices[i % 3 == 2 ? i - 2 : i + 1];
      const float length = Distance(data.vertices.at(from).position, data.vertices.at(to).position);
      if (length <= detail) edges.emplace_back(length, from, to);
    }
  }
  std::ranges::sort(edges);
  Clusters clusters(data.vertices);
  for (const auto& [length, from, to] : edges) clusters.TryToJoin(from, to, detail);
  return clusters;
}

}  // namespace

std::vector<std::vector<uint32_t>> VerticesTogether(const std::vector<Vertex>& vertices) {
  const auto place = [&](uint32_t index) {
    const Vec3 fine = vertices[index].position * 4096.0f;
    return std::tuple(RoundToInt(fine.x), RoundToInt(fine.y), RoundToInt(fine.z));
  };
  std::vector<std::pair<std::tuple<int, int, int>, uint32_t>> byPlace;
  for (uint32_t index = 0; index < vertices.size(); ++index) byPlace.emplace_back(place(index), index);
  std::ranges::sort(byPlace);
  std::vector<std::vector<uint32_t>> groups;
  for (size_t i = 0; i < byPlace.size(); ++i) {
    if (i == 0 || byPlace[i].first != byPlace[i - 1].first) groups.emplace_back();
    groups.back().push_back(byPlace[i].second);
  }
  return groups;
}

size_t IndexCount(const MeshData& data) {
  return std::accumulate(data.submeshes.begin(), data.submeshes.end(), size_t{0},
                         [](size_t sum, const auto& indices) { return sum + indices.size(); });
}

MeshData Coarsened(const MeshData& data, float detail) {
  const Clusters clusters = JoinShortEdges(data, detail);
  MeshData coarse;
  std::vector<std::optional<uint32_t>> newIndex(data.vertices.size());
  for (const std::vector<uint32_t>& indices : data.submeshes) {
    std::vector<uint32_t>& kept = coarse.submeshes.emplace_back();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
      if (clusters.Together(a, b) || clusters.Together(b, c) || clusters.Together(c, a)) continue;
      for (const uint32_t corner : {a, b, c}) {
        if (!newIndex[corner]) {
          newIndex[corner] = coarse.vertices.size();
          coarse.vertices.emplace_back(data.vertices[corner]).position = clusters.PositionOf(corner);
        }
        kept.push_back(*newIndex[corner]);
      }
    }
  }
  return coarse;
}

const Mesh& CoarseMeshes::For(const Mesh& mesh, float detail) {
  if (detail < kDetails.front()) return mesh;
  auto& versions = versions_.Get(mesh, [](auto& stale) { stale = {}; });
  const Mesh* plainest = &mesh;
  for (size_t level = 0; level < kDetails.size() && kDetails[level] <= detail; ++level) {
    Version& version = versions[level];
    if (!std::exchange(version.tried, true)) {
      MeshData coarse = Coarsened(mesh.data(), kDetails[level]);
      const size_t count = IndexCount(coarse);
      const bool worthwhile = count > 0 && count * 4 <= IndexCount(plainest->data()) * 3;
      if (worthwhile) version.mesh = std::make_unique<Mesh>(std::move(coarse));
    }
    if (version.mesh) plainest = version.mesh.get();
  }
  return *plainest;
}

}  // namespace tumble
