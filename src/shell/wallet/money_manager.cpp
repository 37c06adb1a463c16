/*
 * Keeps the coin balance of a scene and grants what coins, store purchases and rewarded ads pay
 * for. Rewards arrive as ids from the ad service while the component is enabled, and go to targets
 * that a scene may lack. Purchases are recorded as progress flags or preferences, and the
 * functions that apply them to the scene also run at start-up, so a grant survives a change of
 * scene. RefreshTXT writes the balance back to the progress store, so OnStart has to load it
 * first.
 */
#include "shell/wallet/money_manager.h"

#include "course/player/player_check.h"
#include "course_modes/boosters.h"
#include "course_modes/color/color_game.h"
#include "course_modes/helicopter.h"
#include "course_modes/jump_towers.h"
#include "course_modes/shop_zones.h"
#include "course_modes/slap/slap_hands.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "services/ads/ad_break.h"
#include "services/ads/ad_service.h"
#include "services/analytics.h"
#include "shell/prizes/prize_wheel.h"
#include "shell/skins/skin_shop.h"

namespace tumble::shell {
namespace {

using services::AdMobService;
namespace analytics = services::analytics;

void SetShown(Ref<Object> optional, bool shown) {
  if (optional) optional->SetActive(shown);
}

void Own(const std::string& key) {
  Preferences::SetInt(key, 1);
  Preferences::Flush();
}

void Rent(Ref<course_modes::BoosterPad> pad, std::string_view placement) {
  if (!pad) return;
  pad->Ad();
  analytics::RewardGranted(placement);
}

/// Null unless this scene's interstitials have been bought off.
const AdFreeMode* OwnedAdFreeMode() {
  // The result points into the constant table, so it stays valid. In build index 3 it is the slap
  // entry, provided that "stiap" holds 1; a scene outside the table gives null.
  const auto mode = std::ranges::find(kAdFreeModes, Scene::Active().buildIndex(), &AdFreeMode::buildIndex);
  return mode != kAdFreeModes.end() && mode->IsOwned() ? &*mode : nullptr;
}

}  // namespace

void MoneyManager::OnEnable() {
  // Rewards are heard only if the service exists by now; a service that appears later is not
  // picked up until the next enable.
  if (AdMobService::Instance) AdMobService::Instance->OnUserEarnedReward.Subscribe(*this, &MoneyManager::GiveReward);
}

void MoneyManager::OnDisable() {
  if (AdMobService::Instance) AdMobService::Instance->OnUserEarnedReward.Unsubscribe(*this);
}

void MoneyManager::OnStart() {
  RequireFeedback();
  if (!Require(savesData, "savesData") || !Require(Buckstxt, "Buckstxt")) return;

  // Has to precede RefreshTXT, which would otherwise overwrite the saved balance with the one held
  // here.
  Bucks = savesData->Bucks;
  if (startbannertop && AdMobService::Instance) AdMobService::Instance->ShowBanner(sdk::AdPosition::Bottom);
  // Either branch empties references that do not apply, so it runs before the steps below that
  // test them.
  if (minigame) {
    StartAsMode();
  } else {
    StartAsMenu();
  }
  RefreshTXT();
  TrytoGiveVip();
  CheckOffers();
  TrytoGivehelicopter();
  const AdFreeMode* adFree = OwnedAdFreeMode();
  if (savesData->noads == 1 || (adFree && adFree->hidesNoAdsButtons)) HideNoAdsButtons();
}

void MoneyManager::StartAsMenu() {
  // With these empty, the null checks elsewhere turn the matching actions into no-ops. Reward 2,
  // for one, finds no PlayerCheck here and is neither granted nor reported.
  dubinkapanel = trailspanel = handslapbutton = dubinkaslapbutton = noadsbutton = noadsbutton1 = nullptr;
  PlayerCheck = nullptr;
  rouletteController = nullptr;
  springReward = springSpeedReward = koverActivate = nullptr;
  slapHandmanger = nullptr;
}

void MoneyManager::StartAsMode() {
  offerruka = offerkovrik = offerspeed = offerjump = nullptr;
  analytics::ModeStarted(Scene::Active().name());
  if (!slaptowerminigame) return;
  SetShown(dubinkaslapbutton, true);
  SetShown(handslapbutton, false);
}

bool MoneyManager::RemoveCurrency(int value) {
  // A price equal to the balance is allowed and leaves zero.
  if (value > Bucks) {
    ShowNotEnoughMoney();
    return false;
  }
  // Subtracted in 64 bits, so that a negative value cannot overflow int before the result is
  // narrowed.
  Bucks = Saturated(int64_t{Bucks} - value);
  RefreshTXT();
  return true;
}

bool MoneyManager::Purchase(int price, const std::function<void()>& own) {
  // Checked before own() runs, since RemoveCurrency would refuse only after the goods were marked.
  // With 60,000 coins and a price of 50,000, the flag is set first and then saved together with
  // the remaining 10,000. The callback must not lower the balance itself.
  if (price > Bucks) {
    ShowNotEnoughMoney();
    return false;
  }
  own();
  RemoveCurrency(price);
  Preferences::Flush();
  return true;
}

bool MoneyManager::Purchase(int price, const std::string& key) {
  // Capturing the key by reference is fine because the callback runs before this call returns. The
  // other overload does the flush.
  return Purchase(price, [&key] { Preferences::SetInt(key, 1); });
}

void MoneyManager::RefreshTXT() {
  Buckstxt->SetText(CoinsText(Bucks));
  // Stored before the event is raised, so listeners that read the progress store see the new
  // balance.
  savesData->Bucks = Bucks;
  savesData->SaveProgress();
  OnBucksChanged.Raise(Bucks);
}

void MoneyManager::LuckyBlock() { AddCurrency(Random::Int(1, 500)); }

void MoneyManager::GiveReward(int rewardid) {
  switch (rewardid) {
    case reward::kCoins: AddCurrency(300); return analytics::RewardGranted("money_300");
    case reward::kSkipLevel: return GrantToPlayer(&course::PlayerCheck::ActivatePlayerToNext, "skip_level");
    case reward::kDoubleDistanceMoney:
      return GrantToPlayer(&course::PlayerCheck::FinishLevelx2Plaka, "X2_money_Rope_Jump");
    case reward::kBackOntoTheGlass:
      return GrantToPlayer(&course::PlayerCheck::MoveToActualPlitka, "Glass_Bridge_MoveToPlitka");
    case reward::kDoubleBridgePay: return GrantToPlayer(&course::PlayerCheck::FinishLevelx2, "Glass_Bridge_X2moneyEND");
    case reward::kBackOntoTheLastTile:
      // Reported even before a first tile, when the return itself does nothing.
      if (!playerLastTileTracker) return;
      playerLastTileTracker->ReturnToLast();
      return analytics::RewardGranted("Color_Bridge_Return");
    case reward::kSpin:
      if (!rouletteController) return;
      rouletteController->ForceSpin();
      return analytics::RewardGranted("roulette_spin");
    case reward::kCarpetRent: return Rent(koverActivate, "magic_carpet_rent");
    case reward::kSpeedRent: return Rent(springSpeedReward, "speed_rent");
    case reward::kJumpRent: return Rent(springReward, "jump_rent");
    case reward::kClubRent:
      return RentHand(&course_modes::SlapHandManager::ActivateHandType2Temporarily, "dubinka_rent");
    case reward::kHandRent:
      return RentHand(&course_modes::SlapHandManager::ActivateHandType1Temporarily, "slap_hand_rent");
  }
  // Ids without a case above end up here. 15 to 17 are tower tops; any other, such as the lucky
  // block's 10, is ignored.
  if (rewardid >= reward::kFirstTowerTop && rewardid <= reward::kLastTowerTop) GiveTowerTop(rewardid);
}

void MoneyManager::GiveTowerTop(int rewardid) {
  if (!plusToJumpManager) return;
  // Id 16 becomes tower 2, which pays 4,000 coins and ends the reported name in "Tower2".
  const int tower = rewardid - reward::kFirstTowerTop + 1;
  plusToJumpManager->ResetToStart();
  AddCurrency(2000 * tower);
  analytics::RewardGranted(fmt::format("EnterABrainrot_X2moneyEND_Tower{}", tower));
}

void MoneyManager::GrantToPlayer(void (course::PlayerCheck::*grant)(), std::string_view placement) {
  // Leaving here also skips the report, so only rewards that had a target are counted.
  if (!PlayerCheck) return;
  ((*PlayerCheck).*grant)();
  analytics::RewardGranted(placement);
}

void MoneyManager::RentHand(void (course_modes::SlapHandManager::*rent)(), std::string_view placement) {
  if (!slapHandmanger) return;
  ((*slapHandmanger).*rent)();
  analytics::RewardGranted(placement);
}

void MoneyManager::ShowInterstitial() {
  // The general no-ads flag counts in every scene, a mode's own purchase only in the scene with
  // its build index.
  if (OwnedAdFreeMode() || savesData->noads == 1 || !AdMobService::Instance) return;
  object().Get<services::CoffeeBreakManager>()->ShowAdWithCoffeeBreak();
}

void MoneyManager::BuySomething(const std::string& type) {
  const auto buy = [&](std::string_view item, int& flag) {
    // The name is compared first, so at most one item is charged per call. An owned item stops
    // before Purchase and so never brings up the not-enough panel. The flag is set inside Purchase
    // to be saved along with the new balance; the Give call then applies the goods to the scene.
    return type == item && flag != 1 && Purchase(kItemPrice, [&flag] { flag = 1; });
  };
  if (buy("k", savesData->k)) GiveKovrik(Paid::WithCoins);
  if (buy("s", savesData->s)) GiveSpeed(Paid::WithCoins);
  if (buy("j", savesData->j)) GiveJump(Paid::WithCoins);
  if (buy("r", savesData->r)) GiveRuka(Paid::WithCoins);
  if (buy("d", savesData->d)) GiveDubinka(Paid::WithCoins);
  if (buy("vip", savesData->vip)) GiveVip();
  if (buy("helicopter", savesData->helicopter)) Givehelicopter();
}

void MoneyManager::Give(const Booster& booster, Paid paid, void (MoneyManager::*enterZone)()) {
  (*savesData).*booster.flag = 1;
  savesData->SaveProgress();
  (this->*enterZone)();
  // The accessory is a preference, not a progress flag. Jump boots, for example, store 1 under
  // "accessory12".
  Own(AccessoryKey(booster.accessory));
  CheckOffers();
  if (paid == Paid::InStore) analytics::Purchased(booster.productId);
}

void MoneyManager::GiveVip() {
  savesData->vip = 1;
  savesData->SaveProgress();
  TrytoGiveVip();
}

void MoneyManager::TrytoGiveVip() {
  // Called at start-up as well as on purchase, so VIP bought in a scene without the zone opens it
  // in the next scene that has one.
  if (savesData->vip == 1 && vipmanager) vipmanager->DiactivateBoxColliderVIP();
}

void MoneyManager::Givehelicopter() {
  savesData->helicopter = 1;
  savesData->SaveProgress();
  TrytoGivehelicopter();
}

void MoneyManager::TrytoGivehelicopter() {
  if (savesData->helicopter != 1 || !helicoptermanager) return;
  helicoptermanager->DisableCollider();
  if (helicoptermanager1) helicoptermanager1->DisableCollider();
}

void MoneyManager::BuyNoAds() {
  savesData->noads = 1;
  savesData->SaveProgress();
  // Only the buttons need handling here; ShowInterstitial reads the flag anew on each call.
  HideNoAdsButtons();
  Own(AccessoryKey(kNoAdsAccessory));
  analytics::Purchased(kNoAdsProduct);
}

void MoneyManager::PurchaseIAPCurrentSkin(int currentSkinIndex) {
  // Skin 3 is reported as "qor_skin3" and stored as "skin3". A skin without a product is still
  // stored, but not reported.
  if (const std::string product = SkinProduct(currentSkinIndex); !product.empty()) analytics::Purchased(product);
  Own(SkinKey(currentSkinIndex));
  if (const auto shop = object().Get<SkinsManager>(); shop && !minigame) shop->UpdateBuyButtonForSkin();
}

void MoneyManager::BuySpeedPointstsunami() { analytics::Purchased("qor_speed_escape_tsunamii"); }

void MoneyManager::BuySpeedPointsSurviveLava() { analytics::Purchased("qor_speed_survive_lava"); }

void MoneyManager::OfferUnlessOwned(const Booster& booster, Ref<Object> panel) {
  if (Owns(booster)) return;
  // Closes the others first, so that offers do not stack up.
  HideAllShopPanels();
  SetShown(panel, true);
}

void MoneyManager::ToggleOrOffer(const Booster& booster, Ref<course_modes::BoosterPad> pad, Ref<Object> panel) {
  if (Owns(booster) && pad) {
    if (pad->SpringActive()) {
      pad->OffSpring();
    } else {
      pad->GetSpring();
    }
  }
  // Returns at once for an owner, so after the pad was switched no panel opens. An owner in a
  // scene without the pad gets neither.
  OfferUnlessOwned(booster, panel);
}

void MoneyManager::ToggleHandOrOffer(const Booster& booster, Ref<Object> panel) {
  if (Owns(booster) && slapHandmanger) {
    // Whichever hand is out, entering either owned zone puts it away; choosing a hand happens only
    // when none is enabled.
    if (slapHandmanger->isHandEnabled) return slapHandmanger->DisableHand();
    // The flag's member pointer identifies the booster, so the club is recognised by the flag it
    // shares with kClub.
    const int hand = booster.flag == kClub.flag ? course_modes::kClub : course_modes::kBoughtHand;
    slapHandmanger->SwichHand(hand);
    slapHandmanger->SwichHand(hand);
    slapHandmanger->EnableHand();
  }
  OfferUnlessOwned(booster, panel);
}

void MoneyManager::HideAllShopPanels() {
  for (const auto& panel : {kovrikpanel, speedpanel, jumppanel, dubinkapanel, rukapanel, trailspanel}) {
    SetShown(panel, false);
  }
}

void MoneyManager::OpenTrailsPanel() {
  offAll();
  SetShown(trailspanel, true);
}

void MoneyManager::CheckOffers() {
  // Badges are only hidden here, never shown again. In a mode StartAsMode has emptied the
  // references, so nothing happens.
  if (Owns(kSlapHand)) SetShown(offerruka, false);
  if (Owns(kCarpet)) SetShown(offerkovrik, false);
  if (Owns(kSpeedPad)) SetShown(offerspeed, false);
  if (Owns(kJumpBoots)) SetShown(offerjump, false);
}

void MoneyManager::HideNoAdsButtons() {
  SetShown(noadsbutton, false);
  SetShown(noadsbutton1, false);
}

}  // namespace tumble::shell
