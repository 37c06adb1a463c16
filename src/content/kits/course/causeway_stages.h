#pragma once

#include "content/kits/course/stage_site.h"

// The stages of a causeway over the sea: 3 m wide and level, so that a run can be paid by the metre.
namespace tumble::kits::stages {

/// A long rope that circles an axle along the causeway and sweeps the deck once a turn, to be jumped.
struct TurningRope {
  static constexpr float kAxleHeight = 3.2f;  ///< Metres above the deck.
  static constexpr float kRadius = 3;         ///< So it clears the deck by 0.2 m.

  float degreesPerSecond = 120;
  bool flingsBots = false;  ///< Otherwise bots pass through it.

  void Build(StageSite& site) const;
};

/// Short stretches of deck with gaps between them.
struct Gaps {
  int count = 3;
  float gap = 3;  ///< Metres.

  void Build(StageSite& site) const;
};

/// A wall to climb by its rope, and steps down the far side.
struct ClimbAndDescend {
  float height = 6;  ///< Metres.
  int steps = 3;

  void Build(StageSite& site) const;
};

/// A burning block that swings across the causeway.
struct SwingingWave {
  float amplitude = 3;  ///< Metres to either side.
  float hertz = 0.4f;

  void Build(StageSite& site) const;
};

/// A gap crossed on fenders that hang from a gantry by ropes.
struct HangingRopes {
  int ropes = 3;
  float pitch = 2;  ///< Metres between them.
  float gap = 8;

  void Build(StageSite& site) const;
};

/// A narrow beam, and a raft that shuttles over the gap beyond it.
struct BeamAndRaft {
  float beamLength = 5;
  float beamWidth = 1;
  float gap = 9;
  float seconds = 2.2f;  ///< The raft's crossing, one way.

  void Build(StageSite& site) const;
};

}  // namespace tumble::kits::stages
