#pragma once

#include "platform/input/input.h"

namespace tumble::course {

/// Reads turning and pinching from the right part of the screen, leaving the rest to the stick.
class LookGestures {
 public:
  /// Once a frame, before the others. `zoneShare` is that part's share of the screen's width.
  void Track(float zoneShare);

  bool IsInZone(Vec2 screenPoint) const { return screenPoint.x >= zoneLeft_; }
  /// Pixels that the leading finger has moved; none during a pinch.
  Vec2 FingerDrag() const;
  /// The mouse's axes, in a drag that began in the zone.
  Vec2 MouseDrag() const;
  /// Pixels by which two fingers have moved apart; nothing without two.
  std::optional<float> Spread() const;

 private:
  void ChoosePrimary();

  float zoneLeft_ = 0;
  std::optional<Touch> primary_;
  std::vector<Touch> inZone_;
  bool mouseDrags_ = false;
};

}  // namespace tumble::course
