#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace tumble {

struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;
  Color32 color;
};

struct BoneWeights {
  std::array<uint8_t, 4> bones{};
  std::array<float, 4> weights{};
};

/// Triangles as plain data. Seen from its front a triangle a, b, c runs clockwise: Cross(b - a, c - a) points out.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::vector<uint32_t>> submeshes;  ///< Three indices a triangle; one list a material.
  std::vector<BoneWeights> boneWeights;          ///< One a vertex, or none.
  std::vector<Mat4> bindPoses;                   ///< From the mesh's space to each bone's.
};

/// Shared geometry. It stays readable after it has been drawn.
class Mesh : public Asset {
 public:
  /// Optional. The same shape in fewer triangles, with the same submeshes and bind poses: it casts the shadow, and it
  /// is drawn where the shape is small in the picture.
  Ref<Mesh> plainer;

  explicit Mesh(MeshData data = {}) { SetData(std::move(data)); }

  const MeshData& data() const { return data_; }
  void SetData(MeshData data) { Exchange(std::move(data)); }
  /// Sets `data` and hands back what it replaces, whose lists keep their room for filling again.
  MeshData Exchange(MeshData data) {
    std::swap(data_, data);
    bounds_ = {};
    for (const Vertex& vertex : data_.vertices) bounds_.Include(vertex.position);
    ++revision_;
    return data;
  }
  const Bounds& bounds() const { return bounds_; }
  /// `plainer` where asked for and where it fits, else this one.
  const Mesh& Plain(bool plain) const;
  /// Rises with every change, for those who keep a copy.
  uint32_t revision() const { return revision_; }

 private:
  MeshData data_;
  Bounds bounds_;
  uint32_t revision_ = 0;
};

}  // namespace tumble
