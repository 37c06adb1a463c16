// What a bot decides. How it gets there is in bot_moves.cpp.

#include "course/bots/bot_controller.h"

#include "course/bots/bot_managers.h"
#include "course/bots/emojis.h"
#include "course/checkpoints.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"

namespace tumble::course {
namespace {

using Bot = BotConntrollerMovingToPoints;

constexpr float kStartDelay = 2.5f;
constexpr float kCacheSeconds = 1;

float DistanceBetween(const Component& bot, const Object& other) {
  return Distance(bot.transform().position(), other.transform().position());
}

}  // namespace

void Bot::OnEnable() {
  agent = object().Get<NavAgent>();
  CapsuleCollider = object().Get<Collider>();
  if (!Require(agent && CapsuleCollider, "an agent and a capsule")) return SetEnabled(false);
  if (!Require(MeshBot && skinsParent && activator, "MeshBot, skinsParent or activator")) return SetEnabled(false);

  lastUpdateTime_ = Time::Now();
  agent->turnsItself = true;
  CapsuleCollider->SetEnabled(true);
  isRespawning = IsKilled = isFalling = false;
  ForgetErrands();
  MoveToStartPosition();

  const float factor = 1 + Random::Range(-speedJitterPct, speedJitterPct);
  agent->speed *= factor;
  agent->acceleration *= std::max(factor, 0.1f);
  agent->turnSpeed = navMeshAngularSpeed * factor;
  if (animator) animator->speed *= 1 + Random::Range(-speedJitterPct, speedJitterPct);
  initialMoveDelay_ = useExternalTargetControl ? 0 : kStartDelay + Random::Range(0, startJitterMax);
  looks_.RestorePose();
}

void Bot::OnStart() {
  Require(player, "player");
  Require(!useCheckpoints || checkpointsManager, "checkpointsManager");
}

void Bot::OnFrame() {
  if (isFalling || IsKilled || isRespawning || Time::Now() < nextUpdateTime_) return;
  const bool far = useDistanceBasedLOD && DistanceBetween(*this, *player) > lodDistanceThreshold;
  nextUpdateTime_ = Time::Now() + (optimizeUpdateFrequency ? optimizedUpdateInterval * (far ? 2 : 1) : updateInterval);
  BotUpdate();
}

void Bot::BotUpdate() {
  const float elapsed = Time::Now() - std::exchange(lastUpdateTime_, Time::Now());
  if (initialMoveDelay_ > 0) {
    initialMoveDelay_ -= elapsed;
    return;
  }
  if (RunsCheckpoints()) {
    if (!turn_.IsRunning()) agent->turnsItself = true;
    if (IsOutsideWindow()) return UpdateBots();
    if (!target) return MoveOn();
  }

  UpdateDistance();
  if (isRespawning) return;
  if (isWaiting) {
    waitTimer_ -= elapsed;
    if (waitTimer_ <= 0) EndWait();
  } else if (isNearBot_) {
    waitAroundTimer_ -= elapsed;
    if (waitAroundTimer_ > 0) return;
    isNearBot_ = false;
    lastBotReactionTime_ = Time::Now();
    agent->SetStopped(false);
    if (!StaysPut()) MoveOn();
  } else if (!TryToChat()) {
    KeepRunning();
  }
}

void Bot::UpdateDistance() {
  if (!target || !CanWalk()) {
    if (!useExternalTargetControl && !PicksNoPoints() && !isWaiting && !isNearBot_) MoveOn();
    return;
  }
  FacePath();
  looks_.ShowRunning(isMovingToTarget && agent->HasPath() && !agent->stopped() && !isWaiting && !isNearBot_);

  const bool there = DistanceBetween(*this, *target) <= distanceThreshold ||
                     (agent->HasPath() && agent->RemainingDistance() <= distanceThreshold);
  if (there && !isWaiting && (useCheckpoints || !disablePointMovement)) Arrive();
}

void Bot::Arrive() {
  Halt();
  isMovingToTarget = false;
  if (RunsCheckpoints() && IsOutsideWindow()) return UpdateBots();

  isWaiting = true;
  if (!RunsCheckpoints()) {
    waitTimer_ = Random::Range(1, 2);
    if (PicksNoPoints()) return;
  } else if (disableOnFinish && Level() == checkpointsManager->MaxLevelIndex) {
    waitTimer_ = Random::Range(minFinishWaitTime, maxFinishWaitTime);
    isAtFinish_ = true;
    return;
  }
  SetRandomTarget();
  StartRoutine(DelayedMoveAfterWait());
}

void Bot::EndWait() {
  if (isAtFinish_ && disableOnFinish) return object().SetActive(false);
  isWaiting = isAtFinish_ = false;
  if (!StaysPut()) MoveOn();
}

void Bot::KeepRunning() {
  // A path ends without an arrival when it led only part of the way.
  const bool idle = !agent->HasPath() || !isMovingToTarget;
  if (useCheckpoints && !useExternalTargetControl && idle && !move_.IsRunning()) MoveOn();
}

bool Bot::TryToChat() {
  if (!enableBotReaction || disableBotReaction || Time::Now() < lastBotReactionTime_ + botReactionCooldown)
    return false;
  if (behaviorStyle == 1 && DistanceBetween(*this, *player) <= followDistanceThreshold) return false;
  const Ref<Bot> other = FindNearestBot();
  if (!other || DistanceBetween(*this, other->object()) > botReactionRadius) return false;

  Halt();
  isNearBot_ = true;
  waitAroundTimer_ = Random::Range(minWaitAroundTime, maxWaitAroundTime);
  if (emojiController) emojiController->StartRandomBotAnimations(1);
  if (enableJumping && animator) animator->SetBool("isJump", true);
  return true;
}

Ref<Bot> Bot::FindNearestBot() {
  const auto isAbout = [this](const Ref<Bot>& bot) {
    return bot && bot.Get() != this && bot->object().IsActive() && !bot->IsKilled && !bot->isRespawning;
  };
  if (!botListManager) return nullptr;
  if (Time::Now() - nearestBotFoundAt_ < kCacheSeconds && isAbout(nearestBot_)) return nearestBot_;

  nearestBot_ = nullptr;
  nearestBotFoundAt_ = Time::Now();
  float nearest = botReactionRadius;
  for (const auto& bot : botListManager->bots) {
    if (!isAbout(bot) || DistanceBetween(*this, bot->object()) >= nearest) continue;
    nearest = DistanceBetween(*this, bot->object());
    nearestBot_ = bot;
  }
  return nearestBot_;
}

bool Bot::RunsCheckpoints() const {
  return useCheckpoints && checkpointsManager && !checkpointsManager->CheckPoints.empty();
}

bool Bot::IsOutsideWindow() {
  const int ahead = Level() - checkpointsManager->level;
  return ahead >= maxValueLevel || ahead < -minValueLevel;
}

int Bot::Level() {
  if (levelMeasuredAt_ && Time::Now() - *levelMeasuredAt_ < kCacheSeconds) return currentBotLevelDebug;
  levelMeasuredAt_ = Time::Now();
  const Vec3 axes = optimizeDistanceChecks ? Vec3(1) : kForward;
  return currentBotLevelDebug = checkpointsManager->NearestTo(transform().position(), axes);
}

void Bot::SetRandomTarget() {
  if (useExternalTargetControl || PicksNoPoints()) return;
  if (!useCheckpoints) {
    auto candidates = Points;
    std::erase_if(candidates, [this](const auto& point) {
      return !point || DistanceBetween(*this, *point) < 2 * distanceThreshold;
    });
    target = candidates.empty() ? nullptr : Random::Pick(candidates);
    isMovingToTarget |= !candidates.empty();
    return;
  }

  isMovingToTarget = true;
  if (!RunsCheckpoints() || behaviorStyle < 0 || behaviorStyle > 2) return;
  const int playerLevel = checkpointsManager->level;
  const int top = std::min(playerLevel + maxValueLevel, checkpointsManager->MaxLevelIndex);
  const int index = behaviorStyle == 0 ? Clamp(Random::Int(Level() + 1, playerLevel + 3), 0, top) : top;
  target = checkpointsManager->CheckPoints[index]->object();
}

void Bot::OnFakePlatformHit() {
  if (isCalmarGame && !useCheckpoints && !isFalling && !IsKilled) StartRoutine(falls_.DropAndReturn());
}

void Bot::StopBot() {
  if (!object().IsActive()) return;
  constexpr int kTenthsThatStop = 6;
  Random::Int(0, 10) < kTenthsThatStop || IsIdeal ? void(StartRoutine(StopNextFrame())) : DeathBotsForKukla(2);
}

void Bot::ResumeBot() {
  if (!object().IsActive() || IsKilled) return;
  const float dawdle = Random::Value() < 0.5f ? 0 : Random::Range(1, 4);
  StartRoutine(ResumeAfter(dawdle + Random::Range(0, startJitterMax)));
}

Routine Bot::DieAfter(float seconds) {
  co_await Seconds(seconds);
  DeathAnim();
}

Routine Bot::StopNextFrame() {
  co_await NextFrame();
  if (agent->enabled()) Halt();
}

Routine Bot::ResumeAfter(float seconds) {
  co_await Seconds(seconds);
  if (target) HeadFor(target->transform().position());
}

}  // namespace tumble::course
