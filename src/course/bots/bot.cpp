#include "course/bots/bot.h"

#include "course/bots/sketch.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"

namespace tumble::course {

float Bot::Cadence() const {
  if (!optimizeUpdateFrequency) return updateInterval;
  const bool far =
      useDistanceBasedLOD && Distance(transform().position(), player->transform().position()) > lodDistanceThreshold;
  return far ? 2 * optimizedUpdateInterval : optimizedUpdateInterval;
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
