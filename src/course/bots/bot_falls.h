#pragma once

#include "course/bots/bot_fwd.h"
#include "platform/scene/object.h"

namespace tumble::course {

/// The ways in which a bot leaves the course, and comes back. Run them as routines of the bot.
class BotFalls {
 public:
  explicit BotFalls(CourseBot& bot) : bot_(bot) {}

  Routine DieAndReturn();
  Routine DieAfter(float seconds);
  Routine DropThroughFloor();
  Routine HopDown();
  Routine Topple();

 private:
  Routine FallFlyAndSpin();
  Routine FallToStart(Vec3 fallPoint);
  Ref<Object> NearestFallPoint() const;
  /// Off, it can't be touched and holds its pose.
  void SetLively(bool lively);
  void ReturnToStart();
  void Revive();

  CourseBot& bot_;
};

}  // namespace tumble::course
