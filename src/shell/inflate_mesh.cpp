/*
 * Takes a copy of the mesh data on its object's renderer, pushes each vertex out along its normal,
 * and registers the result as a new asset beside the unchanged original.
 */
#include "shell/inflate_mesh.h"

#include "platform/graphics/baking/mesh_combine.h"
#include "platform/graphics/mesh_renderer.h"

namespace tumble::shell {

Ref<Mesh> InflateMesh::InflateAndSaveMesh() const {
  const auto renderer = object().Get<MeshRenderer>();
  if (!renderer || !renderer->mesh) return nullptr;
  MeshData data = renderer->mesh->data();
  for (Vertex& vertex : data.vertices) vertex.position += vertex.normal * inflateAmount;
  RecomputeNormals(data);
  Mesh& copy = Assets::Create<Mesh>(std::move(data));
  copy.name = renderer->mesh->name + "_Inflated";
  return copy;
}

}  // namespace tumble::shell
