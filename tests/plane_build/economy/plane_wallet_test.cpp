/*
 * Puts the plane builder's wallet through its balance, flight pay, ad rewards, pack offer and
 * store purchases. Each test builds its own Workshop, whose optional prepare step seeds the
 * preferences, then drives the wallet by direct calls, by raising events of the ad service or by
 * letting game time pass. Results are read back from the wallet's fields and labels, the
 * preferences and the analytics events. Where the exact events matter, their count is noted first
 * and EventsSince returns what came after it.
 */
#include "plane_build/economy/plane_wallet.h"

#include "plane_build/workshop.h"
#include "platform/core/log.h"
#include "services/ads/ad_service.h"

namespace tumble::plane_build {
namespace {

using services::AdMobService;
using support::AnalyticsEvent;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace reward = shell::reward;

/// Gives coins at its start, as the autosave does on a first run, from wherever it is authored.
class StartingGift : public Component {
  // Inactive objects are searched too, so the gift finds the wallet even if its object is switched
  // off. The scene must hold a wallet, because the result is used directly.
  void OnStart() override { Scene::Active().Find<MoneyManagerBP>(Search::IncludeInactive)->AddCurrency(10); }
};

std::vector<AnalyticsEvent> EventsSince(const Workshop& shop, size_t from) {
  const auto events = shop.game.Events();
  // Clamping the start keeps the range valid: with 5 events and a start of 7, both ends meet at 5
  // and the list comes back empty.
  return {events.begin() + static_cast<ptrdiff_t>(std::min(from, events.size())), events.end()};
}

TEST(MoneyManagerBP, AGiftFromAStartAuthoredEarlierAddsToTheCoinsOfTheOtherModes) {
  const support::TemporaryFolder played, crashed;
  {
    // The 500 coins are in the store before the wallet starts, so a balance of 510 proves that the
    // gift joined them and that loading did not overwrite it.
    Workshop shop({.prepare = [] { Preferences::SetInt("Bucks", 500); },
                   .before = [](Scene& scene) { scene.Add("Autosave").Add<StartingGift>(); },
                   .data = played.path()});
    EXPECT_EQ(shop.wallet->Bucks, 510);
    EXPECT_EQ(shop.wallet->Buckstxt->text(), "510");
    EXPECT_THAT(shop.game.Events(), Contains(AnalyticsEvent{"game_mode", R"({ "mode_name":"Test"})"}));
    // Copied while the first game still runs, so a balance written only at shutdown would be
    // absent from the copy.
    std::filesystem::copy(played.path(), crashed.path());
  }
  const support::TestGame reopened([](Scene&) {}, {.data = crashed.path()});
  EXPECT_EQ(Preferences::GetInt("Bucks"), 510) << "on the disk at once, as in the other modes";
}

TEST(MoneyManagerBP, ShowsTheBalanceShortened) {
  Workshop shop({.prepare = [] { Preferences::SetInt("Bucks", 999); }});
  EXPECT_EQ(shop.wallet->Buckstxt->text(), "999");
  // The gains add up: 999 + 501 = 1500, then 999,999, then 2,500,000. The middle one stays in
  // thousands because it is below a million, though rounding shows it as 1000.00K.
  const std::pair<int, const char*> steps[] = {{501, "1.50K"}, {998'499, "1000.00K"}, {1'500'001, "2.50M"}};
  for (const auto& [gain, text] : steps) {
    shop.wallet->AddCurrency(gain);
    EXPECT_EQ(shop.wallet->Buckstxt->text(), text);
  }
  shop.wallet->RemoveCurrency(2'499'999);
  EXPECT_EQ(shop.wallet->Buckstxt->text(), "1");
}

TEST(MoneyManagerBP, PaysACoinPerSixteenMetresAndTicksFasterTheLongerTheQueue) {
  Workshop shop;
  MoneyManagerBP& wallet = *shop.wallet;
  // Part of a coin is dropped: 47 / 16 is 2.94 and pays 2, while 48 metres pay exactly 3.
  // StartEarning clears the previous flight, or the second total would be 5.
  for (const auto& [metres, coins] : {std::pair{47.0f, 2}, {48.0f, 3}, {15.9f, 0}}) {
    wallet.StartEarning();
    wallet.Add_MoneyFly(metres);
    EXPECT_EQ(wallet.GetPendingTotal(), coins) << metres;
  }
  // Seconds to the next tick, by the coins that a tick leaves waiting.
  for (const auto& [left, interval] : {std::pair{30, 0.05f}, {20, 0.05f}, {10, 0.15f}, {0, 0.25f}}) {
    wallet.StartEarning();
    // One coin more than should be left, because the first tick falls within this very call: 31
    // coins give 1 counted and 30 waiting.
    wallet.Add_MoneyFly(static_cast<float>(left + 1) * MoneyManagerBP::kMetresPerCoin);
    EXPECT_EQ(wallet.currentMoney, 1);
    EXPECT_EQ(wallet.pending(), left);
    EXPECT_NEAR(wallet.nextTickAt() - Time::Now(), interval, 1e-4f) << left;
  }

  wallet.StartEarning();
  wallet.Add_MoneyFly(5 * MoneyManagerBP::kMetresPerCoin);
  // No game time passes between these two calls, so the second one can only lengthen the queue.
  // The wait that follows is the longest interval, enough for a tick at any queue length tested
  // above.
  wallet.Add_MoneyFly(5 * MoneyManagerBP::kMetresPerCoin);
  EXPECT_EQ(wallet.currentMoney, 1) << "not before its time";
  shop.game.Wait(0.25f);
  wallet.Add_MoneyFly(5 * MoneyManagerBP::kMetresPerCoin);
  EXPECT_EQ(wallet.currentMoney, 2);
  EXPECT_EQ(wallet.moneyText->text(), "+2");
  EXPECT_EQ(wallet.Bucks, 0) << "the balance waits for the banking";
}

TEST(MoneyManagerBP, BanksTheCoinsStillQueuedAtTheCrashAndDoublesThemForAnAd) {
  Workshop shop;
  MoneyManagerBP& wallet = *shop.wallet;
  wallet.StartEarning();
  wallet.Add_MoneyFly(6 * MoneyManagerBP::kMetresPerCoin);
  // StopAdd shuts out further metres but keeps the queue, so the 60 coins' worth below adds
  // nothing and AddMoney can still bank 1 + 5 = 6.
  wallet.StopAdd();
  wallet.Add_MoneyFly(60 * MoneyManagerBP::kMetresPerCoin);
  EXPECT_EQ(wallet.GetPendingTotal(), 6) << "one ticked, five queued, nothing after the crash";
  wallet.AddMoney();
  EXPECT_EQ(wallet.Bucks, 6);
  EXPECT_EQ(wallet.last_cash, 6);
  EXPECT_EQ(wallet.moneyText->text(), "+0");
  EXPECT_EQ(wallet.GetPendingTotal(), 0);

  wallet.StartEarning();
  wallet.Add_MoneyFly(12 * MoneyManagerBP::kMetresPerCoin);
  wallet.StopEarning();
  const size_t before = shop.game.Events().size();
  // The reward pays for the flight just ended, 12 coins twice over, and last_cash holds the
  // doubled sum. The balance goes from 6 to 30.
  AdMobService::Instance->OnUserEarnedReward.Raise(reward::kDoubleFlightPay);
  EXPECT_EQ(wallet.Bucks, 6 + 24);
  EXPECT_EQ(wallet.last_cash, 24);
  EXPECT_THAT(EventsSince(shop, before),
              ElementsAre(AnalyticsEvent{"video_ads_success",
                                         R"({"ad_type":"reward", "placement":"x2money_after_flight_bp"})"}));
}

TEST(MoneyManagerBP, AnswersTheWorkshopsRewardIdsAndNoOthers) {
  Workshop shop;
  // The events are read straight after the raise, with no frame between, so a handler has to
  // report its reward before it returns.
  const auto earn = [&](int id) {
    const size_t before = shop.game.Events().size();
    AdMobService::Instance->OnUserEarnedReward.Raise(id);
    return EventsSince(shop, before);
  };
  const auto granted = [](const char* placement) {
    return AnalyticsEvent{"video_ads_success", fmt::format(R"({{"ad_type":"reward", "placement":"{}"}})", placement)};
  };

  EXPECT_THAT(earn(reward::kCoins), ElementsAre(granted("money_300")));
  EXPECT_EQ(shop.wallet->Bucks, 300);

  EXPECT_THAT(earn(reward::kSpin), ElementsAre(granted("roulette_spin_bp")));
  EXPECT_TRUE(shop.wheel->isSpinning());
  // A spin earned by an ad must not stamp the time, or it would use up the free spin's wait.
  EXPECT_FALSE(Preferences::Has("LastRouletteSpinTime"));

  shop.wallet->RewBanner->SetActive(true);
  // ElementsAre also checks the order: the three parts are reported first, the ad's success last.
  EXPECT_THAT(earn(reward::kBuildersPack),
              ElementsAre(AnalyticsEvent{"payment_succeed", R"({ "inapp_id":"qor_BetterPropeller"})"},
                          AnalyticsEvent{"payment_succeed", R"({ "inapp_id":"qor_BetterWing"})"},
                          AnalyticsEvent{"payment_succeed", R"({ "inapp_id":"qor_Block"})"},
                          granted("RewBanner_When_Player_is_Building_a_Plane")));
  for (const auto key : {parts::kPropeller2, parts::kKrilo2, parts::kCube}) EXPECT_EQ(shop.stock->GetItemCount(key), 1);
  EXPECT_FALSE(shop.wallet->RewBanner->activeSelf());

  for (const int id : {0, 2, 3, 7, 11, 17, 18}) EXPECT_TRUE(earn(id).empty()) << id;
  // With no wheel and no stock to receive them, these rewards must not be reported as granted
  // either.
  shop.wallet->rouletteController = nullptr;
  shop.wallet->inventoryManager = nullptr;
  for (const int id : {reward::kSpin, reward::kBuildersPack}) EXPECT_TRUE(earn(id).empty()) << "no target, " << id;
  EXPECT_EQ(shop.wallet->Bucks, 300);
}

TEST(MoneyManagerBP, TheFirstCallOfTheSceneAsksForNoBreakAndBoughtOffAdsForNone) {
  for (const bool adFree : {false, true}) {
    // The scripted delay of zero keeps the wait before a first ad from hiding the result, so the
    // first call's silence is down to the call itself.
    Workshop shop({.prepare = [&] { Preferences::SetInt("noads", adFree ? 1 : 0); },
                   .script = {{"remote.ads_first_show_delay_sec", "0"}}});
    shop.game.Wait(1);
    shop.wallet->hhh();
    EXPECT_EQ(Time::Scale(), 1) << adFree;
    shop.wallet->hhh();
    EXPECT_EQ(Time::Scale(), adFree ? 1 : 0) << "a break freezes the game; " << adFree;
    EXPECT_EQ(shop.wallet->noadsbutton->activeSelf(), !adFree);
  }
}

TEST(MoneyManagerBP, OffersThePackAfterTwoMinutesOnTheGroundOnce) {
  Workshop shop;
  MoneyManagerBP& wallet = *shop.wallet;
  shop.game.Wait(100);
  shop.flight->isFlying = true;
  shop.game.Wait(5);
  shop.flight->isFlying = false;
  // 100 + 119 seconds on the ground are well over two minutes, but 119 since landing are not. The
  // next 1.1 seconds bring the count to 120.1.
  shop.game.Wait(119);
  EXPECT_FALSE(wallet.RewBanner->activeSelf()) << "the flight started the count again";
  shop.game.Wait(1.1f);
  EXPECT_TRUE(wallet.RewBanner->activeSelf());
  EXPECT_TRUE(shop.game.Logged("Пора показать предложение с наградой!"));

  wallet.RewBanner->SetActive(false);
  // Hidden by hand, the banner would return within these 200 seconds if the offer repeated by
  // itself.
  shop.game.Wait(200);
  EXPECT_FALSE(wallet.RewBanner->activeSelf()) << "once";
  AdMobService::Instance->OnInterstitialClosed.Raise();
  shop.game.Wait(120.1f);
  EXPECT_TRUE(wallet.RewBanner->activeSelf()) << "an interstitial re-arms it";
}

TEST(MoneyManagerBP, StorePurchasesGrantAtOnceAndTheHatOnlyCharges) {
  const support::TemporaryFolder played, crashed;
  {
    Workshop shop({.prepare = [] { Preferences::SetInt("Bucks", 100); }, .data = played.path()});
    MoneyManagerBP& wallet = *shop.wallet;
    const size_t before = shop.game.Events().size();
    // Five calls, three events: skin 5 and the 25,000 coins go unreported, though skin5 is still
    // stored. GiveMonAnalitycs only reports, as the balance is still 100 further down.
    wallet.BuyNoAds();
    wallet.PurchaseIAPCurrentSkin(3);
    wallet.PurchaseIAPCurrentSkin(5);
    wallet.GiveMonAnalitycs(20'000);
    wallet.GiveMonAnalitycs(25'000);
    EXPECT_THAT(EventsSince(shop, before),
                ElementsAre(AnalyticsEvent{"payment_succeed", R"({ "inapp_id":"qor_noads"})"},
                            AnalyticsEvent{"payment_succeed", R"({ "inapp_id":"qor_skin3"})"},
                            AnalyticsEvent{"payment_succeed", R"({ "inapp_id":"qor_coin20k"})"}));
    EXPECT_FALSE(wallet.noadsbutton->activeSelf());
    std::filesystem::copy(played.path(), crashed.path());

    wallet.BuyHat("T1", 101);
    EXPECT_TRUE(wallet.NotEnoughMoney->activeSelf());
    // The 40 coins are affordable, yet nothing is taken for this id. T1 is charged, and a balance
    // equal to the price is enough.
    wallet.BuyHat("A1", 40);
    EXPECT_EQ(wallet.Bucks, 100);
    wallet.BuyHat("T1", 100);
    EXPECT_EQ(wallet.Bucks, 0);
  }
  const support::TestGame reopened([](Scene&) {}, {.data = crashed.path()});
  // The copy was made before the hats, so accessory7 was already stored by then and does not come
  // from BuyHat.
  for (const char* key : {"noads", "accessory7", "skin3", "skin5"}) EXPECT_EQ(Preferences::GetInt(key), 1) << key;
}

}  // namespace
}  // namespace tumble::plane_build
