/*
 * Runs the life that walking bots share: when they decide, how they are put back on the route and
 * how they obey the watching doll. Each derived kind supplies the moves through virtual calls such
 * as Halt, PutBack and RunToTarget, while anything that waits runs as a routine. Stopping and
 * resuming meet in heldByDoll_: Freeze sets it, Resume clears it, and while it is set HeldByDoll
 * keeps the agent stopped.
 */
#include "course/bots/bot.h"

#include "course/bots/sketch.h"
#include "course/checkpoints.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"

namespace tumble::course {

float Bot::Cadence() const {
  if (!optimizeUpdateFrequency) return updateInterval;
  // The player is read only if the distance option is on, so a bot without that option needs none
  // here.
  const bool far =
      useDistanceBasedLOD && Distance(transform().position(), player->transform().position()) > lodDistanceThreshold;
  return far ? 2 * optimizedUpdateInterval : optimizedUpdateInterval;
}

bool Bot::DecisionDue() {
  if (Time::Now() < nextUpdateTime_) return false;
  nextUpdateTime_ = Time::Now() + Cadence();
  return true;
}

std::optional<float> Bot::TakeElapsed() {
  // The clock moves on even during the delay. With a delay of 1 and calls 0.5 apart, two calls
  // give nothing and the third gives 0.5.
  const float elapsed = Time::Now() - std::exchange(lastUpdateTime_, Time::Now());
  if (initialMoveDelay_ <= 0) return elapsed;
  initialMoveDelay_ -= elapsed;
  return std::nullopt;
}

void Bot::MoveToStartPosition() {
  if (!agent) return;
  Spawn();
  UpdateBots();
}

Routine Bot::UpdatePositionForBot() {
  if (isRespawning && !isFirstUpdate_) co_return;
  if (!agent) co_return;
  DropPlans();
  // Set before the wait, so that a second call meanwhile ends at the first test, once the first
  // respawn is over.
  isRespawning = true;
  co_await Seconds(Random::Range(0.2f, 1));
  // A death meanwhile brings it back by itself.
  if (IsKilled || isFalling || PutBack()) isFirstUpdate_ = false;
  isRespawning = false;
}

void Bot::RespawnToCheckpoint(int targetLevel) {
  if (!agent || !route_.HasCheckpoints()) return;
  const int count = static_cast<int>(checkpointsManager->CheckPoints.size());
  const int index = DrawRespawnCheckpoint(count, targetLevel, earlyCheckpointChance);
  DropPlans();
  PlaceOnCheckpoint(index);
  target = route_.Checkpoint(index);
  // A move needs an active object to run on.
  object().SetActive(true);
  SetOffFromCheckpoint();
}

void Bot::PlaceOnCheckpoint(int index) {
  Teleport(route_.Checkpoint(index).transform().position());
  route_.SetLevel(index);
}

bool Bot::HeldByDoll() {
  if (heldByDoll_ && agent->enabled()) agent->SetStopped(true);
  return heldByDoll_;
}

void Bot::StopBot() {
  const bool inTime = Random::Int(0, 10) < 6;
  if (inTime || IsIdeal) {
    StartRoutine(Freeze());
  } else {
    DeathBotsForKukla(2);
  }
}

Routine Bot::Freeze() {
  co_await NextFrame();
  if (!agent || !agent->enabled()) co_return;
  Halt();
  heldByDoll_ = true;
}

Routine Bot::Resume() {
  heldByDoll_ = false;
  if (IsKilled) co_return;
  const float doubt = Random::Value() < 0.5f ? 0 : Random::Range(1, 4);
  co_await Seconds(doubt + Hesitation());
  if (agent && agent->enabled() && target) RunToTarget();
}

void Bot::StopBotforKukla() {
  if (InGame) StopBot();
}

void Bot::ResumeBotForKukla() {
  if (InGame) ResumeBot();
}

void Bot::DrawRadii(Object& sketch) const {
  const Vec3 here = transform().position();
  if (behaviorStyle == 0 && target)
    SketchSphere(sketch, target->transform().position(), stopRadius, {1, 0.92f, 0.016f});
  if (enableSlapSystem) SketchSphere(sketch, here, slapReactionRadius, {1, 0, 0});
  if (enableBotReaction) SketchSphere(sketch, here, botReactionRadius, {0, 0, 1});
}

}  // namespace tumble::course
