/*
 * Turns a contact into its effect, sets the price of a felled bot, and keeps a hand's volumes off
 * its own holder. Player and bot hands share these rules.
 */
#include "course_modes/slap/hits.h"

#include "course/bots/bot_controller.h"
#include "course/player/player_check.h"
#include "course/tags.h"
#include "course_modes/slap/slap_hands.h"
#include "platform/physics/character_motor.h"
#include "platform/physics/physics.h"

namespace tumble::course_modes::hits {
namespace {

constexpr int kFullHealth = 100;

}  // namespace

Ref<course::BotConntrollerMovingToPoints> Strike(const Collider& other, Fallen fallen) {
  Object& struck = other.object();
  if (course::IsPlayer(other)) {
    if (const auto player = struck.Get<course::PlayerCheck>()) player->DeathAnim(kFullHealth);
    return nullptr;
  }
  if (!course::IsBot(other)) return nullptr;
  const auto bot = struck.Get<course::BotConntrollerMovingToPoints>();
  // Sparing a fallen bot returns null, so a caller that pays by the result does not pay twice for
  // one fall.
  if (!bot || (fallen == Fallen::Spared && bot->IsKilled)) return nullptr;
  bot->DeathAnim();
  return bot;
}

int PayFor(int handType) {
  // The standard hand takes the default and so earns 350, more than the club's 300.
  switch (handType) {
    case kBoughtHand: return 50;
    case kClub: return 300;
    default: return 350;
  }
}

void IgnoreHolder(const Object& volume) {
  const auto holder = volume.GetAbove<SlapHandManager>();
  if (!holder) return;
  // The player's capsule comes with its motor, when first asked for.
  if (const auto motor = holder->object().Get<CharacterMotor>()) motor->capsule();
  // Collisions are ignored pair by pair, so each volume is matched with each collider of the
  // holder.
  for (const auto& own : volume.GetAll<Collider>()) {
    for (const auto& body : holder->object().GetAll<Collider>()) Physics::SetIgnored(*own, *body);
  }
}

}  // namespace tumble::course_modes::hits
