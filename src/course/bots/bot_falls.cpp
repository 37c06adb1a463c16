/*
 * Takes a bot off the course over many frames and, except after Topple, puts it back into play.
 * Each way out sets IsKilled or isFalling, which holds back the bot's own decisions, then calls
 * LeaveCourse to drop its plans and switch its agent off, and only then moves the body or the
 * mesh. The ways back meet in Revive, which needs the agent switched on beforehand, by Teleport or
 * by HopDown itself.
 */
#include "course/bots/bot_falls.h"

#include "course/bots/bot.h"
#include "course/tumbling.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"

namespace tumble::course {
namespace {

constexpr float kDropSpeed = 9.81f;   // Metres a second.
constexpr float kRisingShare = 0.3f;  // Of the time of a hop down.

}  // namespace

Routine BotFalls::DieAndReturn() {
  bot_.IsKilled = true;
  bot_.LeaveCourse();
  SetLively(false);
  if (bot_.DeathSound) bot_.DeathSound->Play();
  co_await FallFlyAndSpin();
  co_await NextFrame();

  // Hidden first, so that neither the jump back to the default pose nor the turn upright shows.
  bot_.MeshBot->SetActive(false);
  bot_.RestoreMeshLocalPose();
  SetLively(true);
  co_await TurnTo(bot_.object(), Quat(), bot_.returnDuration);
  ReturnToStart();
}

Routine BotFalls::DieAfter(float seconds) {
  co_await Seconds(seconds);
  co_await DieAndReturn();
}

Routine BotFalls::FallFlyAndSpin() {
  const Flight flight{.seconds = bot_.fallDuration, .distance = bot_.fallRadius, .height = bot_.peakHeight};
  co_await FlyAndLand(bot_.MeshBot, flight);
}

Routine BotFalls::DropThroughFloor() {
  bot_.isFalling = bot_.IsKilled = true;
  bot_.LeaveCourse();
  // With the capsule off, the floor can't stop it. The animator stays on, unlike in the other ways
  // out.
  bot_.CapsuleCollider->SetEnabled(false);
  // The speed is constant, so 3 to 5 seconds take it about 29 to 49 metres down.
  for (float left = Random::Range(3, 5); left > 0; left -= Time::Delta()) {
    bot_.transform().Move(kDown * (kDropSpeed * Time::Delta()));
    co_await NextFrame();
  }
  ReturnToStart();
}

Routine BotFalls::HopDown(std::vector<Ref<Object>> fallPoints, float jumpDistance, float turnSeconds) {
  const Vec3 here = bot_.transform().position();
  // Height doesn't count towards the distance. Null points rank last, so a null result means that
  // the list holds nothing else.
  const auto nearest = std::ranges::min_element(fallPoints, {}, [here](const Ref<Object>& point) {
    return point ? Length(Flat(point->transform().position() - here)) : INFINITY;
  });
  if (nearest == fallPoints.end() || !*nearest) co_return;
  const Ref<Object> targetPoint = *nearest;
  bot_.isFalling = true;
  bot_.LeaveCourse();
  SetLively(false);

  const Vec3 way = Flat(targetPoint->transform().position() - here);
  // Within 0.1 metres of the point there is no useful direction, so it keeps its facing.
  const Quat facing = Length(way) > 0.1f ? LookRotation(way) : bot_.transform().rotation();
  co_await TurnTo(bot_.object(), facing, turnSeconds);
  co_await FallToStart(targetPoint->transform().position(), jumpDistance);
  bot_.agent->SetEnabled(true);
  Revive();
}

Routine BotFalls::FallToStart(Vec3 fallPoint, float jumpDistance) {
  Transform& body = bot_.transform();
  const Vec3 start = body.position();
  // It lands below the peak, not on the fall point: with a jumpDistance of 0.5 and a point 3
  // metres away, it comes down half a metre ahead, at the point's height. Of a fallDuration of 2
  // seconds, 0.6 go into the rise and 1.4 into the descent.
  const Vec3 peak = start + Normalized(Flat(fallPoint - start)) * jumpDistance + kUp * bot_.peakHeight;
  const Vec3 landing{peak.x, fallPoint.y, peak.z};
  for (float elapsed = 0; elapsed < bot_.fallDuration; elapsed += Time::Delta()) {
    const float t = elapsed / bot_.fallDuration;
    body.SetPosition(t < kRisingShare ? Lerp(start, peak, t / kRisingShare)
                                      : Lerp(peak, landing, InverseLerp(kRisingShare, 1, t)));
    co_await NextFrame();
  }
  // The loop ends short of the landing, and doesn't run at all when fallDuration is zero.
  body.SetPosition(landing);
}

Routine BotFalls::Topple() {
  // Nothing here clears this again, so the bot makes no decisions until something else does, such
  // as its next enabling.
  bot_.IsKilled = true;
  bot_.LeaveCourse();
  co_await TurnTo(bot_.object(), bot_.transform().rotation() * Euler(90, 0, 0), bot_.fallDuration);
  bot_.MeshBot->SetActive(false);
  // Its next life must not begin face down.
  bot_.transform().SetRotation({});
}

void BotFalls::SetLively(bool lively) {
  bot_.CapsuleCollider->SetEnabled(lively);
  if (bot_.animator) bot_.animator->SetEnabled(lively);
}

void BotFalls::ReturnToStart() {
  // Teleport goes first because it draws a new skin, whose animator Revive then resets and
  // switches on.
  bot_.Teleport(bot_.StartPos ? bot_.StartPos->transform().position() : Vec3());
  Revive();
}

void BotFalls::Revive() {
  bot_.ResetHand();
  bot_.RestoreMeshLocalPose();
  SetLively(true);
  bot_.transform().SetRotation({});
  bot_.IsKilled = bot_.isFalling = false;
  // Last, since it may set the bot off at once, which needs the pose, capsule and flags restored.
  bot_.MoveOn();
}

}  // namespace tumble::course
