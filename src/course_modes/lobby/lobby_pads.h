#pragma once

#include <vector>

#include "platform/scene/object.h"

// Pads and dressings of the lobby scenes, which change how their walking player moves and looks.
namespace tumble {
class NavAgent;
}
namespace tumble::course {
class ExampleCharacterController;
}

namespace tumble::course_modes {

/// A pad that changes how the player who steps on it moves, until a control restores the old way.
class RewardPad : public Component {
 public:
  Ref<course::ExampleCharacterController> ExampleCharacterController;  ///< The last player that stepped on it.

  virtual void AddValueAfterReward() = 0;
  virtual void MakeSpeedBeforeReward() = 0;

 private:
  void OnTriggerEnter(Collider& other) final;
};

/// A pad that gives whoever steps on it a higher jump, until a control restores the old one.
class JumpReward : public RewardPad {
 public:
  int new_jump_after_reward = 15;  ///< Metres a second.
  int old_jump = 0;                ///< Whole metres a second: the fraction is lost.

  void AddValueAfterReward() override;
  void MakeSpeedBeforeReward() override;
};

/// A pad that makes whoever steps on it run at its speed, until a control restores the old one.
class SpeedReward : public RewardPad {
 public:
  int new_speed_after_reward = 20;  ///< Metres a second.
  /// Whole metres a second: the fraction is lost. A second visit remembers the pad's own speed.
  int old_speed = 0;

  void AddValueAfterReward() override;
  void MakeSpeedBeforeReward() override;
};

/// A trail that speeds up its wearer, a bot or the player, from the moment that it first appears.
class EnableTrail : public Component {
 public:
  Ref<course::ExampleCharacterController> controller;  ///< The player's, unless `IsABot`.
  Ref<NavAgent> agent;                                 ///< The bot's.
  bool IsABot = false;
  int Speed = 12;  ///< Metres a second. The player may run 3 faster.

  /// Back to the usual speeds, while the trail is shown.
  void UpdateSpeedForPlayer();

 private:
  void OnStart() override;
};

/// Gives the lobby player the animator of the skin that it wears.
class AnimationMan : public Component {
 public:
  Ref<course::ExampleCharacterController> controller;
  std::vector<Ref<Object>> skins;
  int index = 0;  ///< The worn one: the last that is active.

  void SetAnimation();

 private:
  void OnStart() override { SetAnimation(); }
};

}  // namespace tumble::course_modes
