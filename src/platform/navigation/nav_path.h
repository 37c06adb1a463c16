#pragma once

#include <vector>

#include "platform/core/math.h"

namespace tumble {

enum class PathStatus {
  None,      ///< There is no path: the start is off the mesh.
  Partial,   ///< It ends as near to the destination as can be reached.
  Complete,  ///< It ends at the mesh's nearest point to the destination.
};

/// A way across the navigation mesh.
struct NavPath {
  struct Corner {
    Vec3 position;
    bool startsLink = false;  ///< The way from here to the next corner is a link.
  };

  PathStatus status = PathStatus::None;
  std::vector<Corner> corners;  ///< The start, the turns and the end: two at least, unless there is no path.

  float Length() const {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1].position, corners[i].position);
    return length;
  }
};

}  // namespace tumble
