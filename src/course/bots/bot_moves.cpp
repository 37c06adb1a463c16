// How a bot is placed, and how it walks to its target.

#include "course/bots/bot_controller.h"
#include "course/checkpoints.h"
#include "platform/core/random.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"

namespace tumble::course {
namespace {

using Bot = BotConntrollerMovingToPoints;

/// Waypoints on the mesh to either side of the straight way; none for a short trip.
std::vector<Vec3> GenerateCurvedPath(const Bot& bot, Vec3 start, Vec3 end, bool useArc) {
  // The result can hold fewer points than asked for, or none, since a sample with no mesh near it
  // is left out.
  std::vector<Vec3> waypoints;
  const Vec3 side = Normalized(Cross(Normalized(end - start), kUp));
  // Both ends are left out: an arcWaypointCount of 4 samples t = 0.25, 0.5 and 0.75, and a count
  // of 1 samples nothing.
  for (int i = 1; i < bot.arcWaypointCount; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(bot.arcWaypointCount);
    // An arc's offset follows sin(pi t), about 0.71, 1 and 0.71 for those three samples, and its
    // side is drawn anew for each waypoint. Without an arc, odd and even waypoints lie half of
    // arcCurvature to opposite sides.
    const float bulge = useArc ? std::sin(kPi * t) * (Random::Value() > 0.5f ? 1 : -1) : (i % 2 ? -0.5f : 0.5f);
    const Vec3 wanted = Lerp(start, end, t) + side * (bulge * bot.arcCurvature);
    if (const auto point = Navigation::NearestPoint(wanted, bot.arcSegmentLength)) waypoints.push_back(*point);
  }
  return waypoints;
}

}  // namespace

void Bot::MoveToStartPosition() {
  PlaceAtStart();
  looks_.ShowRunning(false);
  UpdateBots();
}

Routine Bot::UpdatePositionForBot() {
  // A second call during the wait below ends here, so placements don't pile up. The first update
  // gets through even if isRespawning is already set.
  if (isRespawning && !isFirstUpdate_) co_return;
  ForgetErrands();
  isRespawning = true;
  co_await Seconds(Random::Range(0.2f, 1));

  // A death in the meantime brings it back by itself.
  if (!IsKilled) {
    PlaceAtStart();
    CapsuleCollider->SetEnabled(true);
    if (!useExternalTargetControl && !StaysPut()) MoveOn();
  }
  isRespawning = isFirstUpdate_ = false;
}

void Bot::RespawnToCheckpoint(int targetLevel) {
  const int count = checkpointsManager ? static_cast<int>(checkpointsManager->CheckPoints.size()) : 0;
  if (count == 0) return;
  // An index outside the list becomes 0: with 10 checkpoints, both 12 and -1 do. The early draw
  // ignores the level asked for and takes 0, 1 or 2, or less on a shorter course.
  const int asked = targetLevel >= 0 && targetLevel < count ? targetLevel : 0;
  const int index = Random::Chance(earlyCheckpointChance) ? Random::Int(0, std::min(count, 3)) : asked;
  object().SetActive(true);
  ForgetErrands();
  PlaceAtCheckpoint(index);
  target = checkpointsManager->CheckPoints[index]->object();
  StartMove();
}

void Bot::StartExternalMovement() {
  if (!target || !object().IsActive() || !CanWalk()) return;
  isWaiting = false;
  HeadFor(target->transform().position());
}

void Bot::StartMove() {
  // Two moves at once would send the agent to different points by turns, so the old one goes
  // first.
  move_.Stop();
  move_ = StartRoutine(SetTargetAndMove());
}

void Bot::MoveOn() {
  // This draw decides whether the bot runs at all. SetTargetAndMove draws again after its jitter,
  // so the final target may differ.
  SetRandomTarget();
  looks_.ShowRunning(static_cast<bool>(target));
  if (target) StartMove();
}

void Bot::HeadFor(Vec3 point) {
  if (!CanWalk()) return;
  agent->SetStopped(false);
  agent->WalkTo(point);
  // Hands turning back to the agent, which a RotateToPath stopped halfway would have left switched
  // off.
  agent->turnsItself = isMovingToTarget = true;
  looks_.ShowRunning(true);
}

void Bot::Halt() {
  agent->SetStopped(true);
  looks_.ShowRunning(false);
}

void Bot::FacePath() {
  // The direction comes from corners[1], the path's next bend, so there has to be a path before it
  // is read.
  if (agent->IsOnLink() || !agent->HasPath()) return;
  const Vec3 way = Normalized(Flat(agent->path().corners[1].position - transform().position()));
  // A corner level with the bot's own spot gives no direction to turn to.
  if (way == Vec3()) return;
  turn_.Stop();
  turn_ = StartRoutine(RotateToPath(LookRotation(way)));
}

void Bot::ForgetErrands() {
  move_.Stop();
  // Clearing isWaiting also makes a pending DelayedMoveAfterWait give up when it wakes.
  isMovingToTarget = isWaiting = isAtFinish_ = isNearBot_ = false;
}

void Bot::LeaveMesh() {
  // Both routines use the agent, so they end before it is disabled.
  move_.Stop();
  turn_.Stop();
  OnTakenOff.Raise();
  agent->SetEnabled(false);
  looks_.ShowRunning(false);
}

// Without a position the bot stays where it stands, but is still taken off the mesh, given a skin
// and put back. The move happens while the agent is off and the looks are hidden, and the level
// measured at the old place is dropped.
void Bot::PlaceAt(std::optional<Vec3> position) {
  LeaveMesh();
  looks_.SetVisible(false);
  if (position) transform().SetPosition(*position);
  levelMeasuredAt_.reset();
  agent->SetEnabled(true);
  looks_.SetVisible(true);
  looks_.ShowRandomSkin();
}

void Bot::PlaceAtCheckpoint(int index) {
  PlaceAt(checkpointsManager->CheckPoints[index]->transform().position());
  currentBotLevelDebug = index;
}

void Bot::PlaceAtStart() {
  if (!RunsCheckpoints()) return PlaceAt(StartPos ? std::optional(StartPos->transform().position()) : std::nullopt);
  const int playerLevel = checkpointsManager->level;
  const int low = std::max(playerLevel - minValueLevel, 0);
  const int high = std::min(checkpointsManager->MaxLevelIndex - 1, playerLevel + maxValueLevel);
  // The upper bound of the draw is exclusive, so it gives one level behind, the same or one ahead.
  // With the player at 10 and MaxLevelIndex 10, high is 9 and the bot starts at 9; a player at 0
  // never yields -1.
  const int index = Clamp(playerLevel + Random::Int(-1, 2), low, high);
  // With MaxLevelIndex 0, high is -1, so the index is checked against the list once more and falls
  // back to 0.
  PlaceAtCheckpoint(index >= 0 && index < std::ssize(checkpointsManager->CheckPoints) ? index : 0);
}

Routine Bot::SetTargetAndMove() {
  constexpr float kNearWaypoint = 2;
  constexpr float kRescueReach = 10;

  co_await Seconds(Random::Range(0, startJitterMax));
  SetRandomTarget();
  // The agent may have been disabled during the jitter, so it is checked after the wait.
  if (!target || !agent->enabled()) co_return;
  MeshBot->SetActive(true);
  if (!agent->IsOnMesh()) {
    const auto rescue = Navigation::NearestPoint(transform().position(), kRescueReach);
    if (!rescue || !agent->PlaceAt(*rescue)) co_return;
    looks_.ShowRandomSkin();
  }

  // Read after the rescue, so that the curve begins where the bot now stands.
  const Vec3 start = transform().position();
  const Vec3 destination = target->transform().position();
  std::vector<Vec3> waypoints;
  // With an arcSegmentLength of 3, a trip of 6 or less goes straight.
  if (useCurvedMovement && Distance(start, destination) > 2 * arcSegmentLength) {
    waypoints = GenerateCurvedPath(*this, start, destination, Random::Chance(arcProbability));
  }
  for (const Vec3 waypoint : waypoints) {
    HeadFor(waypoint);
    // The next point is given before this one is reached, so the bot need not come to a stop at
    // each waypoint.
    co_await Until([this] { return agent->RemainingDistance() < kNearWaypoint; });
    co_await Seconds(0.1f);
  }
  HeadFor(destination);
  // Comes after HeadFor, because it reads the path that the agent has been given.
  FacePath();
}

Routine Bot::DelayedMoveAfterWait() {
  co_await Seconds(waitTimer_);
  // Things may have changed during the wait: a cancelled wait, a death or a respawn leaves the
  // next move to others.
  if (!isWaiting || IsKilled || isRespawning) co_return;
  isWaiting = isAtFinish_ = false;
  if (!PicksNoPoints()) StartMove();
}

Routine Bot::RotateToPath(Quat goal) {
  agent->turnsItself = false;
  // On a link the crossing does the turning.
  for (float elapsed = 0; elapsed < manualRotationSpeed && !agent->IsOnLink(); elapsed += Time::Delta()) {
    // Each step covers a share of what is left, not of the whole turn. Over 0.5 s in frames of 0.1
    // s the shares are 0, 0.2, 0.4, 0.6 and 0.8, which leaves about 4% for the agent to finish.
    transform().SetRotation(Slerp(transform().rotation(), goal, elapsed / manualRotationSpeed));
    co_await NextFrame();
  }
  agent->turnsItself = true;
}

}  // namespace tumble::course
