/*
 * Entering the trigger opens a closed chest: its lid turns while loot flies towards a target, and
 * a reusable chest shuts again afterwards. Opening and closing share isClosed_, which
 * OnPlayerEnter clears and ResetChest sets, each returning early when there is nothing to change.
 * A second, small trigger writes one number to the preferences.
 */
#include "course_modes/treasure.h"

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace tumble::course_modes {
namespace {

constexpr float kThrowInterval = 0.2f;
constexpr float kOpenSeconds = 5;
constexpr float kLootLifetime = 15;
constexpr float kLootSpin = 5;  // Radians a second.

}  // namespace

void ChestController::OnStart() {
  Require(lidTransform && openSound && LootGM && LightGM, "lidTransform, openSound, LootGM or LightGM");
}

void ChestController::OnPlayerEnter() {
  if (!std::exchange(isClosed_, false)) return;
  openSound->Play();
  // The lid's y and z are taken before OpenLid starts, because LidAt builds its poses from them.
  lidAngles_ = EulerAngles(lidTransform->transform().localRotation());
  opening_ = StartRoutine(OpenLid());
  if (targetPoint) StartRoutine(ThrowLoot());
}

Routine ChestController::OpenLid() {
  Transform& lid = lidTransform->transform();
  const Quat from = lid.localRotation();
  for (float elapsed = 0; elapsed < openDuration; elapsed += Time::Delta()) {
    lid.SetLocalRotation(Slerp(from, LidAt(openAngle), elapsed / openDuration));
    co_await NextFrame();
  }
  // The loop's last step falls short of the full turn, so the end pose is set exactly; with a zero
  // openDuration this line alone opens the lid.
  lid.SetLocalRotation(LidAt(openAngle));
}

Routine ChestController::ThrowLoot() {
  for (int i = 0; i < lootCount && i < std::ssize(loot); ++i) {
    // An empty entry uses up one of lootCount's turns but costs no wait.
    if (!loot[i]) continue;
    Throw(loot[i]);
    co_await Seconds(kThrowInterval);
  }
  LightGM->SetActive(false);
  co_await Seconds(kOpenSeconds);
  ResetChest();
}

void ChestController::Throw(const Template& piece) {
  const Vec3 from = lidTransform->transform().position() + kUp * 0.5f;
  const Vec3 scatter = Random::InsideUnitSphere() * scatterRadius;
  const Quat turn = Euler(0, Random::Range(-scatterAngle / 2, scatterAngle / 2), 0);
  Object& thrown = Spawn(piece, {.position = from, .rotation = Euler(0, 0, 0)});
  Body& body = thrown.GetOrAdd<Body>();
  // Normalised, so a near and a far aim point give the same speed.
  body.velocity = Normalized(targetPoint->transform().position() + turn * scatter - from) * throwSpeed;
  body.angularVelocity = Random::InsideUnitSphere() * kLootSpin;
  thrown.Destroy(kLootLifetime);
}

void ChestController::ResetChest() {
  if (!isReusable || isClosed_ || !lidTransform) return;
  isClosed_ = true;
  // A lid still turning would overwrite the closed pose on its next step.
  opening_.Stop();
  lidTransform->transform().SetLocalRotation(LidAt(kClosedAngle));
  LightGM->SetActive(true);
  LootGM->SetActive(true);
}

void TriggerSave::SaveValue() {
  Preferences::SetInt(key, value);
  Preferences::Flush();
  Log::Info("Saved: {} = {}", key, value);
}

}  // namespace tumble::course_modes
