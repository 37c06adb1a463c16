/*
 * Walks a bot to its target, optionally through curved waypoints, and sets its running or idle
 * animation. SetTargetAndMove starts Move, which waits a moment, gets back onto the mesh if
 * needed, has the bot choose a target and then feeds the agent one point after another. Once the
 * last point is given, Turn takes over the body's rotation for a short time and hands it back. A
 * new move or turn replaces the one before it, and Cancel stops both.
 */
#include "course/bots/bot_walker.h"

#include "course/bots/bot_controller.h"
#include "platform/core/random.h"
#include "platform/navigation/navigation.h"

namespace tumble::course {
namespace {

constexpr float kRunning = 5;        // The animator's "forward".
constexpr float kWaypointReach = 2;  // Metres before a waypoint at which it heads for the next.
constexpr float kRescueReach = 10;   // Metres within which a stranded bot finds the mesh.

}  // namespace

void BotWalker::SetTargetAndMove() {
  move_.Stop();
  move_ = bot_.StartRoutine(Move());
}

void BotWalker::Cancel() {
  move_.Stop();
  turn_.Stop();
}

Routine BotWalker::Move() {
  co_await Seconds(Random::Range(0, bot_.startJitterMax));
  if (bot_.MeshBot) bot_.MeshBot->SetActive(true);
  // Its link mover has switched the agent off, and will send it on.
  if (!bot_.agent->enabled()) co_return;

  const bool onMesh = bot_.agent->IsOnMesh() || RegainMesh();
  bot_.ChooseTarget();
  if (!onMesh || !bot_.target) {
    SetIdleAnimation();
    co_return;
  }

  const Vec3 start = bot_.transform().position();
  // Taken once, so a target that moves during the trip is not followed.
  const Vec3 destination = bot_.target->transform().position();
  SetRunAnimation();
  bot_.agent->SetStopped(false);
  if (bot_.useCurvedMovement && Distance(start, destination) > 2 * bot_.arcSegmentLength) {
    for (const Vec3 waypoint : GenerateCurvedPath(start, destination, Random::Chance(bot_.arcProbability))) {
      HeadFor(waypoint);
      // The loop moves on 2 m short of the waypoint, so the bot needn't stop there.
      co_await Until([this] { return bot_.agent->RemainingDistance() < kWaypointReach; });
      co_await Seconds(0.1f);
    }
  }
  HeadFor(destination);
  RotateToPath();
}

bool BotWalker::RegainMesh() {
  const auto nearest = Navigation::NearestPoint(bot_.transform().position(), kRescueReach);
  // Fails if there is no mesh within reach or the agent can't be placed on it; Move then leaves
  // the bot idle.
  if (!nearest || !bot_.agent->PlaceAt(*nearest)) return false;
  bot_.UpdateMeshes();
  return true;
}

std::vector<Vec3> BotWalker::GenerateCurvedPath(Vec3 start, Vec3 end, bool useArc) const {
  const Vec3 side = Normalized(Cross(Normalized(end - start), kUp));
  std::vector<Vec3> waypoints;
  for (int i = 1; i < bot_.arcWaypointCount; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(bot_.arcWaypointCount);
    // For a count of 4, an arc sways by about 0.71, 1 and 0.71 of arcCurvature, to a side drawn
    // for each waypoint. Otherwise the sway is -0.5, 0.5, -0.5.
    const float sway = useArc ? std::sin(kPi * t) * (Random::Value() > 0.5f ? 1.0f : -1.0f) : (i % 2 ? -0.5f : 0.5f);
    const Vec3 wish = Lerp(start, end, t) + side * (sway * bot_.arcCurvature);
    if (const auto point = Navigation::NearestPoint(wish, bot_.arcSegmentLength)) waypoints.push_back(*point);
  }
  return waypoints;
}

void BotWalker::HeadFor(Vec3 point) {
  bot_.agent->WalkTo(point);
  // Also restores the agent's own turning if a Turn was stopped before its last line.
  bot_.agent->turnsItself = true;
  bot_.isMovingToTarget = true;
}

void BotWalker::RunToTarget() {
  bot_.agent->SetStopped(false);
  // The target is read unchecked, so it must be set before this is called.
  HeadFor(bot_.target->transform().position());
  SetRunAnimation();
}

void BotWalker::Halt() {
  // The agent keeps its path, and RunToTarget or a new move lifts the stop.
  bot_.agent->SetStopped(true);
  SetIdleAnimation();
}

void BotWalker::RotateToPath() {
  turn_.Stop();
  turn_ = bot_.StartRoutine(Turn());
}

Routine BotWalker::Turn() {
  const Ref<NavAgent> agent = bot_.agent;
  Transform& body = bot_.transform();
  agent->turnsItself = false;
  // On a link, the link mover decides where it faces.
  for (float elapsed = 0; elapsed < bot_.manualRotationSpeed && agent->HasPath() && !agent->IsOnLink();) {
    // Worked out anew each frame, so the turn follows the path as the bot walks along it.
    const Vec3 heading = Normalized(Flat(agent->path().corners[1].position - body.position()));
    if (heading == Vec3()) break;
    elapsed += Time::Delta();
    // manualRotationSpeed serves as a duration. At 0.5 s and frames of 0.1 s the shares of the
    // remaining turn are 0.2, 0.4, 0.6, 0.8 and 1, so the last step lands on the heading.
    body.SetRotation(Slerp(body.rotation(), LookRotation(heading), elapsed / bot_.manualRotationSpeed));
    co_await NextFrame();
  }
  agent->turnsItself = true;
}

void BotWalker::SetRunAnimation() { SetForward(kRunning); }

void BotWalker::UpdateAnimationState() {
  const Ref<NavAgent> agent = bot_.agent;
  // A stopped or killed bot stands idle even while its agent still has a path.
  const bool walks = agent && agent->HasPath() && !agent->stopped() && !bot_.IsKilled;
  SetForward(walks ? forwardValue_ : 0);
}

void BotWalker::SetForward(float value) {
  forwardValue_ = value;
  // A repeated value is skipped when optimizeAnimations is on. The last value starts at -1, which
  // neither running (5) nor idle (0) equals, so the first one gets through.
  if (!bot_.animator || (bot_.optimizeAnimations && value == lastAnimationForward_)) return;
  bot_.animator->SetFloat("forward", value);
  lastAnimationForward_ = value;
}

}  // namespace tumble::course
