/*
 * Drives a bot from one decision to the next. Enabling it resets its state; after that OnFrame
 * lets a decision through only while no doll, fall, death, respawn, slap or reaction holds the
 * bot. BotUpdate first checks the trip through UpdateDistance, then counts down a wait, slaps,
 * meets another bot or moves on. Arrive turns the end of a trip into a wait, and EndWait ends it
 * by setting off again or, at the finish, by switching the bot off. Spawn goes through Teleport,
 * which drops all plans before it moves the bot.
 */
#include "course/bots/bot_controller.h"

#include "course/checkpoints.h"
#include "platform/core/random.h"

namespace tumble::course {
namespace {

constexpr float kStartDelay = 2.5f;  // Seconds from its enabling to its first decision.

}  // namespace

void BotConntrollerMovingToPoints::OnEnable() {
  ReleaseFromDoll();  // The look that froze it may have ended while it was away.
  agent = object().Get<NavAgent>();
  CapsuleCollider = object().Get<tumble::CapsuleCollider>();
  if (!Require(agent && CapsuleCollider, "its agent or capsule")) return SetEnabled(false);

  // It may have been switched off in the middle of a death or a fall.
  IsKilled = isFalling = isRespawning = false;
  CapsuleCollider->SetEnabled(true);
  agent->turnsItself = true;
  route_.ForgetLevel();
  // The list has to be filled before AnimationActivate searches it for the skin on show, and
  // VaryPace in turn needs the animator found there.
  looks_.CollectSkins();
  looks_.RestoreMeshLocalPose();

  MoveToStartPosition();
  AnimationActivate();
  VaryPace();
  lastUpdateTime_ = Time::Now();
  // With the default jitter of 0.25 the delay lies between 2.5 and 2.75 seconds, so bots enabled
  // together don't set off in step.
  initialMoveDelay_ = useExternalTargetControl ? 0 : kStartDelay + Random::Range(0, startJitterMax);
}

void BotConntrollerMovingToPoints::OnStart() {
  Require(player, "player");
  if (enableSlapSystem) Require(slapHandManager, "slapHandManager");
  Require(activator, "activator");
  Require(MeshBot, "MeshBot");
  if (useCheckpoints) Require(checkpointsManager, "checkpointsManager");
}

void BotConntrollerMovingToPoints::VaryPace() {
  const float factor = 1 + Random::Range(-speedJitterPct, speedJitterPct);
  // Speed and acceleration are scaled from their present values, but the turn speed from its fixed
  // setting: two enablings that both draw 1.1 give 1.21 times the speed, yet 132 degrees a second
  // each time. The floor of 0.1 keeps acceleration positive when a large jitter brings the factor
  // to zero or below.
  agent->speed *= factor;
  agent->acceleration *= std::max(factor, 0.1f);
  agent->turnSpeed = navMeshAngularSpeed * factor;
  if (animator) animator->speed *= 1 + Random::Range(-speedJitterPct, speedJitterPct);
}

void BotConntrollerMovingToPoints::OnFrame() {
  if (HeldByDoll() || isFalling || IsKilled || isRespawning || isPerformingSlapAttack || isReacting) return;
  if (DecisionDue()) BotUpdate();
}

void BotConntrollerMovingToPoints::BotUpdate() {
  const std::optional<float> since = TakeElapsed();
  if (!since) return;
  const float elapsed = *since;
  if (useCheckpoints && agent->enabled()) agent->turnsItself = true;
  if (route_.IsOutsideWindow()) return UpdateBots();

  // This may call Arrive, so isWaiting has to be read after it, not before.
  UpdateDistance();
  if (isWaiting) {
    waitTimer_ -= elapsed;
    if (waitTimer_ <= 0) EndWait();
  } else if (!slaps_.TrySlapPlayer(reactions_.isNearBot()) && !Meet() && reactions_.PassMeetingTime(elapsed)) {
    MoveOn();
  }
}

void BotConntrollerMovingToPoints::UpdateDistance() {
  const bool pausing = isWaiting || reactions_.isNearBot();
  if (!target || !agent->IsOnMesh()) {
    if (!useExternalTargetControl && !IgnoresPoints() && !pausing) walker_.SetTargetAndMove();
    return;
  }

  walker_.RotateToPath();
  walker_.UpdateAnimationState();
  if (isMovingToTarget && agent->HasPath() && !agent->stopped() && !pausing) walker_.SetRunAnimation();
  // A second arrival during a wait would start the wait over.
  if (isWaiting || (!useCheckpoints && disablePointMovement)) return;

  // An agent drops its path at the end, which may lie short of a target that it can't reach.
  const bool pathEnds =
      agent->HasPath() ? agent->RemainingDistance() <= distanceThreshold : isMovingToTarget && !walker_.TargetContol();
  if (pathEnds || Distance(transform().position(), target->transform().position()) <= distanceThreshold) Arrive();
}

bool BotConntrollerMovingToPoints::Meet() {
  const BotReactions::Meeting meeting = reactions_.TryMeeting();
  if (meeting.slapAt) slaps_.Attack(meeting.slapAt);
  return meeting.met;
}

void BotConntrollerMovingToPoints::Arrive() {
  StandStill();
  isMovingToTarget = false;
  isWaiting = true;
  if (!route_.RunsCheckpoints()) {
    waitTimer_ = Random::Range(1, 2);
    // BotUpdate counts the same wait down. Whichever gets there first calls EndWait, which clears
    // isWaiting and leaves the other nothing to end.
    if (!IgnoresPoints()) delayedMove_ = StartRoutine(DelayedMoveAfterWait());
  } else if (disableOnFinish && route_.GetBotLevelWithCache() == checkpointsManager->MaxLevelIndex) {
    waitTimer_ = Random::Range(minFinishWaitTime, maxFinishWaitTime);
    isAtFinish_ = true;
  } else {
    // The countdown in BotUpdate follows in the same decision and finds the time used up, so the
    // bot runs through an ordinary checkpoint without a pause.
    waitTimer_ = 0;
  }
}

Routine BotConntrollerMovingToPoints::DelayedMoveAfterWait() {
  co_await Seconds(waitTimer_);
  if (isWaiting) EndWait();
}

void BotConntrollerMovingToPoints::EndWait() {
  if (isAtFinish_) return object().SetActive(false);
  delayedMove_.Stop();
  isWaiting = false;
  MoveOn();
}

void BotConntrollerMovingToPoints::MoveOn() {
  if (MovesOnByItself()) walker_.SetTargetAndMove();
}

void BotConntrollerMovingToPoints::StartExternalMovement() {
  if (!target || !agent || !agent->IsOnMesh()) return;
  walker_.Cancel();
  walker_.RunToTarget();
  isWaiting = false;
}

bool BotConntrollerMovingToPoints::PutBack() {
  Spawn();
  CapsuleCollider->SetEnabled(true);
  if (!useExternalTargetControl) MoveOn();
  return true;
}

void BotConntrollerMovingToPoints::SetOffFromCheckpoint() { walker_.SetTargetAndMove(); }

void BotConntrollerMovingToPoints::Spawn() {
  if (route_.RunsCheckpoints()) return PlaceOnCheckpoint(route_.DrawSpawnCheckpoint());
  // Without a StartPos it stays where it is, but still goes through the whole reset and draws a
  // new skin.
  Teleport((StartPos ? StartPos->transform() : transform()).position());
}

void BotConntrollerMovingToPoints::Teleport(Vec3 position) {
  // This switches the agent off, and it stays off until the new position is written.
  LeaveCourse();
  looks_.SetVisualsActive(false);
  CloseMeshes();
  transform().SetPosition(position);
  route_.ForgetLevel();
  agent->SetEnabled(true);
  looks_.SetVisualsActive(true);
  UpdateMeshes();
}

void BotConntrollerMovingToPoints::LeaveCourse() {
  // Listeners are told first, while the plans and the agent are still in place.
  onTakenOffCourse.Raise();
  DropPlans();
  walker_.SetIdleAnimation();
  agent->SetEnabled(false);
}

void BotConntrollerMovingToPoints::DropPlans() {
  walker_.Cancel();
  slaps_.Cancel();
  delayedMove_.Stop();
  reactions_.CancelMeeting();
  // Were isAtFinish_ left set, the next wait to end would switch the bot off.
  isMovingToTarget = isWaiting = isAtFinish_ = false;
}

void BotConntrollerMovingToPoints::OnFakePlatformHit() {
  // DropThroughFloor sets both flags, so another tile hit on the way down starts no second drop.
  if (isCalmarGame && !useCheckpoints && !isFalling && !IsKilled) StartRoutine(falls_.DropThroughFloor());
}

void BotConntrollerMovingToPoints::ChooseTarget() {
  if (!useExternalTargetControl && !IgnoresPoints()) route_.SetRandomTarget();
}

float BotConntrollerMovingToPoints::Hesitation() { return Random::Range(0, startJitterMax); }

}  // namespace tumble::course
