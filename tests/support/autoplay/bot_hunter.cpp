/*
 * Steers the player to a bot and slaps it, one decision per call to Play: arm the hand, approach,
 * wait out the cooldown or swing. For yields a hunter only if the player has a suitable hand, and
 * the caller repeats Play until IsDone. Success is judged by the wallet, whose balance must rise
 * during a swing.
 */
#include "support/autoplay/bot_hunter.h"

#include "course/bots/bot_controller.h"
#include "course/player/player_check.h"
#include "course_modes/slap/slap_hands.h"
#include "platform/physics/character_motor.h"
#include "platform/ui/controls/button.h"
#include "shell/wallet/money_manager.h"

namespace tumble::support {
namespace {

constexpr float kReach = 1.4f;  ///< Metres from the player's feet to the quarry's, at which it swings.

/// Taps a button where the player sees it. False when it cannot be pressed.
bool Press(Driver& game, const Button& button) {
  const auto buttons = game.Buttons();
  // Matched by name, so the first pressable button with that name is tapped.
  const auto found = std::ranges::find(buttons, button.object().name, &PressableButton::name);
  if (found == buttons.end()) return false;
  game.Tap(found->point);
  return true;
}

}  // namespace

BotHunter::BotHunter(course::PlayerCheck& player, course_modes::SlapHandManager& hand) : player_(player), hand_(hand) {}

std::optional<BotHunter> BotHunter::For(course::PlayerCheck& player) {
  if (!player.slapHandManager || !player.slapHandManager->IsSlapToer) return std::nullopt;
  return BotHunter(player, *player.slapHandManager);
}

Vec3 BotHunter::Position() const { return player_->kcm->position(); }

Ref<course::BotConntrollerMovingToPoints> BotHunter::NearestQuarry() const {
  Ref<course::BotConntrollerMovingToPoints> nearest;
  float best = std::numeric_limits<float>::max();
  for (const auto& bot : Scene::Active().FindAll<course::BotConntrollerMovingToPoints>()) {
    // Bots that follow checkpoints, or are down, respawning or falling, are no use as quarry.
    if (bot->useCheckpoints || bot->IsKilled || bot->isRespawning || bot->isFalling) continue;
    const float distance = Distance(bot->transform().position(), Position());
    if (distance < best) best = distance, nearest = bot;
  }
  return nearest;
}

void BotHunter::Play(Driver& game, Hands& hands) {
  if (!hand_->isHandEnabled) {
    // A tap arms it; wait to see it happen before tapping again.
    hands.Run(game, {});
    // toggledAt_ starts at -10, so the first tap need not wait. It moves on only after a
    // successful press; a failed one is tried again on the next call.
    if (Time::Now() - toggledAt_ > 1 && hand_->toggleHandButton && Press(game, *hand_->toggleHandButton)) {
      toggledAt_ = Time::Now();
    }
    return game.Frames();
  }
  const Ref<course::BotConntrollerMovingToPoints> quarry = NearestQuarry();
  if (!quarry) return hands.Run(game, {}), game.Frames();
  const Vec3 toQuarry = Flat(quarry->transform().position() - Position());
  hands.Look(toQuarry);
  if (Length(toQuarry) > kReach || hand_->IsPlayerOnCooldown()) {
    // Keeps at arm's length while the hand cools down.
    const float pace = Length(toQuarry) > kReach ? 1 : 0.2f;
    hands.Run(game, Normalized(toQuarry) * pace);
    return game.Frames();
  }
  Swing(game, hands, toQuarry);
}

void BotHunter::Swing(Driver& game, Hands& hands, Vec3 toQuarry) {
  const auto& controller = hand_->playerHandController;
  if (!controller || !controller->slapButton) return game.Frames();
  // Read before the press, so that the pay for this swing shows as a rise.
  const int coins = player_->MoneyManager->Bucks;
  hands.Run(game, Normalized(Flat(toQuarry)) * 0.3f);
  if (!Press(game, *controller->slapButton)) return game.Frames();
  // Waits at most two seconds for the slap to end, so a stuck hand cannot hold up the run.
  game.WaitUntil([&] { return !controller->isSlapping() && !controller->IsReaching(); }, 2);
  // A miss leaves this false, and the next call to Play looks for a quarry again.
  felled_ = player_->MoneyManager->Bucks > coins;
}

}  // namespace tumble::support
