#pragma once

#include "platform/animation/animator.h"

namespace tumble::course {

class BotConntrollerMovingToPoints;

/// A bot's skin, pose and run animation.
class BotLooks {
 public:
  explicit BotLooks(BotConntrollerMovingToPoints& bot) : bot_(bot) {}

  void SetVisible(bool visible);
  void HideSkins();
  /// Its accessories, buffs and trail follow a second later.
  void ShowRandomSkin();
  void ShowRunning(bool running);
  void RestorePose();

 private:
  Routine DressUp();

  BotConntrollerMovingToPoints& bot_;
  RoutineHandle dressing_;
};

}  // namespace tumble::course
