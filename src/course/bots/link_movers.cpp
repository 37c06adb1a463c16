#include "course/bots/link_movers.h"

#include "course/bots/bot_controller.h"
#include "course/tumbling.h"
#include "platform/core/random.h"
#include "platform/navigation/navigation.h"

namespace tumble::course {
namespace {

constexpr float kCrossingSeconds = 0.5f;
constexpr float kParabolaHeight = 2;

}  // namespace

void AgentLinkMover::OnCreate() {
  agent_ = object().Get<NavAgent>();
  if (!Require(agent_, "agent")) return SetEnabled(false);
  agent_->crossesLinks = false;
  bot_ = object().Get<BotConntrollerMovingToPoints>();
  if (bot_) bot_->OnTakenOff.Subscribe(*this, &AgentLinkMover::WatchAfresh);
}

void AgentLinkMover::WatchAfresh() {
  StopRoutines();
  if (std::exchange(crossing_, false)) ShowJumping(false);
  if (IsLive()) StartRoutine(Watch());
}

void AgentLinkMover::ShowJumping(bool jumping) const {
  if (bot_ && bot_->animator) bot_->animator->SetBool("isJump", jumping);
}

Routine AgentLinkMover::Watch() {
  while (true) {
    co_await NextFrame();
    if (!agent_->IsOnLink()) continue;
    crossing_ = true;
    std::optional<Vec3> end = agent_->LinkEnd() + kUp * agent_->heightOffset;
    if (!Navigation::NearestPoint(*end, 1)) end = Navigation::NearestPoint(transform().position(), 10);
    if (end) {
      co_await RotateBeforeLink(*end);
      if (m_Method == OffMeshLinkMoveMethod::NormalSpeed) co_await CrossInALine(*end);
      if (m_Method == OffMeshLinkMoveMethod::Parabola) co_await CrossByParabola(*end);
      if (m_Method == OffMeshLinkMoveMethod::Curve) co_await CrossByCurve(*end);
    }
    if (agent_->IsOnLink()) agent_->FinishLink();
    agent_->turnsItself = false;
    crossing_ = false;
  }
}

Routine AgentLinkMover::RotateBeforeLink(Vec3 end) {
  const Vec3 way = Normalized(Flat(end - transform().position()));
  if (way != Vec3()) co_await TurnTo(object(), LookRotation(way), rotationDuration);
  agent_->SetStopped(false);
}

Routine AgentLinkMover::CrossInALine(Vec3 end) {
  while (Distance(transform().position(), end) > 0.01f) {
    transform().SetPosition(MoveTowards(transform().position(), end, moveSpeed * Time::Delta()));
    co_await NextFrame();
  }
  transform().SetPosition(end);
}

Routine AgentLinkMover::CrossByParabola(Vec3 end) {
  const Vec3 start = transform().position();
  const bool fallsShort = shortJumpProbability > static_cast<float>(Random::Int(0, 1000)) / 1000;
  const Vec3 landing = fallsShort ? Lerp(start, end, shortJumpFactor) : end;
  for (float t = 0; t < 1; t += Time::Delta() / kCrossingSeconds * moveSpeed) {
    transform().SetPosition(Lerp(start, landing, t) + kUp * (kParabolaHeight * Arc(t)));
    co_await NextFrame();
  }
  transform().SetPosition(end);
  ShowJumping(false);
}

Routine AgentLinkMover::FollowCurve(Vec3 end, float endTime) {
  const Vec3 start = transform().position();
  ShowJumping(true);
  if (!IsReal) StartRoutine(RotateBeforeLink(end));
  for (float t = 0; t < endTime; t += Time::Delta() / kCrossingSeconds * moveSpeed) {
    transform().SetPosition(Lerp(start, end, t) + kUp * m_Curve.Evaluate(t));
    co_await NextFrame();
  }
  ShowJumping(false);
  transform().SetPosition(end);
}

Routine AgentLinkMover::FallToPosition(Vec3 targetPos, Ref<BotConntrollerMovingToPoints> botController) {
  const Vec3 start = transform().position();
  const float seconds = Distance(start, targetPos) / fallSpeed;
  for (float elapsed = 0; elapsed < seconds / 2; elapsed += Time::Delta()) {
    transform().SetPosition(Lerp(start, targetPos, elapsed / seconds));
    co_await NextFrame();
  }
  Log::Info("Bot {}: Respawned at midpoint of fall to ({}, {}, {})", object().name, targetPos.x, targetPos.y,
            targetPos.z);
  botController->RespawnToCheckpoint(botController->currentBotLevelDebug);
}

Routine AgentJumpOnLink::CrossByCurve(Vec3 end) {
  const Ref<Object> target = bot_ ? bot_->target : nullptr;
  const Vec3 destination = agent_->destination();
  agent_->SetEnabled(false);

  const Vec3 start = transform().position();
  const float rise = end.y - start.y;
  for (int hop = 0; rise > 0 && hop < trainingJumpCount; ++hop) {
    for (float t = 0; t < 1; t += Time::Delta() / trainingJumpDuration) {
      transform().SetPosition(start + kUp * (rise * trainingJumpHeightMultiplier * Arc(t)));
      co_await NextFrame();
    }
    transform().SetPosition(start);
  }
  co_await FollowCurve(end, 1);

  agent_->SetEnabled(true);
  agent_->SetStopped(false);
  if (target) bot_->target = target;
  agent_->WalkTo(target ? target->transform().position() : destination);
}

}  // namespace tumble::course
