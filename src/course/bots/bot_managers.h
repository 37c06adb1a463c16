#pragma once

#include <vector>

#include "course/bots/bot_fwd.h"
#include "platform/scene/object.h"

namespace tumble {
class AudioSource;
class CapsuleCollider;
}  // namespace tumble

namespace tumble::course {

class CheckPoints_Manager;

/// The bots among `objects` that are active; objects without a bot are left out.
std::vector<Ref<BotConntrollerMovingToPoints>> ShownBots(const std::vector<Ref<Object>>& objects);

/// Brings its bots onto the course one by one whenever it is enabled, and commands those that are active as a group.
class BotManagerInPoints : public Component {
 public:
  static constexpr int maxBots = 5;  ///< Further ones are never activated.

  std::vector<Ref<Object>> Bots;
  std::vector<Ref<Object>> BotsOther;  ///< Only kicked.
  bool ActiveInStrt = false;           ///< Off, enabling it first switches all bots off.
  float minSpawnDelay = 0.2f;          ///< Seconds between two bots.
  float maxSpawnDelay = 1;
  Ref<AudioSource> DeathAudio;  ///< Optional.

  /// The doll looks, and looks away.
  void StopAll();
  void RunAll();
  /// They leave the doll's game.
  void ResetBotsParams();
  void kickAll();
  /// Only their agents are told.
  void SetTargerForAll(Ref<Object> target);
  Routine DeathPlayAudio();
  Routine ActivateBots();
  Routine DiActivateBots();

 private:
  void OnEnable() override { entrance_ = StartRoutine(BringOn()); }
  void OnDisable() override;

  Routine BringOn();
  void SwitchAllOff();

  RoutineHandle entrance_;
};

/// A trigger at the finish that gives a bot a rest, after which it starts afresh.
class ResetBots : public Component {
 public:
  Ref<CheckPoints_Manager> checkpointsManager;
  float minDeactivationDelay = 15;  ///< Seconds.
  float maxDeactivationDelay = 30;

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine Rest(Ref<BotConntrollerMovingToPoints> bot);
};

/// A trigger with which the player kicks every bot off the course. It is solid for five seconds afterwards.
class KickAllBots : public Component {
 public:
  Ref<BotManagerInPoints> _botManagerInPoints;  ///< Optional.
  Ref<CapsuleCollider> _capsuleCollider;

  void kickAllbotsAfterReward();
  Routine ActivateGM();

 private:
  void OnEnable() override;
  void OnStart() override { Require(_capsuleCollider, "_capsuleCollider"); }
  void OnTriggerEnter(Collider& other) override;
};

/// All the bots of a scene, among which each looks for its neighbours.
class BotListManager : public Component {
 public:
  std::vector<Ref<BotConntrollerMovingToPoints>> bots;

  const std::vector<Ref<BotConntrollerMovingToPoints>>& GetBots() const { return bots; }
  /// A designer's aid: fills an empty list with the active bots at and below its object.
  void FillIfEmpty();
};

}  // namespace tumble::course
