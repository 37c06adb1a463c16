/*
 * Decides when a bot stops for another one nearby, and how long they stay together. TryMeeting
 * checks the bot's mood, finds a neighbour, halts the bot and either reports somebody to slap or
 * plays a greeting; starting the slap is left to the caller. PassMeetingTime then has to be called
 * with the time passed until it returns true, which sets the agent free and starts the cooldown
 * that the next TryMeeting respects. The search for a neighbour is cached for up to a second.
 */
#include "course/bots/bot_reactions.h"

#include "course/bots/bot_controller.h"
#include "course/bots/bot_managers.h"
#include "course/bots/overhead_signs.h"
#include "course_modes/slap/slap_hands.h"
#include "platform/core/random.h"

namespace tumble::course {
namespace {

constexpr float kNearestBotCheckInterval = 1;  // Seconds.

bool IsOnCourse(const Ref<BotConntrollerMovingToPoints>& bot) {
  return bot && bot->object().IsActive() && !bot->IsKilled && !bot->isRespawning;
}

float Between(const Object& a, const Object& b) { return Distance(a.transform().position(), b.transform().position()); }

}  // namespace

BotReactions::Meeting BotReactions::TryMeeting() {
  if (isNearBot_ || !IsSociable()) return {};
  const Ref<BotConntrollerMovingToPoints> other = FindNearestBot();
  // The neighbour may come from the cache and have walked off since, so its distance is measured
  // again.
  if (!other || Between(bot_.object(), other->object()) > bot_.botReactionRadius) return {};

  bot_.StandStill();
  isNearBot_ = true;
  waitAroundTimer_ = Random::Range(bot_.minWaitAroundTime, bot_.maxWaitAroundTime);
  // A bot without hands only stands and waits.
  const auto holder = bot_.slapHandManager;
  if (!holder) return {.met = true};
  holder->EnableHand();
  // Choosing the hand also rests it.
  holder->SwichHand(course_modes::kBoughtHand);
  // Read after SwichHand, so that it is the hand just chosen.
  const auto hand = holder->botHandController;
  if (bot_.enableSlapSystem && Random::Chance(bot_.slapReactionProbability) && hand && !hand->isOnCooldown) {
    return {.met = true, .slapAt = other->object()};
  }
  if (bot_.emojiController) bot_.emojiController->StartRandomBotAnimations(1);
  if (bot_.enableJumping && bot_.animator) bot_.animator->SetBool("isJump", true);
  return {.met = true};
}

// True just once per meeting, on the call that ends it: a wait of 2 s counted down by 0.5 ends on
// the fourth call. Unlike CancelMeeting, it starts the cooldown and lets the agent walk again.
bool BotReactions::PassMeetingTime(float seconds) {
  if (!isNearBot_) return false;
  waitAroundTimer_ -= seconds;
  if (waitAroundTimer_ > 0) return false;
  isNearBot_ = false;
  lastBotReactionTime_ = Time::Now();
  bot_.agent->SetStopped(false);
  return true;
}

bool BotReactions::IsSociable() const {
  if (!bot_.enableBotReaction || bot_.disableBotReaction) return false;
  // A crossing would set it going again, and it would glide on in its idle pose.
  if (!bot_.agent->IsOnMesh() || bot_.agent->IsOnLink()) return false;
  if (Time::Now() < lastBotReactionTime_ + bot_.botReactionCooldown) return false;
  // Style 1 stops for others only while it is farther from the player than
  // followDistanceThreshold. Other styles don't look at the player here.
  return bot_.behaviorStyle != 1 || Between(bot_.object(), *bot_.player) > bot_.followDistanceThreshold;
}

Ref<BotConntrollerMovingToPoints> BotReactions::FindNearestBot() {
  const bool fresh = Time::Now() - lastNearestBotCheckTime_ < kNearestBotCheckInterval;
  // An empty cache is not reused, so a search that found nobody is repeated at the next call.
  if (fresh && IsOnCourse(cachedNearestBot_)) return cachedNearestBot_;
  cachedNearestBot_ = nullptr;
  if (!bot_.botListManager) return nullptr;

  lastNearestBotCheckTime_ = Time::Now();
  float nearest = bot_.botReactionRadius;
  for (const Ref<BotConntrollerMovingToPoints>& other : bot_.botListManager->bots) {
    // One that is busy slapping has no time for a chat.
    if (other.Get() == &bot_ || !IsOnCourse(other) || other->isPerformingSlapAttack) continue;
    const float distance = Between(bot_.object(), other->object());
    // The limit starts at the reaction radius and shrinks with each find. With a radius of 5 and
    // bots at 4, 3 and 3, the second is kept, as a tie doesn't replace it.
    if (distance >= nearest) continue;
    nearest = distance;
    cachedNearestBot_ = other;
  }
  return cachedNearestBot_;
}

}  // namespace tumble::course
