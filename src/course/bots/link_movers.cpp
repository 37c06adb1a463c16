/*
 * Carries an object across a nav link in place of its agent. On a frame that finds the agent on a
 * link, the base mover picks a landing point and starts one routine that turns, moves by the
 * chosen method and finishes the link. A transition flag spans these steps and keeps a second
 * crossing from starting. Subclasses supply the curve, and abandoning a crossing resets the state
 * that its stopped routine would have reset.
 */
#include "course/bots/link_movers.h"

#include "course/bots/bot_controller.h"
#include "course/tumbling.h"
#include "platform/core/random.h"
#include "platform/navigation/navigation.h"

namespace tumble::course {
namespace {

// The real time is this divided by `moveSpeed`: at a speed of 2, a jump takes 0.25 seconds.
constexpr float kJumpTime = 0.5f;     // Seconds, at a `moveSpeed` of 1.
constexpr float kParabolaHeight = 2;  // Metres.
constexpr float kLandingReach = 1;    // Metres from the far end within which there has to be mesh.
constexpr float kRetreatReach = 10;   // Metres within which it looks for other ground if there is none.

}  // namespace

void LinkMover::OnCreate() {
  agent = object().Get<NavAgent>();
  // The later methods use `agent` unchecked, so without one the component switches itself off
  // before it subscribes to anything.
  if (!Require(agent, "agent")) return SetEnabled(false);
  agent->crossesLinks = false;
  bot = object().Get<BotConntrollerMovingToPoints>();
  if (bot) bot->onTakenOffCourse.Subscribe(*this, &LinkMover::Abandon);
}

void LinkMover::OnFrame() {
  if (isOnOffMeshLinkTransition || !agent->IsOnLink()) return;
  if (const auto endPos = FarEnd()) {
    crossing_ = StartRoutine(Cross(*endPos));
  } else {
    // With no ground to land on, the link is finished at once, without a crossing.
    agent->FinishLink();
  }
}

// Looks for mesh near the raised link end, but returns that end itself and not the mesh point. The
// fallback searches around where the object stands now, not around the far end.
std::optional<Vec3> LinkMover::FarEnd() const {
  const Vec3 end = agent->LinkEnd() + kUp * agent->heightOffset;
  if (Navigation::NearestPoint(end, kLandingReach)) return end;
  return Navigation::NearestPoint(transform().position(), kRetreatReach);
}

Routine LinkMover::Cross(Vec3 endPos) {
  isOnOffMeshLinkTransition = true;
  co_await RotateBeforeLink(endPos);
  switch (m_Method) {
    case OffMeshLinkMoveMethod::Curve: co_await Curve(endPos, kJumpTime); break;
    case OffMeshLinkMoveMethod::Parabola: co_await Parabola(endPos, kParabolaHeight, kJumpTime); break;
    case OffMeshLinkMoveMethod::NormalSpeed: co_await NormalSpeed(endPos); break;
    case OffMeshLinkMoveMethod::Teleport: break;
  }
  // A curve can end with the agent still off, if it was off when the curve began.
  if (agent->enabled()) {
    agent->FinishLink();
    agent->turnsItself = false;
  }
  // Cleared last, so that `OnFrame` can't start another crossing before this link is finished.
  isOnOffMeshLinkTransition = false;
}

// A stopped routine doesn't reach its own closing lines, so the flag and the jump animation are
// reset here. The turn during a curve runs under its own handle and has to be stopped separately.
void LinkMover::Abandon() {
  crossing_.Stop();
  turnInFlight_.Stop();
  if (std::exchange(isOnOffMeshLinkTransition, false)) SetJumping(false);
}

Routine LinkMover::RotateBeforeLink(Vec3 endPos) {
  const Vec3 heading = Normalized(Flat(endPos - transform().position()));
  // A far end straight above or below leaves no flat heading, and the turn is skipped.
  if (heading != Vec3()) co_await TurnTo(object(), LookRotation(heading), rotationDuration);
  agent->SetStopped(false);
}

Routine LinkMover::NormalSpeed(Vec3 endPos) {
  while (Distance(transform().position(), endPos) > 0.01f) {
    transform().SetPosition(MoveTowards(transform().position(), endPos, moveSpeed * Time::Delta()));
    co_await NextFrame();
  }
  transform().SetPosition(endPos);
}

Routine LinkMover::Parabola(Vec3 endPos, float height, float duration) {
  const Vec3 startPos = transform().position();
  // At a probability of 0.5, a draw of 499 lands short and one of 500 doesn't.
  const bool isShort = shortJumpProbability > static_cast<float>(Random::Int(0, 1000)) / 1000;
  const Vec3 landing = isShort ? Lerp(startPos, endPos, shortJumpFactor) : endPos;
  for (float t = 0; t < 1; t += Time::Delta() / duration * moveSpeed) {
    transform().SetPosition(Lerp(startPos, landing, t) + kUp * (height * Arc(t)));
    co_await NextFrame();
  }
  // A short jump over 4 metres with a factor of 0.5 comes down at 2 metres and covers the rest
  // here in one step.
  transform().SetPosition(endPos);
  SetJumping(false);
}

Routine LinkMover::FollowCurve(Vec3 endPos, float duration, float endTime) {
  const Vec3 startPos = transform().position();
  SetJumping(true);
  if (!IsReal) turnInFlight_ = StartRoutine(RotateBeforeLink(endPos));
  for (float t = 0; t < endTime; t += Time::Delta() / duration * moveSpeed) {
    transform().SetPosition(Lerp(startPos, endPos, t) + kUp * m_Curve.Evaluate(t));
    co_await NextFrame();
  }
  SetJumping(false);
  transform().SetPosition(endPos);
}

void LinkMover::SetJumping(bool jumping) {
  if (bot && bot->animator) bot->animator->SetBool("isJump", jumping);
}

Routine LinkMover::FallToPosition(Vec3 targetPos, Ref<BotConntrollerMovingToPoints> botController) {
  const Vec3 startPos = transform().position();
  // A fall of 20 metres at a speed of 10 takes 2 seconds, with the respawn due after 1. A distance
  // of 0 skips the loop and so the division by `duration`.
  const float duration = Distance(startPos, targetPos) / fallSpeed;
  for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
    if (botController && elapsed >= duration / 2) {
      botController->RespawnToCheckpoint(botController->currentBotLevelDebug);
      Log::Info("Bot {}: Respawned at midpoint of fall to ({:.2f}, {:.2f}, {:.2f})", object().name, targetPos.x,
                targetPos.y, targetPos.z);
      // Falling on would drag it off the checkpoint again.
      co_return;
    }
    transform().SetPosition(Lerp(startPos, targetPos, elapsed / duration));
    co_await NextFrame();
  }
  transform().SetPosition(targetPos);
}

// Remembers the target and destination before switching the agent off, then sends it on its way
// again after the jump. A target is followed to where it stands by then, not where it stood at
// take-off.
Routine AgentJumpOnLink::Curve(Vec3 endPos, float duration) {
  const Ref<Object> target = bot ? bot->target : nullptr;
  const Vec3 destination = agent->destination();
  const bool wasEnabled = agent->enabled();
  agent->SetEnabled(false);

  const Vec3 startPos = transform().position();
  // Only a link that rises gets hops: from y 1 to y 3 they are scaled by a rise of 2.
  if (endPos.y > startPos.y) co_await PerformTrainingJumps(startPos, endPos.y - startPos.y);
  co_await FollowCurve(endPos, duration, 1);
  if (!wasEnabled) co_return;

  agent->SetEnabled(true);
  agent->SetStopped(false);
  if (target) bot->target = target;
  agent->WalkTo(target ? target->transform().position() : destination);
}

Routine AgentJumpOnLink::PerformTrainingJumps(Vec3 startPos, float linkLength) {
  for (int hop = 0; hop < trainingJumpCount; ++hop) {
    co_await ExecuteTrainingJump(startPos, linkLength * trainingJumpHeightMultiplier);
  }
}

Routine AgentJumpOnLink::ExecuteTrainingJump(Vec3 startPos, float maxHeight) {
  for (float elapsed = 0; elapsed < trainingJumpDuration;) {
    elapsed += Time::Delta();
    transform().SetPosition(startPos + kUp * (maxHeight * Arc(Clamp01(elapsed / trainingJumpDuration))));
    co_await NextFrame();
  }
  // Back to the exact start, so that neither the next hop nor the curve begins in the air.
  transform().SetPosition(startPos);
}

}  // namespace tumble::course
