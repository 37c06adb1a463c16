#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tumble::course {

class Bot;

/// The ways in which a bot leaves the course, and comes back. Run them as routines of the bot.
class BotFalls {
 public:
  explicit BotFalls(Bot& bot) : bot_(bot) {}

  Routine DieAndReturn();
  Routine DieAfter(float seconds);
  Routine Topple();
  /// Straight down through a tile that gave way, and back at its start.
  Routine DropThroughFloor();
  /// A hop of `jumpDistance` metres towards the nearest of `fallPoints` and down to its height, after a turn of
  /// `turnSeconds` towards it.
  Routine HopDown(std::vector<Ref<Object>> fallPoints, float jumpDistance, float turnSeconds);

 private:
  Routine FallFlyAndSpin();
  Routine FallToStart(Vec3 fallPoint, float jumpDistance);
  /// Off, it can't be touched and holds its pose.
  void SetLively(bool lively);
  void ReturnToStart();
  void Revive();

  Bot& bot_;
};

}  // namespace tumble::course
