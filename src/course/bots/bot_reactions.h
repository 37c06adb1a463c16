#pragma once

#include "course/bots/bot_fwd.h"
#include "platform/scene/object.h"

namespace tumble::course {

/// A bot's meetings with another: it stops to greet it, or goes for it with its hand.
class BotReactions {
 public:
  explicit BotReactions(BotConntrollerMovingToPoints& bot) : bot_(bot) {}

  struct Meeting {
    bool met = false;
    Ref<Object> slapAt;  ///< The bot met, when it goes for it with its hand.
  };

  bool isNearBot() const { return isNearBot_; }
  /// Stops to greet a bot nearby, if there is one and it is in the mood.
  Meeting TryMeeting();
  /// Counts the meeting down; true if that ends it.
  bool PassMeetingTime(float seconds);
  void CancelMeeting() { isNearBot_ = false; }

 private:
  bool IsSociable() const;
  Ref<BotConntrollerMovingToPoints> FindNearestBot();

  BotConntrollerMovingToPoints& bot_;
  Ref<BotConntrollerMovingToPoints> cachedNearestBot_;
  float lastNearestBotCheckTime_ = 0;
  float lastBotReactionTime_ = 0;
  float waitAroundTimer_ = 0;
  bool isNearBot_ = false;
};

}  // namespace tumble::course
