/*
 * Chooses the checkpoints or roaming points where bots start, respawn and run to, and tells when a
 * bot has strayed too far from the player's level. The free functions make the choices from plain
 * values, while BotRoute feeds them from its bot's fields and writes the target back. Bot levels
 * pass through BotLevelCache, so decisions may rest on a level up to a second old unless SetLevel
 * or Remeasure refreshes it.
 */
#include "course/bots/bot_route.h"

#include "course/bots/bot.h"
#include "course/checkpoints.h"
#include "platform/core/random.h"

namespace tumble::course {
namespace {

constexpr float kBotLevelUpdateInterval = 1;  // Seconds.
constexpr int kWandererLead = 3;              // Style 0 aims at fewer than this many levels ahead of the player.
constexpr int kEarlyCheckpoints = 3;

}  // namespace

Ref<Object> DrawRoamingPoint(std::span<const Ref<Object>> points, Vec3 from, float arrival) {
  std::vector<Ref<Object>> candidates;
  std::ranges::copy_if(points, std::back_inserter(candidates), [&](const Ref<Object>& point) {
    // Points closer than twice the arrival distance are left out, or the bot might have arrived as
    // soon as it set off. Empty entries are skipped.
    return point && Distance(point->transform().position(), from) >= 2 * arrival;
  });
  return candidates.empty() ? nullptr : Random::Pick(candidates);
}

int DrawCheckpointTarget(const CheckPoints_Manager& course, int botLevel, int behaviorStyle, LevelWindow window) {
  const int top = std::min(course.level + window.maxValueLevel, course.MaxLevelIndex);
  if (behaviorStyle == 0) {
    // A bot already that far ahead takes the next checkpoint, which the window then holds back.
    const int from = botLevel + 1;
    // With the player at 5, three levels allowed ahead and a long course, top is 8. A bot at 4
    // draws 5, 6 or 7; a bot at 9 starts from 10 and is clamped to 8.
    return Clamp(Random::Int(from, std::max(from, course.level + kWandererLead)), 0, top);
  }
  if (behaviorStyle == 1 || behaviorStyle == 2) return top;
  // SetRandomTarget takes a negative result as a sign to leave the target alone.
  return -1;
}

int DrawSpawnCheckpoint(const CheckPoints_Manager& course, LevelWindow window) {
  const int low = std::max(course.level - window.minValueLevel, 0);
  // MaxLevelIndex - 1 keeps a bot from starting at the finish, even when the player is there.
  const int high = std::min(course.MaxLevelIndex - 1, course.level + window.maxValueLevel);
  const int index = Clamp(course.level + Random::Int(-1, 2), low, high);
  return index >= 0 && index < std::ssize(course.CheckPoints) ? index : 0;
}

int DrawRespawnCheckpoint(int checkpoints, int targetLevel, float earlyChance) {
  const int index = targetLevel >= 0 && targetLevel < checkpoints ? targetLevel : 0;
  return Random::Chance(earlyChance) ? Random::Int(0, std::min(checkpoints, kEarlyCheckpoints)) : index;
}

bool IsOutsideWindow(int botLevel, int playerLevel, LevelWindow window) {
  const int lead = botLevel - playerLevel;
  // The two ends differ: with 3 and 3, leads from -3 to 2 are inside, while 3 and -4 are outside.
  return lead >= window.maxValueLevel || lead < -window.minValueLevel;
}

int BotLevelCache::Get(const std::function<int()>& measure) {
  // A negative level counts as empty and is measured at once, whatever its age. Set restarts the
  // clock, so a level given from outside also holds for a second.
  if (level_ < 0 || Time::Now() - measuredAt_ >= kBotLevelUpdateInterval) Set(measure());
  return level_;
}

void BotLevelCache::Set(int level) {
  level_ = level;
  measuredAt_ = Time::Now();
}

bool BotRoute::HasCheckpoints() const {
  return bot_.checkpointsManager && !bot_.checkpointsManager->CheckPoints.empty();
}

bool BotRoute::RunsCheckpoints() const { return bot_.useCheckpoints && HasCheckpoints(); }

LevelWindow BotRoute::Window() const {
  return {.minValueLevel = bot_.minValueLevel, .maxValueLevel = bot_.maxValueLevel};
}

void BotRoute::SetRandomTarget() {
  if (!bot_.useCheckpoints) {
    // Roaming overwrites the target even with null when no point is far enough. The checkpoint
    // branch keeps the old target when it finds nothing.
    bot_.target = DrawRoamingPoint(bot_.Points, bot_.transform().position(), bot_.distanceThreshold);
  } else if (HasCheckpoints()) {
    // Only style 0 minds where the bot is.
    const int botLevel = bot_.behaviorStyle == 0 ? GetBotLevelWithCache() : 0;
    const int next = DrawCheckpointTarget(*bot_.checkpointsManager, botLevel, bot_.behaviorStyle, Window());
    if (next >= 0) bot_.target = Checkpoint(next);
  }
}

// The qualified name is needed, since the member hides the free function of the same name. It
// reads checkpointsManager unchecked, so HasCheckpoints must hold.
int BotRoute::DrawSpawnCheckpoint() const { return course::DrawSpawnCheckpoint(*bot_.checkpointsManager, Window()); }

Object& BotRoute::Checkpoint(int index) const { return bot_.checkpointsManager->CheckPoints.at(index)->object(); }

int BotRoute::GetBotLevel() const {
  if (!RunsCheckpoints()) return 0;
  return bot_.checkpointsManager->NearestTo(bot_.transform().position(),
                                            bot_.optimizeDistanceChecks ? Vec3(1) : kForward);
}

int BotRoute::GetBotLevelWithCache() {
  const int level = level_.Get([this] { return GetBotLevel(); });
  bot_.currentBotLevelDebug = level;
  return level;
}

void BotRoute::SetLevel(int level) {
  level_.Set(level);
  bot_.currentBotLevelDebug = level;
}

bool BotRoute::IsOutsideWindow() {
  // Without checkpoints to run along there is no level to compare, so the bot counts as inside.
  if (!RunsCheckpoints()) return false;
  return course::IsOutsideWindow(GetBotLevelWithCache(), bot_.checkpointsManager->level, Window());
}

}  // namespace tumble::course
