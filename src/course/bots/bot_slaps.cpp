/*
 * Runs a bot's attack on the player or another bot, from the decision to putting the hand away.
 * TrySlapPlayer and Attack refuse while the bot is busy or its hand unfit; otherwise Chase runs as
 * a routine that follows the target, halts within reach and swings. The flags
 * isPerformingSlapAttack and isReacting are raised for as long as it lasts and block a second
 * attack. Chase finishes through End, which sends the bot back to its former destination, whereas
 * Cancel stops the routine and does the clean-up itself.
 */
#include "course/bots/bot_slaps.h"

#include "course/bots/bot_controller.h"
#include "course_modes/slap/slap_hands.h"
#include "platform/core/random.h"

namespace tumble::course {
namespace {

constexpr float kLongestAttack = 6;      // Seconds.
constexpr float kChaseSlack = 0.5f;      // Metres beyond its reach at which it still runs rather than waits.
constexpr float kRecheck = 0.2f;         // Seconds between looks while its hand is busy.
constexpr float kReplanDistance = 0.5f;  // Metres.

float Between(const Object& a, const Object& b) { return Distance(a.transform().position(), b.transform().position()); }

}  // namespace

Ref<course_modes::BotSlapHandController> BotSlaps::Hand() const {
  return bot_.slapHandManager ? bot_.slapHandManager->botHandController : nullptr;
}

bool BotSlaps::TrySlapPlayer(bool meeting) {
  const auto hand = Hand();
  if (!bot_.enableSlapSystem || !hand || hand->isOnCooldown || bot_.isPerformingSlapAttack || bot_.isReacting) {
    return false;
  }
  if (meeting || Between(bot_.object(), *bot_.player) > bot_.slapReactionRadius) return false;
  // Drawn on each call that gets this far, so the chance applies per call and not per encounter.
  if (!Random::Chance(bot_.slapReactionProbability)) return false;
  Attack(bot_.player);
  return true;
}

bool BotSlaps::IsGone(const Ref<Object>& target) const {
  if (!target || !target->IsActive()) return true;
  const auto other = target->Get<BotConntrollerMovingToPoints>();
  // A target without a bot controller, such as the player, is judged by its being active alone.
  return other && (other->IsKilled || other->isRespawning);
}

bool BotSlaps::CanAttack(const Ref<Object>& target) const {
  const auto hand = Hand();
  return !bot_.IsKilled && !bot_.isRespawning && hand && !hand->isOnCooldown && !IsGone(target);
}

void BotSlaps::Attack(Ref<Object> target) {
  if (!bot_.enableSlapSystem || bot_.isPerformingSlapAttack || bot_.isReacting) return;
  if (!CanAttack(target)) return;
  attack_ = bot_.StartRoutine(Chase(target));
}

// The target is taken by value, so the routine keeps its own reference across its waits.
Routine BotSlaps::Chase(Ref<Object> target) {
  const Ref<NavAgent> agent = bot_.agent;
  bot_.isPerformingSlapAttack = bot_.isReacting = true;
  // Saved before the chase gives the agent a new destination, so that End can restore it.
  const Vec3 formerDestination = agent->destination();
  // Arming takes the hand of the skin that it wears now.
  bot_.slapHandManager->EnableHand();
  const auto hand = Hand();
  hand->EnableSlapHand();
  // The deadline is checked between steps of the loop, not during a swing, so a swing begun just
  // before it is still played out.
  const float deadline = Time::Now() + kLongestAttack;
  agent->SetStopped(false);
  bot_.SetRunAnimation();
  if (agent->IsOnMesh()) agent->WalkTo(target->transform().position());
  agent->turnsItself = true;

  while (Time::Now() < deadline && !bot_.IsKilled && !bot_.isRespawning && !IsGone(target) && agent->IsOnMesh()) {
    const float distance = Between(bot_.object(), *target);
    // With a slapAttackDistance of 1.5 the bot runs beyond 2, swings at 1.5 or less, and in
    // between stands and looks again every 0.2 s. Without that gap it would start and stop at each
    // small step of the target.
    if (distance > bot_.slapAttackDistance + kChaseSlack) {
      agent->SetStopped(false);
      // Its link mover carries it over a gap, and must not be sent elsewhere meanwhile. A path is searched again only
      // once the target has moved off it.
      const Vec3 goal = target->transform().position();
      const bool strayed = !agent->HasPath() || Distance(agent->destination(), goal) > kReplanDistance;
      if (!agent->IsOnLink() && strayed) agent->WalkTo(goal);
      agent->turnsItself = true;
      co_await NextFrame();
      continue;
    }
    bot_.Halt();
    if (distance <= bot_.slapAttackDistance && !hand->isSlapping && !hand->isOnCooldown) {
      hand->BotSlap();
      if (hand->botAnimator && hand->slapLayerIndex >= 0) {
        // The wait below ends once the animation isn't playing, so checking in the same frame as
        // BotSlap could end it before the swing has begun.
        co_await NextFrame();
        co_await Until(
            [&] { return !hand->IsSlapAnimationPlaying() || bot_.IsKilled || bot_.isRespawning || IsGone(target); });
      } else {
        // Without an animation to watch, the hand's own timings stand in for it.
        co_await Seconds(hand->slapDuration + hand->backswingDelay);
      }
      const bool again = Random::Chance(bot_.repeatSlapProbability) && !IsGone(target) && !hand->isOnCooldown;
      // A hand on cooldown ends the attack here, rather than keeping the bot waiting beside its
      // target.
      if (!again) break;
      continue;
    }
    co_await Seconds(kRecheck);
  }
  End(formerDestination);
}

void BotSlaps::End(Vec3 formerDestination) {
  if (bot_.slapHandManager) bot_.slapHandManager->DisableHand();
  if (const auto hand = Hand()) hand->DisableSlapHand();
  bot_.isPerformingSlapAttack = bot_.isReacting = false;
  const Ref<NavAgent> agent = bot_.agent;
  // The flags and the hand are already reset by now, so a bot that died or left the mesh is
  // cleaned up too; it just isn't sent on.
  if (!agent || !agent->enabled() || !agent->IsOnMesh()) return;
  agent->SetStopped(false);
  agent->WalkTo(formerDestination);
  agent->turnsItself = true;
  bot_.SetRunAnimation();
}

void BotSlaps::Cancel() {
  // Its routine also ends when the bot is switched off, and leaves the flags behind.
  if (!attack_.IsRunning() && !bot_.isPerformingSlapAttack) return;
  // Stopping the routine means that End is not reached, so the hand and the flags are reset here.
  // The agent's destination stays as the chase left it.
  attack_.Stop();
  if (bot_.slapHandManager) bot_.slapHandManager->DisableHand();
  if (const auto hand = Hand()) hand->DisableSlapHand();
  bot_.isPerformingSlapAttack = bot_.isReacting = false;
}

void BotSlaps::ResetHand() {
  bot_.isPerformingSlapAttack = bot_.isReacting = false;
  const auto hand = Hand();
  if (!hand) return;
  // Goes further than Cancel: it also clears the swing and the cooldown, whether or not an attack
  // was under way.
  hand->isSlapping = hand->isOnCooldown = false;
  bot_.slapHandManager->DisableHand();
  hand->DisableSlapHand();
}

}  // namespace tumble::course
