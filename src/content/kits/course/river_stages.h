#pragma once

#include <functional>

#include "content/kits/course/stage_site.h"

// The stages of a run over a river, each paid by the metre and laid level with the last.
namespace tumble::kits::stages {

/// A crossing that takes no jump at all: a narrow beam, a raft that docks flush with it, a row of log slices that
/// sink soon after a touch, and another beam.
struct BeamsAndRafts {
  float beamWidth = 1;       ///< Metres.
  float raftTravel = 8;      ///< Metres of open water that the raft crosses.
  float raftSeconds = 2.5f;  ///< One way.
  int slices = 5;

  void Build(StageSite& site) const;
};

/// A platform with a beam off to one side, to a pad that `boots` fills, and then level gaps between platforms.
struct BootsAndGaps {
  static constexpr float kPlatform = 5;   ///< Metres along the way, of each platform after the first.
  static constexpr float kSidePath = 12;  ///< Metres of beam out to the boots.

  float gap = 3.5f;  ///< Metres, edge to edge.
  float side = 1;    ///< Which side the path leaves by: 1 for the right, -1 for the left.
  /// Builds the boots at `foot` under `parent`.
  std::function<void(Object& parent, Vec3 foot)> boots;

  void Build(StageSite& site) const;
};

}  // namespace tumble::kits::stages
