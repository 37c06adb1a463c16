#include "course/bots/bot_falls.h"

#include "course/bots/bot_controller.h"
#include "course/tumbling.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"

namespace tumble::course {

Routine BotFalls::DieAndReturn() {
  bot_.IsKilled = true;
  bot_.LeaveMesh();
  SetSolid(false);
  if (bot_.DeathSound) bot_.DeathSound->Play();

  Object& body = *bot_.MeshBot;
  const Flight flight{.seconds = bot_.fallDuration, .distance = bot_.fallRadius, .height = bot_.peakHeight};
  co_await FlyAndSpin(body, flight);
  const Vec3 landing = body.transform().position();
  const auto ground = Physics::Raycast({landing + kUp * 10.0f, kDown}, 100, {Layer()});
  body.transform().SetPosition({landing.x, ground ? ground->point.y : 0, landing.z});
  body.transform().SetLocalRotation(Euler(90, 0, 0));
  co_await NextFrame();

  body.SetActive(false);
  SetSolid(true);
  co_await TurnTo(bot_.object(), Quat(), bot_.returnDuration);
  Revive(bot_.StartPos ? bot_.StartPos->transform().position() : Vec3());
}

Routine BotFalls::DropAndReturn() {
  constexpr float kSpeed = 9.81f;
  bot_.isFalling = bot_.IsKilled = true;
  bot_.LeaveMesh();
  bot_.CapsuleCollider->SetEnabled(false);
  for (float left = Random::Range(3, 5); left > 0; left -= Time::Delta()) {
    bot_.transform().Move(kDown * (kSpeed * Time::Delta()));
    co_await NextFrame();
  }
  Revive(bot_.StartPos ? std::optional(bot_.StartPos->transform().position()) : std::nullopt);
}

Routine BotFalls::Topple() {
  bot_.IsKilled = true;
  bot_.LeaveMesh();
  co_await TurnTo(bot_.object(), bot_.transform().rotation() * Euler(90, 0, 0), bot_.fallDuration);
  bot_.MeshBot->SetActive(false);
}

Routine BotFalls::GoDown() {
  auto points = bot_.fallPoints;
  std::erase_if(points, [](const auto& point) { return !point; });
  if (points.empty()) co_return;
  const auto wayTo = [this](const Ref<Object>& point) {
    return point->transform().position() - bot_.transform().position();
  };
  const Vec3 way = wayTo(std::ranges::min(points, {}, [&](const auto& point) { return Length(Flat(wayTo(point))); }));

  bot_.isFalling = true;
  bot_.LeaveMesh();
  SetSolid(false);
  const Quat facing = Length(Flat(way)) > 0.1f ? LookRotation(Flat(way)) : bot_.transform().rotation();
  co_await TurnTo(bot_.object(), facing, bot_.targetRotationDuration);
  co_await Hop(Normalized(Flat(way)) * bot_.jumpDistance, way.y);

  SetSolid(true);
  bot_.agent->SetEnabled(true);
  bot_.transform().SetRotation({});
  bot_.isFalling = bot_.IsKilled = false;
  if (!bot_.StaysPut()) bot_.MoveOn();
}

void BotFalls::SetSolid(bool solid) {
  bot_.CapsuleCollider->SetEnabled(solid);
  if (bot_.animator) bot_.animator->SetEnabled(solid);
}

void BotFalls::Revive(std::optional<Vec3> position) {
  bot_.ForgetErrands();
  bot_.PlaceAt(position);
  bot_.looks_.RestorePose();
  bot_.CapsuleCollider->SetEnabled(true);
  bot_.transform().SetRotation({});
  bot_.IsKilled = bot_.isFalling = false;
  if (!bot_.StaysPut()) bot_.MoveOn();
}

Routine BotFalls::Hop(Vec3 offset, float landingHeight) {
  constexpr float kRising = 0.3f;
  const Vec3 start = bot_.transform().position();
  for (float t = 0; t < 1; t += Time::Delta() / bot_.fallDuration) {
    const float height =
        t < kRising ? bot_.peakHeight * t / kRising : Lerp(bot_.peakHeight, landingHeight, InverseLerp(kRising, 1, t));
    bot_.transform().SetPosition(start + offset * Clamp01(t / kRising) + kUp * height);
    co_await NextFrame();
  }
  bot_.transform().SetPosition(start + offset + kUp * landingHeight);
}

}  // namespace tumble::course
