#pragma once

#include "platform/scene/object.h"

namespace tumble::course {

class BotConntrollerMovingToPoints;

/// The ways in which a bot leaves its path, and comes back.
class BotFalls {
 public:
  explicit BotFalls(BotConntrollerMovingToPoints& bot) : bot_(bot) {}

  Routine DieAndReturn();
  Routine DropAndReturn();
  Routine Topple();
  Routine GoDown();

 private:
  void SetSolid(bool solid);
  void Revive(std::optional<Vec3> position);
  Routine Hop(Vec3 offset, float landingHeight);

  BotConntrollerMovingToPoints& bot_;
};

}  // namespace tumble::course
