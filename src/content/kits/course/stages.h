#pragma once

#include "content/kits/course/stage_site.h"

// The stages that courses are made of. Each fills whatever span and rise its site has.
// A running jump of 7 and 13 m/s safely clears 4 m onto a floor 1 m higher.
namespace tumble::kits::stages {

/// Square blocks, evenly spread.
struct Blocks {
  int count = 4;
  float size = 3;         ///< Metres.
  float zigzag = 0;       ///< Metres to either side, in turn.
  bool crumbles = false;  ///< Every second one vanishes soon after it is touched.
  bool stairs = false;    ///< Each one climbs a share of the rise, and the last jump is level.
  float from = 0;         ///< Metres along the stage where the gaps begin.

  void Build(StageSite& site) const;
};

/// A square ring on the ground where bots roam between points round its middle, and blocks that leave it.
struct Arena {
  float size = 30;  ///< Metres, square.
  int points = 8;
  Blocks exit{.size = 4, .stairs = true};

  void Build(StageSite& site) const;
};

/// A narrow ramp crossed by burning strips.
struct StripedRamp {
  int strips = 3;
  float width = 1.6f;

  void Build(StageSite& site) const;
};

/// A raft that shuttles over a long gap.
struct Ferry {
  float seconds = 3;  ///< One way.

  void Build(StageSite& site) const;
};

/// Level blocks, and one wall with a rope that makes the whole rise.
struct RopeWall {
  bool ladder = false;  ///< A ladder as well, beside the rope.

  void Build(StageSite& site) const;
};

/// Two discs, each swept by a burning bar, with a safe block between them.
struct Sweepers {
  static constexpr float kDegreesPerSecond = 90;

  void Build(StageSite& site) const;
};

/// A run-up and two long, level gaps with a wide deck between them.
struct Leaps {
  enum Obstacle { Nothing, Slalom, Pistons, Crumbling };

  float gap = 7;  ///< Metres. Over 6.5 it takes a speed booster.
  Obstacle obstacle = Nothing;

  void Build(StageSite& site) const;
};

}  // namespace tumble::kits::stages
