#pragma once

#include "platform/graphics/mesh_renderer.h"
#include "rendering/combiner_log.h"

namespace tumble::rendering {

/// Gives a merged mesh the union of its sources' bones, and their weights re-indexed into it.
class SkinMerger {
 public:
  struct Source {
    Ref<SkinnedMeshRenderer> renderer;
    int submesh;
  };

  explicit SkinMerger(CombinerLog log) : log_(log) {}

  /// Fills in the weights and bind poses, and returns the bones.
  std::vector<Ref<Object>> Skin(MeshData& merged, const std::vector<Source>& sources);

 private:
  struct SubmeshInfo {
    Ref<Mesh> mesh;
    int submesh;
    std::vector<uint32_t> sortedVertexIndices;
    std::vector<int> boneIndexRemap;  ///< -1 for a bone that is not in the union.

    BoneWeights WeightsOf(size_t vertex) const;
  };

  void UniteBones(const std::vector<Source>& sources);
  std::vector<SubmeshInfo> Describe(const std::vector<Source>& sources) const;
  std::vector<BoneWeights> PlaceWeights(const std::vector<SubmeshInfo>& infos, int vertexCount) const;

  CombinerLog log_;
  std::vector<Ref<Object>> bones_;
  std::vector<Mat4> bindPoses_;
};

}  // namespace tumble::rendering
