/*
 * Keeps the workshop's coin balance and runs a flight's coin counter beside it. Distance becomes
 * waiting coins, these tick one by one into the counter, and Bank pays both into the balance.
 * RefreshTXT shows the balance and writes it to the preferences, so OnCreate has to load it before
 * OnStart refreshes. A per-frame routine measures time out of the air and shows the offer, while
 * the ad service's events pay rewards and restart that measure.
 */
#include "plane_build/economy/plane_wallet.h"

#include "plane_build/economy/prizes.h"
#include "plane_build/inventory.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/launch/slingshot_upgrades.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "services/ads/ad_break.h"
#include "services/ads/ad_service.h"
#include "services/analytics.h"
#include "shell/sound.h"
#include "shell/wallet/goods.h"
#include "shell/wallet/saves.h"

namespace tumble::plane_build {
namespace {

using services::AdMobService;
namespace analytics = services::analytics;
namespace reward = shell::reward;

constexpr const char* kBucksKey = "Bucks";
constexpr const char* kNoAdsKey = "noads";

}  // namespace

void MoneyManagerBP::OnCreate() {
  // Read before any start, so that a gift made by a start authored earlier adds to the coins of the other modes.
  Bucks = shell::Saves::StoredBalance();
  noads = Preferences::GetInt(kNoAdsKey);
}

void MoneyManagerBP::OnEnable() {
  if (!AdMobService::Instance) return;
  AdMobService::Instance->OnUserEarnedReward.Subscribe(*this, &MoneyManagerBP::GiveReward);
  AdMobService::Instance->OnInterstitialClosed.Subscribe(*this, &MoneyManagerBP::OnAdShown);
}

void MoneyManagerBP::OnDisable() {
  if (!AdMobService::Instance) return;
  AdMobService::Instance->OnUserEarnedReward.Unsubscribe(*this);
  AdMobService::Instance->OnInterstitialClosed.Unsubscribe(*this);
}

void MoneyManagerBP::OnStart() {
  RequireFeedback();
  Require(RewBanner, "RewBanner");
  coffeeBreak_ = object().Get<services::CoffeeBreakManager>();
  Require(coffeeBreak_, "a CoffeeBreakManager on its object");
  // RefreshTXT writes to Buckstxt without testing it, so nothing below may run without the label,
  // the offer's timer included.
  if (!Require(Buckstxt, "Buckstxt")) return;

  RefreshTXT();
  UpdateMoneyUI();
  if (startbannertop && AdMobService::Instance) AdMobService::Instance->ShowBanner(sdk::AdPosition::TopLeft);
  analytics::ModeStarted(Scene::Active().name());
  if (noads == 1 && noadsbutton) noadsbutton->SetActive(false);
  OnAdShown();
  StartRoutine(TrackAdTimer());
}

void MoneyManagerBP::RemoveCurrency(int value) {
  // Widened to 64 bits so that the subtraction cannot overflow before Saturated brings the result
  // back to an int.
  Bucks = Saturated(int64_t{Bucks} - value);
  RefreshTXT();
}

void MoneyManagerBP::RefreshTXT() {
  Buckstxt->SetText(shell::CoinsText(Bucks));
  Preferences::SetInt(kBucksKey, Bucks);
  // At once, like the other modes' wallet: coins must not depend on the game being closed properly.
  Preferences::Flush();
  if (upgradeSystem) upgradeSystem->RefreshUI();
}

void MoneyManagerBP::LuckyBlock() { AddCurrency(Random::Int(100, 5000)); }

void MoneyManagerBP::StartEarning() {
  isFlying = true;
  currentMoney = 0;
  pending_ = 0;
  // Due at once, so the flight's first coin ticks without a wait.
  nextTickAt_ = Time::Now();
  UpdateMoneyUI();
}

void MoneyManagerBP::Add_MoneyFly(float distanseTotal) {
  if (!isFlying) return;
  const int earned = FloorToInt(distanseTotal / kMetresPerCoin);
  // The distance is the whole flight's, so coins already waiting or ticked are taken off. At 100
  // metres earned is 6; with 2 ticked and 1 waiting, 3 more join the queue. If the distance
  // shrinks, the result can be negative and is ignored: no coin is taken back.
  const int added = earned - pending_ - static_cast<int>(currentMoney);
  if (added >= 1) pending_ += added;
  if (pending_ >= 1 && Time::Now() >= nextTickAt_) TickCoin();
}

void MoneyManagerBP::TickCoin() {
  currentMoney += 1;
  --pending_;
  UpdateMoneyUI();
  if (soundManager && moneyTickSound) soundManager->PlaySound(moneyTickSound);
  // The longer the queue, the faster it ticks.
  const float rush = fastPendingThreshold > 0 ? static_cast<float>(pending_) / fastPendingThreshold : 1;
  // With the default fields and 10 coins still waiting, rush is 0.5 and the next tick is due in
  // 0.15 seconds. A threshold of zero skips the division and gives the shortest interval.
  nextTickAt_ = Time::Now() + Lerp(maxTickInterval, minTickInterval, rush);
}

void MoneyManagerBP::StopEarning() {
  isFlying = false;
  UpdateMoneyUI();
}

int MoneyManagerBP::GetPendingTotal() const { return static_cast<int>(currentMoney + static_cast<float>(pending_)); }

int MoneyManagerBP::PayOf(int times) const { return Saturated(int64_t{GetPendingTotal()} * times); }

void MoneyManagerBP::Bank(int times) {
  // Worked out before the counters are cleared, since PayOf reads them. A flight of 40 coins
  // banked twice over pays 80, and a second banking then finds 0, so AddMoney and AddMoneyX2
  // cannot both pay for one flight.
  const int paid = PayOf(times);
  AddCurrency(paid);
  last_cash = paid;
  currentMoney = 0;
  pending_ = 0;
  UpdateMoneyUI();
}

void MoneyManagerBP::UpdateMoneyUI() {
  if (moneyText) moneyText->SetText("+" + FixedText(currentMoney, 0));
}

void MoneyManagerBP::GiveReward(int rewardid) {
  // A case that tests its target returns before the analytics call when the target is missing, so
  // that reward goes unreported.
  switch (rewardid) {
    case reward::kCoins: AddCurrency(300); return analytics::RewardGranted("money_300");
    case reward::kSpin:
      if (!rouletteController) return;
      rouletteController->ForceSpin();
      return analytics::RewardGranted("roulette_spin_bp");
    case reward::kDoubleFlightPay: AddMoneyX2(); return analytics::RewardGranted("x2money_after_flight_bp");
    case reward::kBuildersPack:
      if (!inventoryManager) return;
      // Each of the three also reports itself as a purchase.
      inventoryManager->AddBetterPropeller();
      inventoryManager->AddBetterWing();
      inventoryManager->AddCube();
      RewBanner->SetActive(false);
      return analytics::RewardGranted("RewBanner_When_Player_is_Building_a_Plane");
  }
}

void MoneyManagerBP::ShowInterstitial() {
  if (noads == 1 || !AdMobService::Instance) return;
  coffeeBreak_->ShowAdWithCoffeeBreak();
}

void MoneyManagerBP::hhh() {
  if (++p > 1) ShowInterstitial();
}

void MoneyManagerBP::ShowRewardOffer() {
  Log::Info("⏰ Пора показать предложение с наградой!");
  RewBanner->SetActive(true);
}

void MoneyManagerBP::OnAdShown() {
  timer = 0;
  offerShown = false;
}

Routine MoneyManagerBP::TrackAdTimer() {
  while (true) {
    // This is the flight controller's flag, not the wallet's own isFlying. Each frame in the air
    // restarts the wait from zero.
    if (FlightController && FlightController->isFlying) {
      OnAdShown();
    } else {
      timer += Time::Delta();
      // offerShown keeps the banner from being raised again every frame once the time is up;
      // OnAdShown re-arms it.
      if (timer >= timeWithoutAds && !offerShown) {
        ShowRewardOffer();
        offerShown = true;
      }
    }
    co_await NextFrame();
  }
}

void MoneyManagerBP::BuyNoAds() {
  noads = 1;
  Preferences::SetInt(kNoAdsKey, 1);
  Preferences::SetInt(shell::AccessoryKey(shell::kNoAdsAccessory), 1);
  Preferences::Flush();
  if (noadsbutton) noadsbutton->SetActive(false);
  analytics::Purchased(shell::kNoAdsProduct);
}

void MoneyManagerBP::PurchaseIAPCurrentSkin(int currentSkinIndex) {
  // A skin with an empty product name is still stored as owned; only the report is skipped.
  if (const std::string product = shell::SkinProduct(currentSkinIndex); !product.empty()) analytics::Purchased(product);
  Preferences::SetInt(shell::SkinKey(currentSkinIndex), 1);
  Preferences::Flush();
}

void MoneyManagerBP::BuyHat(const std::string& HatName, int price) {
  if (HatName != "T1") return;
  if (Bucks < price) return ShowNotEnoughMoney();
  RemoveCurrency(price);
}

}  // namespace tumble::plane_build
