#pragma once

#include <functional>
#include <string>

#include "platform/core/event.h"
#include "shell/wallet/goods.h"
#include "shell/wallet/wallet.h"

namespace tumble::course {
class PlayerCheck;
}

namespace tumble::course_modes {
class BoosterPad;
class PlayerLastTileTracker;
class Helicoptermanager;
class PlusToJumpManager;
class SlapHandManager;
class VipManager;
}  // namespace tumble::course_modes

namespace tumble::shell {

class RouletteController;

/// The wallet of the menu and of every mode on foot. It keeps the balance, grants what is bought or earned by an ad,
/// and opens the boosters' offers. It shares its object with `Saves` and a `CoffeeBreakManager`, and comes after the
/// long-lived services.
class MoneyManager : public Wallet {
 public:
  bool minigame = false;  ///< A mode, not the menu.
  bool slaptowerminigame = false;
  bool startbannertop = false;  ///< Shows the banner ad, at the bottom.

  Ref<Saves> savesData;

  Ref<course::PlayerCheck> PlayerCheck;        ///< Optional; the target of the skip.
  Ref<RouletteController> rouletteController;  ///< Optional.
  Ref<course_modes::BoosterPad> springReward;  ///< Optional; the pads with an offer, never the free ones.
  Ref<course_modes::BoosterPad> springSpeedReward;
  Ref<course_modes::BoosterPad> koverActivate;
  Ref<course_modes::SlapHandManager> slapHandmanger;                           ///< Optional; the player's.
  Ref<course_modes::VipManager> vipmanager;                                    ///< Optional.
  Ref<course_modes::Helicoptermanager> helicoptermanager, helicoptermanager1;  ///< Optional.
  Ref<course_modes::PlusToJumpManager> plusToJumpManager;                      ///< Optional; pays for the tops.
  Ref<course_modes::PlayerLastTileTracker> playerLastTileTracker;              ///< Optional; back onto a colour tile.

  // Optional: the offer panels, the menu's offer badges, and buttons that go once they have nothing to sell.
  Ref<Object> kovrikpanel, speedpanel, jumppanel, dubinkapanel, rukapanel, trailspanel;
  Ref<Object> offerruka, offerkovrik, offerspeed, offerjump;
  Ref<Object> handslapbutton, dubinkaslapbutton;
  Ref<Object> noadsbutton, noadsbutton1;

  Event<int> OnBucksChanged;

  /// False, with the not-enough panel, when the balance is short.
  bool RemoveCurrency(int value);
  /// Takes the price for goods that `own` marks as owned, first, so that the one write of the balance holds both: no
  /// kill can take the coins and keep the goods. False, with the not-enough panel, when the balance is short.
  bool Purchase(int price, const std::function<void()>& own);
  /// The same for goods owned while their preference holds 1.
  bool Purchase(int price, const std::string& key);
  /// Shows, saves and announces the balance.
  void RefreshTXT() override;
  void LuckyBlock();

  /// Ignores an id that is not its own, or whose target this scene lacks.
  void GiveReward(int rewardid);
  void ShowInterstitial();

  /// The coin shop: "k", "s", "j", "r", "d", "vip" or "helicopter". What is owned is not sold again.
  void BuySomething(const std::string& type);
  void GiveKovrik(Paid paid) { Give(kCarpet, paid, &MoneyManager::TrytoOpenPanelKovrik); }
  void GiveSpeed(Paid paid) { Give(kSpeedPad, paid, &MoneyManager::TrytoOpenPanelSpeed); }
  void GiveJump(Paid paid) { Give(kJumpBoots, paid, &MoneyManager::TrytoOpenPanelJump); }
  void GiveRuka(Paid paid) { Give(kSlapHand, paid, &MoneyManager::TrytoOpenPanelRuka); }
  void GiveDubinka(Paid paid) { Give(kClub, paid, &MoneyManager::TrytoOpenPanelDubinka); }
  void GiveVip();
  /// Opens the VIP zone, if it is owned.
  void TrytoGiveVip();
  void Givehelicopter();
  void TrytoGivehelicopter();
  void BuyNoAds();
  void PurchaseIAPCurrentSkin(int currentSkinIndex);

  // These only report a store purchase; others grant it.
  void BuySpeedPointstsunami();
  void BuySpeedPointsSurviveLava();

  // A booster's zone was entered.
  void TrytoOpenPanelKovrik() { ToggleOrOffer(kCarpet, koverActivate, kovrikpanel); }
  void TrytoOpenPanelSpeed() { ToggleOrOffer(kSpeedPad, springSpeedReward, speedpanel); }
  void TrytoOpenPanelJump() { ToggleOrOffer(kJumpBoots, springReward, jumppanel); }
  void TrytoOpenPanelRuka() { ToggleHandOrOffer(kSlapHand, rukapanel); }
  void TrytoOpenPanelDubinka() { ToggleHandOrOffer(kClub, dubinkapanel); }
  void HideAllShopPanels();
  void offAll() { HideAllShopPanels(); }
  void OpenTrailsPanel();
  /// Hides the badges of what is owned.
  void CheckOffers();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void StartAsMenu();
  void StartAsMode();
  void HideNoAdsButtons();
  bool Owns(const Booster& booster) const { return (*savesData).*booster.flag == 1; }
  void Give(const Booster& booster, Paid paid, void (MoneyManager::*enterZone)());
  void OfferUnlessOwned(const Booster& booster, Ref<Object> panel);
  /// Back to the start with no points and the next tower open; 2,000, 4,000 or 6,000 coins for the top of tower 1, 2
  /// or 3.
  void GiveTowerTop(int rewardid);
  void ToggleOrOffer(const Booster& booster, Ref<course_modes::BoosterPad> pad, Ref<Object> panel);
  void ToggleHandOrOffer(const Booster& booster, Ref<Object> panel);
  void RentHand(void (course_modes::SlapHandManager::*rent)(), std::string_view placement);
  /// Nothing in a scene without the course player.
  void GrantToPlayer(void (course::PlayerCheck::*grant)(), std::string_view placement);
};

}  // namespace tumble::shell
