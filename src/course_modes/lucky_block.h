#pragma once

#include "course/trigger_props.h"

namespace tumble {
class Label;
}
namespace tumble::shell {
class MoneyManager;
}

namespace tumble::course_modes {

/// A coin prize every four minutes, whose wait an ad can end. Every scene starts a fresh wait. Its object stays active.
class LuckyBlock : public Component {
 public:
  static constexpr float kWaitSeconds = 240;

  float timeRemainingZone2 = kWaitSeconds;
  Ref<Label> timerTextZoneHelicopter;
  Ref<Object> ButtonGet;   ///< Shown when the wait is over.
  Ref<Object> ButtonSkip;  ///< Shown while it lasts.
  Ref<shell::MoneyManager> moneyManager;

  bool IsReady() const { return timeRemainingZone2 <= 0; }
  /// Pays, and starts the next wait.
  void FuncGet();
  void FuncSkip();
  void JustTake();
  /// Does nothing when no ad is ready.
  void ShowReward(int rew);
  void GiveReward(int rewardid);
  /// "4:00".
  static void UpdateTimerText(Label& text, float seconds);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  Routine CountDown();
  void ShowButtons(bool ready);

  RoutineHandle countDown_;
};

/// The block in the world. Touching it takes the prize, once that is ready.
class luckyblockgiver3d : public course::PlayerTrigger {
 public:
  Ref<LuckyBlock> luckyBlock;

 private:
  void OnPlayerEnter() override;
};

}  // namespace tumble::course_modes
