#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/graphics/drawing/viewpoint.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"

namespace tumble {

/// Triangles that can be drawn many times in one call.
struct Shape {
  const Mesh* mesh = nullptr;
  int submesh = 0;

  bool operator==(const Shape&) const = default;
};

/// Triangles in a row of an index list.
struct IndexRun {
  uint32_t first = 0;  ///< Counted in indices.
  uint32_t count = 0;
};

/// One copy of a shape, as the vertex shader reads it.
struct Instance {
  std::array<Vec4, 3> rows;  ///< Of the matrix to the world.
  Color color;
};

/// One draw call.
struct Batch {
  Shape shape;
  Finish finish;
  bool mirrored = false;
  bool inShadowMap = false;
  bool backdrop = false;
  float distance = 0;  ///< Of its first instance.
  int firstInstance = 0;
  int instanceCount = 0;
  /// Where its triangles lie in the list's `indices()`, when it has triangles of its own; else empty.
  IndexRun ownIndices;
};

/// Sorts the things of one pass into as few draw calls as their order allows.
class DrawList {
 public:
  enum class Order {
    NearestFirst,   ///< Roughly: it only saves shading what is hidden.
    FarthestFirst,  ///< Strictly, for blending.
  };

  explicit DrawList(Order order) : order_(order) {}

  void Clear();
  void Add(const Shape& shape, const Mat4& toWorld, const Appearance& appearance = {}, float distance = 0,
           bool inShadowMap = false, bool backdrop = false);
  /// Triangles of the shape's vertices other than its submesh's: runs of `indices`. They take a draw call of their own.
  void AddPart(const Shape& shape, std::span<const uint32_t> indices, std::span<const IndexRun> runs,
               const Mat4& toWorld, const Appearance& appearance, float distance, bool inShadowMap, bool backdrop);
  /// Makes the batches and instances from all that was added.
  void Arrange();

  const std::vector<Batch>& batches() const { return batches_; }
  const std::vector<Instance>& instances() const { return instances_; }
  float DistanceOf(int instance) const { return entries_[instance].distance; }
  /// Those of the batches that have triangles of their own.
  const std::vector<uint32_t>& indices() const { return indices_; }

 private:
  struct Entry {
    int kind;
    int instance;
    float distance;
  };

  int KindOf(const Batch& wanted);
  void AddEntry(int kind, const Mat4& toWorld, const Appearance& appearance, float distance);

  Order order_;
  std::vector<Batch> kinds_;
  std::unordered_multimap<const Mesh*, int> kindsByMesh_;
  std::vector<Entry> entries_;
  std::vector<Instance> added_;
  std::vector<Batch> batches_;
  std::vector<Instance> instances_;
  std::vector<uint32_t> indices_;
};

}  // namespace tumble
