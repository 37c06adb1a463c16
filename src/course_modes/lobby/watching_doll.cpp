/*
 * Plays the doll's endless cycle of singing, turning and watching for as long as it is shown. Its
 * only link to the catching is the player's IsKuklaSee flag, which the player's own physics step
 * reads. Showing the doll opens the round through inGame, and hiding it clears both flags, so
 * nobody is caught afterwards.
 */
#include "course_modes/lobby/watching_doll.h"

#include "course/bots/bot_managers.h"
#include "course/tumbling.h"
#include "course_modes/lobby/timed_levels.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"

namespace tumble::course_modes {
namespace {

constexpr float kWatchingYaw = 0;
constexpr float kSingingYaw = 180;

void Show(Ref<Object> object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void WatchingDoll::OnStart() { Require(player && head, "player and head"); }

void WatchingDoll::OnEnable() {
  if (!player || !head) return;
  player->inGame = true;
  Show(player->KuklaUI, true);
  head->transform().SetLocalRotation(Euler(0, kSingingYaw, 0));
  StartRoutine(Play());
}

void WatchingDoll::OnDisable() {
  watching_ = false;
  if (tune) tune->Stop();
  if (!player) return;
  player->inGame = player->IsKuklaSee = false;
  Show(player->KuklaUI, false);
}

Routine WatchingDoll::Play() {
  while (true) {
    Show(eyes, false);
    Show(freezeSign, false);
    Show(runSign, true);
    if (tune) tune->Play();
    co_await Seconds(Random::Range(shortestAway, longestAway));
    if (tune) tune->Stop();

    Show(runSign, false);
    Show(freezeSign, true);
    if (turnSound) turnSound->Play();
    co_await Turn(kWatchingYaw);
    // Raised after the turn is complete and lowered before turning away, so moving during either
    // turn is not judged.
    Watch(true);
    co_await Seconds(lookDuration);
    Watch(false);
    co_await Turn(kSingingYaw);
  }
}

Routine WatchingDoll::Turn(float yaw) {
  const Ref<Object> parent = head->parent();
  // The yaw is relative to the parent: under a parent turned by 90 degrees, singing at 180 faces
  // 270.
  const Quat facing = (parent ? parent->transform().rotation() : Quat()) * Euler(0, yaw, 0);
  co_await course::TurnTo(head, facing, turnDuration);
}

void WatchingDoll::Watch(bool watching) {
  watching_ = watching;
  Show(eyes, watching);
  player->IsKuklaSee = watching;
  if (!bots) return;
  if (watching) {
    bots->StopAll();
  } else {
    bots->RunAll();
  }
}

}  // namespace tumble::course_modes
