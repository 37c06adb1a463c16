#pragma once

namespace tumble {

/// Who walks the navigation mesh, and how finely it is made.
struct BakeSettings {
  float margin = 0.5f;       ///< Metres kept from edges and walls. Ground under twice this plus a cell wide is lost.
  float headroom = 2;        ///< Metres.
  float stepHeight = 0.5f;   ///< Metres.
  float steepestSlope = 50;  ///< Degrees.
  float cellSize = 0.25f;    ///< Metres. Half the size takes four times as long to bake.
};

}  // namespace tumble
