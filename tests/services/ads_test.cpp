/*
 * Drives the ad service through a simulated game: a test scripts what the outside world answers,
 * lets game time pass, taps what a player would tap, and then checks the wallet, the time scale,
 * the events or the recorded calls. Scripted answers are set before the wait in which the service
 * meets them. Recorded calls add up across restarts, so a count at the end covers several starts.
 */
#include <climits>
#include <thread>

#include "services/ads/ad_service.h"
#include "services/main_thread.h"
#include "services/remote_settings.h"
#include "shell/wallet/money_manager.h"
#include "support/park_game.h"

namespace tumble::services {
namespace {

using ::testing::ElementsAre;

struct Ads : ::testing::Test {
  support::ParkGame game;

  static AdMobService& ads() { return *AdMobService::Instance; }
  // The zero delay must be in place before the first wait, or the interstitial would still be held
  // back. The ASSERT leaves only this helper when it fails, not the test that called it.
  void StartBreak() {
    game.script().Set("remote.ads_first_show_delay_sec", "0");
    game.Wait(1);
    game.The<shell::MoneyManager>().ShowInterstitial();
    ASSERT_EQ(Time::Scale(), 0);
  }
};

TEST_F(Ads, InterstitialsWaitAMinuteAndThenTheCooldown) {
  game.Wait(59);
  EXPECT_FALSE(ads().CanShowInterstitial());
  // 59 + 2 = 61 seconds, just past the default minute.
  game.Wait(2);
  ads().ShowInterstitial();
  game.TapWhenThere("Close");
  EXPECT_EQ(game.Events().at(0).body, R"({"ad_type":"interstitial", "placement":"ad_inter"})");
  // Time in the background counts towards the cooldown: 44 seconds are too few, 46 are enough.
  game.Background(44);
  EXPECT_FALSE(ads().CanShowInterstitial());
  game.Background(2);
  EXPECT_TRUE(ads().CanShowInterstitial());
}

TEST_F(Ads, HostileRemoteValuesDoNoHarm) {
  // 4294967296 is 2^32, which cut down to 32 bits would become 0 and let ads in at once. It has to
  // end at INT_MAX instead, while negative and unreadable values fall back to 60.
  const std::pair<const char*, int> cases[] = {
      {"", 60}, {"-1", 60}, {"0", 0}, {"4294967296", INT_MAX}, {"-4294967296", 60}, {"NaN", 60}, {"1e99999", 60}};
  for (const auto& [remote, seconds] : cases) {
    game.script().Set("remote.ads_first_show_delay_sec", remote);
    game.Restart();
    game.Wait(1);
    EXPECT_EQ(FirebaseManager::Instance->AdsFirstShowDelaySec(), seconds) << remote;
    EXPECT_EQ(ads().CanShowInterstitial(), seconds == 0) << remote;
  }
}

TEST_F(Ads, FailedLoadsAreRetriedEverMoreSlowly) {
  game.script().Set("ads.load", "fail");
  const auto loads = [&] { return game.script().Calls("ads.load").size(); };
  game.WaitUntil([&] { return loads() > 0; }, 1);
  std::vector<int> delays;
  while (delays.size() < 7) {
    const float since = Time::Now();
    // The count is captured before the wait begins, so only a new load ends it. The limit of 100
    // leaves room for the longest delay, 64; the seventh delay shows that the doubling stops
    // there.
    game.WaitUntil([&, before = loads()] { return loads() > before; }, 100);
    delays.push_back(RoundToInt(Time::Now() - since));
  }
  EXPECT_THAT(delays, ElementsAre(2, 4, 8, 16, 32, 64, 64));
}

TEST_F(Ads, ADoubledTapPaysOnceAndOnlyWhenTheGameIsInFrontAgain) {
  game.Wait(1);
  auto& wallet = game.The<shell::MoneyManager>();
  wallet.ShowReward(1);
  wallet.ShowReward(1);
  game.Wait(4);
  EXPECT_EQ(wallet.Bucks, 0);
  game.TapWhenThere("Collect");
  // Leaves time for a second payment to turn up: two would make 600.
  game.Wait(5);
  EXPECT_EQ(wallet.Bucks, 300);
  EXPECT_TRUE(game.IsRunning());
}

TEST_F(Ads, TheBreakCountsDownShowsTheAdAndGivesTheGameBack) {
  StartBreak();
  for (const char* digit : {"3", "2", "1"}) {
    // Looks at 0.3, 0.85 and 1.4 seconds, once within each digit's turn. The countdown has to
    // advance although the time scale is 0.
    game.Wait(0.3f);
    EXPECT_TRUE(game.Shows(digit));
    game.Wait(0.25f);
  }
  game.TapWhenThere("Close");
  game.Wait(0.9f);
  EXPECT_FALSE(game.IsRunning());
  game.Wait(0.2f);
  EXPECT_TRUE(game.IsRunning());
  EXPECT_FALSE(game.Shows("Short break"));
}

TEST_F(Ads, AnInterstitialThatNoBreakAskedForLeavesTimeAndSoundAlone) {
  game.script().Set("remote.ads_first_show_delay_sec", "0");
  game.Wait(1);
  ads().ShowInterstitial();
  // Set while the ad is up, so a closing step that restored the sound of a break nobody began
  // would overwrite it.
  Audio::SetVolume(0.5f);
  game.TapWhenThere("Close");
  game.Wait(2);
  EXPECT_EQ(Audio::Volume(), 0.5f);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Ads, AnAdThatFailsToShowEndsTheBreakWithoutCooldownOrEvent) {
  game.script().Set("ads.show", "fail");
  StartBreak();
  // The countdown has run out by now and the failed ad must already have let go of the game.
  game.Wait(1.9f);
  EXPECT_TRUE(game.IsRunning());
  EXPECT_TRUE(ads().CanShowInterstitial());
  EXPECT_THAT(game.Events(), ElementsAre());
}

TEST_F(Ads, LeavingTheSceneDuringABreakThawsTheGame) {
  StartBreak();
  game.Press(Key::F1);
  EXPECT_TRUE(game.IsRunning());
}

TEST_F(Ads, ConsentTimesOutUnderItsFormAndIsRemembered) {
  game.script().Set("consent.required", "1");
  game.Wait(4.5f);
  EXPECT_FALSE(ads().CanShowRewarded());
  // 5.5 seconds in all, past the timeout. The form is still open, and an answer given this late
  // must be kept for the next start.
  game.Wait(1);
  EXPECT_TRUE(game.Logged("Consent error: timeout"));
  EXPECT_TRUE(ads().CanShowRewarded());
  game.Tap("Accept");
  game.Restart();
  game.Wait(1);
  EXPECT_FALSE(game.CanTap("Accept"));
  EXPECT_EQ(game.script().Calls("consent.update").size(), 1);
}

TEST_F(Ads, RevenueIsReportedOnlyForInstallsThatACampaignBrought) {
  game.script().Set("ads.paid", "1500000");
  game.script().Set("ads.loadView", "0.2");
  for (const char* referrer : {"", "a=1&utm_source=google-play&b=2", "utm_source=poster"}) {
    game.script().Set("attribution.referrer", referrer);
    game.Restart();
    game.Wait(1);
  }
  // One start for three installs: neither an empty referrer nor google-play counts as a campaign.
  // The paid 1500000 is in millionths, hence 1.5 in the report.
  EXPECT_EQ(game.script().Calls("attribution.start").size(), 1);
  const auto reports = game.script().Calls("attribution.revenue");
  ASSERT_EQ(reports.size(), 1);
  EXPECT_THAT(reports[0].arguments,
              ElementsAre("local", "admob", "USD", "1.5", "ad_type=banner", "ad_unit=local-banner"));
}

TEST_F(Ads, WorkPostedFromAnotherThreadRunsLaterOnTheMainOne) {
  game.Boot();
  std::thread::id ranOn;
  // The join makes sure the work is posted before the check below, where a default id means that
  // it has not run yet.
  std::thread([&] { UThread::Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
  EXPECT_EQ(ranOn, std::thread::id());
  game.Frames();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace tumble::services
