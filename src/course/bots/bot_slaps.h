#pragma once

#include "course/bots/bot_fwd.h"
#include "platform/scene/object.h"

namespace tumble::course_modes {
class SlapHandManager;
class BotSlapHandController;
}  // namespace tumble::course_modes

namespace tumble::course {

/// A bot going for somebody with its hand: it runs up, stops within reach and swings, for a few seconds at most.
class BotSlaps {
 public:
  explicit BotSlaps(BotConntrollerMovingToPoints& bot) : bot_(bot) {}

  /// Goes for the player, if it is near and the bot, not `meeting` another, is in the mood.
  bool TrySlapPlayer(bool meeting);
  /// Goes for `target`, the player or a bot. Refused when it can't.
  void Attack(Ref<Object> target);
  /// Ends an attack at once, and puts the hand away.
  void Cancel();
  /// Back from a death: its hand is away, and rested.
  void ResetHand();

 private:
  Ref<course_modes::BotSlapHandController> Hand() const;
  bool CanAttack(const Ref<Object>& target) const;
  bool IsGone(const Ref<Object>& target) const;
  Routine Chase(Ref<Object> target);
  void End(Vec3 formerDestination);

  BotConntrollerMovingToPoints& bot_;
  RoutineHandle attack_;
};

}  // namespace tumble::course
