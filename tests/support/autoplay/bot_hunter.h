#pragma once

#include <optional>

#include "course/bots/bot_fwd.h"
#include "support/autoplay/hands.h"

namespace tumble::course {
class PlayerCheck;
}
namespace tumble::course_modes {
class SlapHandManager;
}

namespace tumble::support {

/// Where the player's hand is there from the start: arms it, runs down one of the roaming bots, slaps it and sees it
/// paid for. It acts through the buttons, the stick and the view alone.
class BotHunter {
 public:
  /// None where the player has no hand of its own.
  static std::optional<BotHunter> For(course::PlayerCheck& player);

  bool IsDone() const { return felled_; }
  void Play(Driver& game, Hands& hands);

 private:
  BotHunter(course::PlayerCheck& player, course_modes::SlapHandManager& hand);

  Vec3 Position() const;
  Ref<course::BotConntrollerMovingToPoints> NearestQuarry() const;
  void Swing(Driver& game, Hands& hands, Vec3 toQuarry);

  Ref<course::PlayerCheck> player_;
  Ref<course_modes::SlapHandManager> hand_;
  float toggledAt_ = -10;
  bool felled_ = false;
};

}  // namespace tumble::support
