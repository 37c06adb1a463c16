#pragma once

#include <array>

#include "platform/core/geometry.h"

namespace tumble {

/// Where a picture is taken from, and what it can see.
class Viewpoint {
 public:
  Viewpoint(Vec3 eye, const Mat4& worldToClip) : eye_(eye), worldToClip_(worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
      planes_[2 * axis] = rows[3] + rows[axis];
      planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  Vec3 eye() const { return eye_; }
  const Mat4& worldToClip() const { return worldToClip_; }

  /// May say yes to a box that just misses a corner of the view.
  bool Sees(const Bounds& box) const {
    const Vec3 center = box.Center();
    const Vec3 half = box.Extents();
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
      return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
  }

 private:
  Vec3 eye_;
  Mat4 worldToClip_;
  std::array<Vec4, 6> planes_;  ///< Facing inwards.
};

}  // namespace tumble
