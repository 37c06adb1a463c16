#pragma once

#include "course/bots/bot_fwd.h"
#include "platform/scene/object.h"

namespace tumble::course {

/// Knows where a bot is on the course, and chooses where it starts and where it goes next.
class BotRoute {
 public:
  explicit BotRoute(CourseBot& bot) : bot_(bot) {}

  /// The scene gave it checkpoints, whether or not it runs along them.
  bool HasCheckpoints() const;
  bool RunsCheckpoints() const;
  /// It sets off again by itself after a wait, a meeting or a death.
  bool MovesOnByItself() const;
  /// A roaming bot that has been told to leave its points alone.
  bool IgnoresPoints() const;

  /// Writes the bot's `target`, unless that is somebody else's business.
  void SetRandomTarget();
  /// The player's checkpoint or one next to it, but never the finish.
  int DrawSpawnCheckpoint() const;
  Object& Checkpoint(int index) const;

  /// The nearest checkpoint, measured at most once a second.
  int GetBotLevelWithCache();
  void SetLevel(int level);
  void ForgetLevel() { cachedBotLevel_ = -1; }
  bool IsOutsideWindow();

 private:
  int GetBotLevel() const;
  Ref<Object> DrawRoamingPoint() const;

  CourseBot& bot_;
  int cachedBotLevel_ = -1;
  float lastBotLevelUpdateTime_ = 0;
};

}  // namespace tumble::course
