/*
 * Small value types for rays, upright rectangles and axis-aligned boxes. A box grows through
 * `Include`, and its point versions of the union and the overlap test treat the point as a box of
 * no size.
 */
#pragma once

#include <limits>

#include "platform/core/math.h"

namespace tumble {

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< Unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An upright rectangle.
struct Area {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Area&) const = default;
};

/// A box along the axes. It starts empty.
struct Bounds {
  // The limits start crossed, so the first `Include` replaces both, and including an empty box
  // changes nothing.
  Vec3 min = Vec3(std::numeric_limits<float>::max());
  Vec3 max = Vec3(std::numeric_limits<float>::lowest());

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }
  Vec3 Extents() const { return Size() * 0.5f; }
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
  bool Contains(Vec3 point) const { return Intersects({point, point}); }
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }
  void Include(Vec3 point) { Include({point, point}); }
  void Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  /// The box around this one once `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const {
    // Without this an empty box, whose centre and size both read as zero, would become a point at
    // the matrix's position.
    if (IsEmpty()) return {};
    const Vec3 half = Extents();
    // Each column is where one axis goes; absolute values add up the farthest corner. For a 2x2x2
    // box turned 45 degrees about y, reach on x is 0.707 + 0.707 = 1.414.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return Around(TransformPoint(matrix, Center()), reach * 2.0f);
  }
};

}  // namespace tumble
