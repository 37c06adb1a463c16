#include "course/bots/bot_route.h"

#include "course/bots/bot_controller.h"
#include "course/checkpoints.h"
#include "platform/core/random.h"

namespace tumble::course {
namespace {

constexpr float kBotLevelUpdateInterval = 1;  // Seconds.
constexpr int kWandererLead = 3;              // Style 0 aims at fewer than this many levels ahead of the player.

}  // namespace

bool BotRoute::HasCheckpoints() const {
  return bot_.checkpointsManager && !bot_.checkpointsManager->CheckPoints.empty();
}

bool BotRoute::RunsCheckpoints() const { return bot_.useCheckpoints && HasCheckpoints(); }

bool BotRoute::MovesOnByItself() const { return bot_.useCheckpoints || !bot_.disableAutoPointMovement; }

bool BotRoute::IgnoresPoints() const {
  return !bot_.useCheckpoints && (bot_.disableAutoPointMovement || bot_.disablePointMovement);
}

void BotRoute::SetRandomTarget() {
  if (bot_.useExternalTargetControl || IgnoresPoints()) return;
  if (!bot_.useCheckpoints) {
    bot_.target = DrawRoamingPoint();
  } else if (HasCheckpoints()) {
    const CheckPoints_Manager& course = *bot_.checkpointsManager;
    const int top = std::min(course.level + bot_.maxValueLevel, course.MaxLevelIndex);
    if (bot_.behaviorStyle == 0) {
      bot_.target = Checkpoint(Clamp(Random::Int(GetBotLevelWithCache() + 1, course.level + kWandererLead), 0, top));
    } else if (bot_.behaviorStyle == 1 || bot_.behaviorStyle == 2) {
      bot_.target = Checkpoint(top);
    }
  }
}

Ref<Object> BotRoute::DrawRoamingPoint() const {
  std::vector<Ref<Object>> candidates;
  std::ranges::copy_if(bot_.Points, std::back_inserter(candidates), [this](const Ref<Object>& point) {
    return point && Distance(point->transform().position(), bot_.transform().position()) >= 2 * bot_.distanceThreshold;
  });
  return candidates.empty() ? nullptr : Random::Pick(candidates);
}

int BotRoute::DrawSpawnCheckpoint() const {
  const CheckPoints_Manager& course = *bot_.checkpointsManager;
  const int low = std::max(course.level - bot_.minValueLevel, 0);
  const int high = std::min(course.MaxLevelIndex - 1, course.level + bot_.maxValueLevel);
  const int index = Clamp(course.level + Random::Int(-1, 2), low, high);
  return index >= 0 && index < std::ssize(course.CheckPoints) ? index : 0;
}

Object& BotRoute::Checkpoint(int index) const { return bot_.checkpointsManager->CheckPoints.at(index)->object(); }

int BotRoute::GetBotLevel() const {
  if (!RunsCheckpoints()) return 0;
  return bot_.checkpointsManager->NearestTo(bot_.transform().position(),
                                            bot_.optimizeDistanceChecks ? Vec3(1) : kForward);
}

int BotRoute::GetBotLevelWithCache() {
  if (cachedBotLevel_ < 0 || Time::Now() - lastBotLevelUpdateTime_ >= kBotLevelUpdateInterval) SetLevel(GetBotLevel());
  return cachedBotLevel_;
}

void BotRoute::SetLevel(int level) {
  cachedBotLevel_ = bot_.currentBotLevelDebug = level;
  lastBotLevelUpdateTime_ = Time::Now();
}

bool BotRoute::IsOutsideWindow() {
  if (!RunsCheckpoints()) return false;
  const int lead = GetBotLevelWithCache() - bot_.checkpointsManager->level;
  return lead >= bot_.maxValueLevel || lead < -bot_.minValueLevel;
}

}  // namespace tumble::course
