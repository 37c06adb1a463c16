#pragma once

#include <string_view>

#include "course/trigger_props.h"
#include "shell/prizes/prize_wheel.h"

namespace tumble {
class Label;
}

// The workshop's free coins: its prize wheel, and the gift box that fills every twenty minutes.
namespace tumble::plane_build {

class InventoryManager;
class MoneyManagerBP;

/// The workshop's prize wheel: the courses' wheel and its shared wait, but paid from and into the workshop's wallet,
/// with three plane parts among its prizes. The close button shows after every prize.
class RouletteControllerBP : public shell::PrizeWheel {
 public:
  Ref<MoneyManagerBP> moneyManager;
  Ref<InventoryManager> inventoryManager;  ///< Optional; without it a part prize gives nothing.
  Ref<Label> prizeText;                    ///< Not written; the wheel stays inert without it, as without the others.
  Ref<Object> butclose;                    ///< The panel's close button.

  /// 0 for a sector that pays a part.
  static int CoinsOf(int sector);
  /// Empty for a sector that pays coins.
  static std::string_view PartOf(int sector);

 private:
  shell::Wallet& wallet() const override;
  bool CheckSettings() override;
  void DeterminePrize(int sector) override;
  void Charge(int coins) override;
};

/// A box in the world that holds 1 to 549 coins every twenty minutes, for the player to walk into. The wait and the
/// amount drawn for a ready box outlast a restart.
class GiftBoxCooldown : public course::PlayerTrigger {
 public:
  static constexpr int kCooldownSeconds = 1200;

  Ref<Label> _offline_money;  ///< The amount that waits in the box.
  Ref<Label> _time;           ///< The countdown.
  Ref<MoneyManagerBP> moneyManager;

  int reward = 0;  ///< What the box shows; a collection pays what is stored, not this.

  void CheckAndCollectReward();
  void ResetCooldown();
  static int64_t GetUnixTimestamp();

 private:
  void OnStart() override;
  void OnPlayerEnter() override { CheckAndCollectReward(); }

  Routine UpdateTimer();
  void CheckAndUpdateText();
  void UpdateTimeText(int64_t secondsPassed);
  void RewardFunction();
};

}  // namespace tumble::plane_build
