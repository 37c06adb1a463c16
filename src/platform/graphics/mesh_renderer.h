#pragma once

#include <span>
#include <vector>

#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/pose_source.h"

namespace tumble {

/// Shows a mesh at its object. `SetEnabled(false)` hides it and leaves the colliders alone.
class MeshRenderer : public Component {
 public:
  Ref<Mesh> mesh;
  /// One a submesh; the first stands in for any that is missing. With none, the vertex colours show as painted.
  std::vector<Ref<Material>> materials;
  MaterialProperties overrides;  ///< Win over the materials' values, for this renderer alone.
  bool castsShadow = true;
  /// Far scenery, such as a range of hills round the park: it takes no sun shadow, which could never reach it, and is
  /// drawn after the near solid things, so that the pixels they hide cost nothing to shade.
  bool backdrop = false;

  explicit MeshRenderer(Ref<Mesh> shownMesh = nullptr, Ref<Material> firstMaterial = nullptr);

  /// The shared material of a submesh; it may be empty.
  Ref<Material> material(size_t submesh = 0) const;
  /// Replaces the first material.
  void SetMaterial(Ref<Material> material);
  /// The first material, replaced by a copy unless it is this renderer's own already.
  Material& OwnMaterial();
  /// The material with the overrides on top.
  Appearance AppearanceOf(size_t submesh = 0) const;

  /// In the world, without animation; also while hidden. Empty without a mesh.
  virtual Bounds bounds() const;

  // For drawing.
  static std::span<MeshRenderer* const> AllLive();
  /// The nearest one above, looked up again only after an enabling or a change of parent.
  PoseSource* poseSource() const { return poseSource_.Get(); }
  Mat4 DrawnMatrix() const { return poseSource_ ? poseSource_->DrawnMatrix(object()) : transform().matrix(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnReparented() override;

  Ref<Material> ownMaterial_;
  Ref<PoseSource> poseSource_;
  size_t slot_ = 0;  ///< Its place among the live ones.
};

/// Shows a mesh bent by bones. The bones place it; without bones or weights it is drawn rigid, at its object.
class SkinnedMeshRenderer final : public MeshRenderer {
 public:
  enum class Pose { Rest, Animated };

  std::vector<Ref<Object>> bones;  ///< In the order of the mesh's bind poses.
  Ref<Object> rootBone;            ///< Optional. It carries the vertices of a bone that is missing.
  using MeshRenderer::MeshRenderer;

  /// Roomy rather than tight.
  Bounds bounds() const override;
  bool HasSkin() const;
  /// Appends the vertices of `mesh->Plain(plain)` as the bones place them, in the world. Needs `HasSkin`.
  void AppendSkinned(std::vector<Vertex>& vertices, Pose pose, bool plain = false) const;
  /// Likewise for another shape with the mesh's bones, such as a plainer version of it.
  void AppendSkinned(std::vector<Vertex>& vertices, Pose pose, const MeshData& shape) const;

 private:
  Mat4 SkinMatrix(size_t bone, Pose pose) const;
};

}  // namespace tumble
