#include "platform/graphics/mesh.h"

namespace tumble {

const Mesh& Mesh::Plain(bool plain) const {
  if (!plain || !plainer) return *this;
  const MeshData& fine = data_;
  const MeshData& plainest = plainer->data_;
  const bool fits = plainest.submeshes.size() == fine.submeshes.size() && plainest.bindPoses == fine.bindPoses &&
                    plainest.boneWeights.size() == (fine.boneWeights.empty() ? 0 : plainest.vertices.size());
  return fits ? *plainer : *this;
}

}  // namespace tumble
