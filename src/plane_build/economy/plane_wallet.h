#pragma once

#include <string>

#include "shell/wallet/wallet.h"

namespace tumble {
class AudioClip;
}
namespace tumble::shell {
class SoundManager;
}
namespace tumble::services {
class CoffeeBreakManager;
}
namespace tumble::plane_flight {
class FlightController;
class SlingshotUpgradeSystem;
}  // namespace tumble::plane_flight

namespace tumble::plane_build {

class InventoryManager;
class RouletteControllerBP;

/// The plane workshop's wallet. It keeps the coins of every mode, turns a flight's metres into coins that tick into a
/// counter and are banked after the crash, answers the workshop's rewarded ads, and offers a pack of parts to a player
/// who has built for two minutes without flying. It shares its object with a `CoffeeBreakManager`, and is authored
/// before the autosave, whose first-run gift it must not overwrite.
class MoneyManagerBP : public shell::Wallet {
 public:
  static constexpr float kMetresPerCoin = 16;

  bool startbannertop = false;  ///< Shows the banner ad, at the top left.
  Ref<Object> noadsbutton;      ///< Optional; hidden once ads are bought off.
  int noads = 0;                ///< 1 when ads are bought off.

  // The flight's counter.
  Ref<Label> moneyText;           ///< Optional.
  Ref<AudioClip> moneyTickSound;  ///< Optional, and played only with `soundManager`.
  Ref<shell::SoundManager> soundManager;
  float minTickInterval = 0.05f;  ///< Seconds between ticks while `fastPendingThreshold` coins or more wait.
  float maxTickInterval = 0.25f;  ///< Seconds after a tick that leaves none waiting.
  int fastPendingThreshold = 20;

  // The offer for those who build and never fly.
  float timeWithoutAds = 120;  ///< Seconds out of the air before the offer shows.
  Ref<Object> RewBanner;       ///< Its button asks for the pack of parts.

  Ref<RouletteControllerBP> rouletteController;             ///< Optional; the target of the earned spin.
  Ref<InventoryManager> inventoryManager;                   ///< Optional; the target of the pack of parts.
  Ref<plane_flight::FlightController> FlightController;     ///< Optional; without it the player never flies.
  Ref<plane_flight::SlingshotUpgradeSystem> upgradeSystem;  ///< Optional; its prices follow the balance.

  bool isFlying = false;   ///< The flight earns.
  float currentMoney = 0;  ///< Coins that have ticked into the counter.
  int last_cash = 0;       ///< What the last banking paid, for the result panel.
  float timer = 0;         ///< Seconds out of the air since the offer was last re-armed.
  bool offerShown = false;
  int p = 0;  ///< Calls of `hhh`.

  /// Takes without looking: every caller compares its price with `Bucks` first.
  void RemoveCurrency(int value);
  /// Shows and keeps the balance, and tells the slingshot's card what the player can now pay for.
  void RefreshTXT() override;
  /// 100 to 4,999 coins.
  void LuckyBlock();

  // What the flight calls.
  void StartEarning();
  /// With the metres flown since the launch, in each step that the plane advances.
  void Add_MoneyFly(float distanseTotal);
  void StopAdd() { isFlying = false; }
  void StopEarning();
  /// The flight's coins, ticked or waiting: what the result panel offers.
  int GetPendingTotal() const;
  /// What banking the flight's coins this many times over would pay.
  int PayOf(int times) const;
  void AddMoney() { Bank(1); }
  /// The flight's coins twice over, for an ad.
  void AddMoneyX2() { Bank(2); }
  void UpdateMoneyUI();
  int pending() const { return pending_; }
  /// Game time at which the next coin may tick.
  float nextTickAt() const { return nextTickAt_; }

  /// Ignores an id that is not the workshop's, or whose target the scene lacks.
  void GiveReward(int rewardid);
  void ShowInterstitial();
  /// Every press but the first of the scene asks for an interstitial.
  void hhh();
  void ShowRewardOffer();
  void OnAdShown();

  void BuyNoAds();
  void PurchaseIAPCurrentSkin(int currentSkinIndex);
  /// Charges only for "T1", and gives nothing for it.
  void BuyHat(const std::string& HatName, int price);
  void BuyA1(int moneyvalue) { BuyHat("A1", moneyvalue); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void Bank(int times);
  void TickCoin();
  Routine TrackAdTimer();

  int pending_ = 0;  ///< Coins earned by distance that have not ticked yet.
  float nextTickAt_ = 0;
  Ref<services::CoffeeBreakManager> coffeeBreak_;
};

}  // namespace tumble::plane_build
