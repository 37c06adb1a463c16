/*
 * Kills whoever enters the trigger: a player through damage, a bot through its own death call,
 * unless the zone spares bots.
 */
#include "course/kill_zones.h"

#include "course/bots/bot_controller.h"
#include "course/player/carpet.h"
#include "course/player/player_check.h"
#include "course/tags.h"
#include "course_modes/lava/rising_lava.h"

namespace tumble::course {

void KillZone::OnTriggerEnter(Collider& other) {
  constexpr float kBusySeconds = 2;
  // An entry at 10 s makes the zone ignore the player until 12 s, so one death is not dealt twice.
  if (IsPlayer(other) && Time::Precise() >= busyUntil_) {
    busyUntil_ = Time::Precise() + kBusySeconds;
    // A rider on the carpet takes no damage.
    if (const auto carpet = other.object().Get<KoverController>()) carpet->Dismount();
    // Together more than anyone's health.
    const auto player = other.object().Get<PlayerCheck>();
    // With the flag the hits add up to 110; without it only the 40 lands.
    if (IsAbsoluteKiller) player->DeathAnim(70);
    player->DeathAnim(40);
    if (lavaController) CallAfter(kBusySeconds, &KillZone::RestartLava);
  } else if (IsBot(other) && !KillOnlyPlayer) {
    const auto bot = other.object().Get<BotConntrollerMovingToPoints>();
    if (bot && !bot->IsKilled) bot->DeathAnim();
  }
}

void KillZone::RestartLava() {
  if (lavaController) lavaController->RestartLava();
}

}  // namespace tumble::course
