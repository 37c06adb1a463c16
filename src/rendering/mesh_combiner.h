#pragma once

#include "platform/graphics/mesh_renderer.h"

namespace tumble::rendering {

/// Cuts draw calls by merging the meshes that share a material, one merged object a material.
/// Inactive descendants are merged too, and a second merge takes in the first one's results.
class MeshCombiner : public Component {
 public:
  static constexpr size_t kMostVertices = 65'535;  ///< Of a merged mesh. What does not fit stays as it is.

  std::vector<Ref<MeshRenderer>> renderersToCombine;  ///< Empty to search below.
  bool searchInChildren = true;
  bool hideOriginalObjects = true;
  bool destroyOriginalObjects = false;  ///< With `hideOriginalObjects`: destroys their objects instead.
  Ref<Object> combinedMeshesParent;     ///< Empty for its own object.
  bool combineAtRuntime = false;        ///< At its creation.
  bool enableDebugLogs = false;

  std::vector<Ref<MeshRenderer>> disabledRenderers;  ///< Hidden by the last merge.
  std::vector<Ref<Object>> combinedMeshObjects;

  void CombineMeshes();
  /// Bone weights are placed by estimate, which is exact only when each entry has a mesh of its own.
  void CombineSkinnedMeshes();

  std::vector<Ref<MeshRenderer>> GetDisabledRenderers() const;
  /// Shows the sources again. The merged objects stay.
  void EnableDisabledRenderers();
  /// Destroys the merged objects. The sources stay hidden.
  void ClearCombinedMeshes();
  void RefreshRenderersList();

 private:
  struct Entry;
  struct Group;

  void OnCreate() override;

  Object& Parent() const { return combinedMeshesParent ? *combinedMeshesParent : object(); }
  std::vector<Ref<MeshRenderer>> Descendants() const;
  std::vector<Ref<MeshRenderer>> Valid(std::vector<Ref<MeshRenderer>> candidates, bool skinned) const;
  std::vector<Group> GroupByMaterial(const std::vector<Ref<MeshRenderer>>& renderers, bool skinned) const;
  void Merge(const std::vector<Ref<MeshRenderer>>& renderers, bool skinned);
  void AddStatic(const Group& group);
  void AddSkinned(const Group& group);
  Object& AddMergedObject(std::string_view prefix, const Group& group);
  void PutAway(const std::vector<Ref<MeshRenderer>>& merged);
};

}  // namespace tumble::rendering
