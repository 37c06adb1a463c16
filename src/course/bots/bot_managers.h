#pragma once

#include "course/trigger_props.h"

namespace tumble {
class AudioSource;
}

namespace tumble::course {

class BotConntrollerMovingToPoints;

/// Brings a group of bots onto the course one by one, and gives them orders together. Orders reach the active ones.
class BotManagerInPoints : public Component {
 public:
  static constexpr size_t maxBots = 5;  ///< Any more are never switched on.

  std::vector<Ref<Object>> Bots;
  std::vector<Ref<Object>> BotsOther;  ///< Only kicked.
  bool ActiveInStrt = false;           ///< Off, enabling first switches them all off.
  float minSpawnDelay = 0.2f;          ///< Seconds between two.
  float maxSpawnDelay = 1;
  Ref<AudioSource> DeathAudio;  ///< Optional.

  void StopAll();
  void RunAll();
  void kickAll();
  /// Takes them out of the watching doll's game.
  void ResetBotsParams();
  void SetTargerForAll(const Object& target);
  /// A second from now.
  void DeathPlayAudio() { CallAfter(1, &BotManagerInPoints::PlayDeathAudio); }
  Routine ActivateBots();
  void DiActivateBots();

 private:
  void OnEnable() override { StartRoutine(BringOn()); }
  void OnDisable() override;

  Routine BringOn();
  void PlayDeathAudio();
};

/// The bots that look for one another.
class BotListManager : public Component {
 public:
  std::vector<Ref<BotConntrollerMovingToPoints>> bots;

  const auto& GetBots() const { return bots; }
};

/// A finish that takes a bot off the course for a while. Keep it out of sections that are streamed.
class ResetBots : public Component {
 public:
  Ref<CheckPoints_Manager> checkpointsManager;
  float minDeactivationDelay = 15;  ///< Seconds.
  float maxDeactivationDelay = 30;

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine Rest(Ref<BotConntrollerMovingToPoints> bot);
};

/// A pad that kicks every bot of a group, and is then solid for 5 s.
class KickAllBots : public PlayerTrigger {
 public:
  Ref<BotManagerInPoints> _botManagerInPoints;  ///< Optional.
  Ref<Collider> _capsuleCollider;

  void kickAllbotsAfterReward();
  void ActivateGM() { CallAfter(5, &KickAllBots::Rearm); }

 private:
  void OnPlayerEnter() override;
  void Rearm();
};

}  // namespace tumble::course
