/*
 * Bakes placed submeshes into one mesh, and rebuilds vertex normals from triangles. Combining
 * starts with a single empty submesh and appends the entries in turn, so vertices and triangles
 * keep the order of the entries. Vertices that several entries use are copied for each of them.
 */
#include "platform/graphics/baking/mesh_combine.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tumble {
namespace {

void Append(MeshData& combined, const CombineEntry& entry) {
  const MeshData& source = entry.mesh->data();
  if (entry.submesh < 0 || entry.submesh >= std::ssize(source.submeshes)) {
    throw std::out_of_range(fmt::format("{} has no submesh {}", entry.mesh->Describe(), entry.submesh));
  }
  const std::vector<uint32_t>& triangles = source.submeshes[entry.submesh];
  std::vector<bool> used(source.vertices.size());
  // Checked access throws for an index past the vertices, so the unchecked lookups further down
  // stay in range.
  for (const uint32_t index : triangles) used.at(index) = true;

  // The cofactors turn normals as the inverse transpose does, and still exist when an axis is scaled to nothing.
  const Vec3 x(entry.matrix[0]), y(entry.matrix[1]), z(entry.matrix[2]);
  // A negative determinant means that the matrix mirrors. The cofactors then carry that sign too,
  // so they are negated to keep normals pointing outward.
  const bool mirrored = Dot(Cross(x, y), z) < 0;
  const glm::mat3 turnNormal = glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (mirrored ? -1.0f : 1.0f);

  std::vector<uint32_t> newIndex(source.vertices.size());
  for (size_t i = 0; i < source.vertices.size(); ++i) {
    if (!used[i]) continue;
    newIndex[i] = static_cast<uint32_t>(combined.vertices.size());
    Vertex& vertex = combined.vertices.emplace_back(source.vertices[i]);
    vertex.position = TransformPoint(entry.matrix, vertex.position);
    const Vec3 normal = turnNormal * vertex.normal;
    // A normal that comes out as zero cannot be normalised; the vertex then keeps its source
    // normal.
    if (const float length = Length(normal); length > 0) vertex.normal = normal / length;
  }

  std::vector<uint32_t>& indices = combined.submeshes.front();
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    indices.push_back(newIndex[triangles[i]]);
    // Mirroring reverses the winding, so corners 0, 1, 2 are written as 0, 2, 1 to keep the front
    // face in front.
    indices.push_back(newIndex[triangles[i + (mirrored ? 2 : 1)]]);
    indices.push_back(newIndex[triangles[i + (mirrored ? 1 : 2)]]);
  }
}

}  // namespace

MeshData CombineMeshes(std::span<const CombineEntry> entries) {
  MeshData combined;
  combined.submeshes.resize(1);
  for (const CombineEntry& entry : entries) Append(combined, entry);
  return combined;
}

void RecomputeNormals(MeshData& data) {
  std::vector<Vec3> sums(data.vertices.size());
  for (const std::vector<uint32_t>& triangles : data.submeshes) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      const auto corner = [&](size_t k) { return data.vertices.at(triangles[i + k]).position; };
      // The cross product is twice as long as the triangle's area, so adding it unnormalised gives
      // the weighting.
      const Vec3 face = Cross(corner(1) - corner(0), corner(2) - corner(0));
      for (size_t k = 0; k < 3; ++k) sums[triangles[i + k]] += face;
    }
  }
  // Vertices without triangles, or whose faces cancel out, keep the normal they had.
  for (size_t i = 0; i < sums.size(); ++i) {
    if (const float length = Length(sums[i]); length > 0) data.vertices[i].normal = sums[i] / length;
  }
}

}  // namespace tumble
