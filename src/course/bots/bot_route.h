#pragma once

#include <functional>
#include <span>

#include "platform/scene/object.h"

namespace tumble::course {

class Bot;
class CheckPoints_Manager;

/// The window of levels around the player's within which a bot may run.
struct LevelWindow {
  int minValueLevel = 3;  ///< Levels that it may fall behind.
  int maxValueLevel = 3;  ///< Levels ahead at which it is put back.
};

// The choices that every walking bot makes alike.
/// A random one of the points at least twice `arrival` from `from`; none when none is that far.
Ref<Object> DrawRoamingPoint(std::span<const Ref<Object>> points, Vec3 from, float arrival);
/// The checkpoint that a bot at `botLevel` runs to next in a behaviour style, or -1 for a style that runs nowhere.
int DrawCheckpointTarget(const CheckPoints_Manager& course, int botLevel, int behaviorStyle, LevelWindow window);
/// The player's checkpoint or one next to it, within the window, but never the finish.
int DrawSpawnCheckpoint(const CheckPoints_Manager& course, LevelWindow window);
/// `targetLevel`, or 0 when it is not a checkpoint; with `earlyChance`, one of the first three instead.
int DrawRespawnCheckpoint(int checkpoints, int targetLevel, float earlyChance);
bool IsOutsideWindow(int botLevel, int playerLevel, LevelWindow window);

/// A bot's nearest checkpoint, measured at most once a second.
class BotLevelCache {
 public:
  int Get(const std::function<int()>& measure);
  void Set(int level);
  void Forget() { level_ = -1; }
  /// -1 when it is empty.
  int level() const { return level_; }

 private:
  int level_ = -1;
  float measuredAt_ = 0;
};

/// Knows where a bot is on the course, and chooses where it starts and where it goes next.
class BotRoute {
 public:
  explicit BotRoute(Bot& bot) : bot_(bot) {}

  /// The scene gave it checkpoints, whether or not it runs along them.
  bool HasCheckpoints() const;
  bool RunsCheckpoints() const;

  /// Writes the bot's `target`: a roaming point far enough off, or a checkpoint by its style. It may find none.
  void SetRandomTarget();
  /// The player's checkpoint or one next to it, but never the finish.
  int DrawSpawnCheckpoint() const;
  Object& Checkpoint(int index) const;

  /// The nearest checkpoint, measured at most once a second.
  int GetBotLevelWithCache();
  void SetLevel(int level);
  /// Measures its level now.
  void Remeasure() { SetLevel(GetBotLevel()); }
  void ForgetLevel() { level_.Forget(); }
  bool IsOutsideWindow();

 private:
  int GetBotLevel() const;
  LevelWindow Window() const;

  Bot& bot_;
  BotLevelCache level_;
};

}  // namespace tumble::course
