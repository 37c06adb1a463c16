#pragma once

#include <deque>
#include <vector>

#include "platform/effects/effect.h"

namespace tumble {

/// A flat band through points, turned to the camera. Width and colour change evenly along its length.
class TaperedLine : public Effect {
 public:
  std::vector<Vec3> points;  ///< In the world.
  float startWidth = 0.1f;   ///< Metres.
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;

 private:
  void Build(OverlayMesh& mesh, const Facing& camera) const override;
};

/// A band that its object leaves behind as it moves. Disabling it clears it.
class RibbonTrail : public Effect {
 public:
  float lifetime = 0.5f;    ///< Seconds that each piece stays.
  float startWidth = 0.5f;  ///< Metres, at the object.
  float endWidth = 0;
  /// Spread evenly from the object to the tail.
  std::vector<Color> colors{kWhite, kWhite.WithAlpha(0)};
  float spacing = 0.2f;    ///< Metres between its points.
  float longestStep = 10;  ///< Metres. A longer move within one frame is a teleport, and clears it.

  void Clear() { marks_.clear(); }

 private:
  struct Mark {
    Vec3 position;
    float age = 0;
  };

  void OnDisable() override;
  void Advance(float seconds) override;
  void Build(OverlayMesh& mesh, const Facing& camera) const override;

  std::deque<Mark> marks_;  ///< The newest first.
  Vec3 lastPosition_;
};

}  // namespace tumble
