#pragma once

#include <span>

#include "platform/graphics/mesh.h"

namespace tumble {

/// One submesh, and where it goes in the combined mesh.
struct CombineEntry {
  Ref<Mesh> mesh;
  int submesh = 0;
  Mat4 matrix;
};

/// Merges the entries into one submesh, without bone weights. Each gives the vertices that its triangles use, in their
/// own order. Throws for a missing mesh or submesh.
MeshData CombineMeshes(std::span<const CombineEntry> entries);

/// Gives each vertex the mean normal of the triangles that use it, weighted by area.
void RecomputeNormals(MeshData& data);

}  // namespace tumble
