/*
 * Runs the services around the game, such as push messages, attribution, review requests, offers,
 * updates and pausing, against a scripted device. Tests set script answers or stored preferences,
 * move the clock by waiting or by sending the game to the background, and then read the screen,
 * the log or the recorded calls. The tests of reviews and offers share one helper that adds a
 * visit and playing time together, so the order and length of its calls decide what is due.
 */
#include "content/art/ui_theme.h"
#include "platform/sdk/outside.h"
#include "services/attribution.h"
#include "services/launch.h"
#include "services/pausing.h"
#include "services/qa/qa_log.h"
#include "services/remote_settings.h"
#include "support/park_game.h"

namespace tumble::services {
namespace {

constexpr const char* kReviewText = "Enjoying the game? Leave a review!";

struct Services : ::testing::Test {
  support::ParkGame game;

  // Makes one more visit: the time passes in the background, then the first scene loads again and
  // gets four seconds to bring up whatever is due. Successive calls add up, so 310 followed by 200
  // makes more than 510 seconds.
  void ReturnAfter(float seconds) {
    game.Boot();
    game.Background(seconds);
    game.LoadScene(0);
    game.Wait(4);
  }
};

// Builds its own game in each pass instead of using the fixture, because the push answer must be
// scripted before that game starts. Whether or not the token arrives, remote settings and
// messaging must both end up ready, so nothing waits for ever on a failed request.
TEST(ServicesStart, IsCleanOnAHealthyDeviceAndSaysWhatAFailedTokenRequestLacks) {
  for (const bool pushWorks : {true, false}) {
    support::ParkGame game;
    if (!pushWorks) game.script().Set("push.getToken", "fail");
    game.Wait(2);
    std::vector<std::string> said;
    for (const LogLine& line : game.history()) {
      if (line.level != LogLevel::Info) said.push_back(line.text);
    }
    if (pushWorks) {
      EXPECT_THAT(said, ::testing::IsEmpty());
      EXPECT_EQ(FirebaseManager::GetDeviceToken(), "local-push-token");
    } else {
      ASSERT_EQ(said.size(), 1);
      EXPECT_THAT(said[0], ::testing::StartsWith("[FirebaseManager] GetTokenAsync failed"));
    }
    EXPECT_TRUE(FirebaseManager::Instance->RemoteConfigReady() && FirebaseManager::Instance->MessagingReady());
  }
}

TEST_F(Services, APushOpensOnlyPlainWebAndStoreLinks) {
  game.Wait(1);
  const auto opens = [&](const std::string& link, bool withNotification = true) {
    sdk::PushMessage message{.data = {{"click_action", link}}};
    // Adds a notification with neither title nor body, which is why the log at the end shows the
    // Russian placeholders for both.
    if (withNotification) message.notification.emplace();
    const size_t before = game.script().Calls("device.openUrl").size();
    game.DeliverPush(message);
    return game.script().Calls("device.openUrl").size() > before;
  };
  // Paths, options, other schemes and shell characters must not reach the device's opener. The
  // eight refusals counted below include the empty link.
  for (const char* link : {"file:///etc/passwd", "/bin/sh", "--help", "", "https://a.example/$(reboot)",
                           "https://a.example/;rm -rf x", "http://a.example/`id`", "javascript:alert(1)"}) {
    EXPECT_FALSE(opens(link)) << link;
  }
  EXPECT_EQ(game.script().Calls("device.refusedUrl").size(), 8);
  // A good link in a message without a notification is not opened either.
  EXPECT_FALSE(opens("https://a.example/", false));
  // The scheme is matched whatever its case, and the usual query characters pass.
  EXPECT_TRUE(opens("HTTPS://a.example/news?id=1&x=%20"));
  EXPECT_TRUE(opens("market://details?id=x"));
  EXPECT_TRUE(game.Logged("Push received: Без заголовка - Без текста"));
}

TEST_F(Services, TheAttributionKeyIsNeverLoggedNorKeptInTheRecord) {
  game.script().Set("attribution.referrer", "utm_source=poster");
  game.script().Set("attribution.lookUp", "0.5");
  game.Boot();
  // The key is put in after the boot and before the wait in which attribution is initialised. The
  // record describes it by length and kind alone, 22 characters here, and the log is searched for
  // its first letters, so even a shortened key would be noticed.
  AppsFlyerAdAndIAPCallbacks::Instance()->appsFlyerDevKey = "Secret0123456789abcdef";
  game.Wait(2);
  const auto initialised = game.script().Calls("attribution.initialise");
  ASSERT_EQ(initialised.size(), 1);
  EXPECT_THAT(initialised[0].arguments, ::testing::ElementsAre("123456789", "a key of 22 letters and digits"));
  EXPECT_FALSE(game.Logged("Secret"));
}

TEST_F(Services, TheReviewWaitsForASecondVisitIsPostponedAndEndsOnAcceptance) {
  // Owning noads keeps the offer, which is also tied to visits and time, from getting in the way
  // of the review.
  Preferences::SetInt("noads", 1);
  ReturnAfter(310);
  EXPECT_FALSE(game.Shows(kReviewText)) << "two visits, but not yet seven minutes";
  // 310 + 200 = 510 seconds, past the 420 that are needed.
  ReturnAfter(200);
  EXPECT_TRUE(game.Shows(kReviewText));
  game.Tap("Close");
  // Closing postpones the question: 200 seconds later it is too early, and after 310 more it comes
  // back.
  ReturnAfter(200);
  EXPECT_FALSE(game.Shows(kReviewText));
  ReturnAfter(310);
  game.TapWhenThere("Review");
  EXPECT_TRUE(game.Shows("No store on this device"));
  EXPECT_FALSE(game.Shows(kReviewText));
  // Once accepted, it must stay away however much time goes by.
  ReturnAfter(5000);
  EXPECT_FALSE(game.Shows(kReviewText));
}

TEST_F(Services, APlayerFromACampaignIsAskedFirst) {
  game.script().Set("attribution.referrer", "utm_source=poster");
  game.script().Set("review.request.code", "0");
  game.script().Set("review.launch.code", "0");
  // A single long return is enough here: it is the second visit and more than seven minutes in.
  // Since both review calls succeed, the flow ends inside the game and no store link is opened.
  ReturnAfter(500);
  EXPECT_TRUE(game.Shows("Do you like the game?"));
  game.TapWhenThere("Yes");
  EXPECT_TRUE(game.Logged("Review flow завершён"));
  EXPECT_TRUE(game.script().Calls("device.openUrl").empty());
}

TEST_F(Services, TheOfferComesOnEveryThirdStartOnceFifteenMinutesHavePassed) {
  // Marks the review as done so that it cannot take the offer's place on the screen.
  Preferences::SetInt("ReviewCompletedOrAccepted", 1);
  std::string shown;
  // Counts from 2 because the first boot is start 1. Start 3 comes after about 400 seconds, too
  // early for the 900 required; start 6 comes after about 1000 and shows the offer. Start 9 would
  // be due as well, but noads is owned from start 7 on.
  for (int start = 2; start <= 9; ++start) {
    if (start == 7) Preferences::SetInt("noads", 1);
    ReturnAfter(200);
    if (game.CanTap("Get it")) shown += std::to_string(start);
  }
  EXPECT_EQ(shown, "6");
}

TEST_F(Services, TheDeviceDecidesLocaleFrameRateAndPermission) {
  game.script().Set("locales.available", "en-US,ru-RU,zh-CN");
  game.script().Set("device.memory", "2900");
  game.script().Set("permissions.level", "33");
  game.script().Set("permissions.answer", "2");
  game.script().Set("update.available", "1");
  // A bare language picks the available locale that begins with it, so zh gives zh-CN. Languages
  // without one, de and pt, fall back to en-US.
  for (const auto& [language, locale] : {std::pair{"zh", "zh-CN"}, {"de", "en-US"}, {"pt", "en-US"}}) {
    game.script().Set("device.language", language);
    game.Restart();
    game.Wait(1);
    EXPECT_EQ(sdk::Outside::Get().locales().Selected(), locale);
  }
  EXPECT_EQ(Application::FrameCap(), 30);
  EXPECT_TRUE(game.Logged("denied and don't ask again."));
  EXPECT_FALSE(game.script().Calls("update.start").empty());
}

TEST_F(Services, EachLongLivedServiceStaysOneAndASecondUpdateServiceLeavesItsObject) {
  game.script().Set("update.available", "1");
  game.Wait(1);
  // Loading the scene again builds its objects a second time, which is what tempts a service to
  // double.
  game.LoadScene(0);
  game.Wait(1);
  const auto named = [](std::string_view name) {
    std::vector<Object*> found;
    std::ranges::copy_if(Scene::Active().roots(), std::back_inserter(found),
                         [name](const Object* root) { return root->name == name; });
    return found;
  };
  EXPECT_EQ(named("Ads").size(), 1);
  EXPECT_EQ(named("RemoteConfiguration").size(), 1);
  // The second object stays in the scene, but without its service, so the update is checked for
  // once.
  ASSERT_EQ(named("AppUpdate").size(), 2);
  EXPECT_EQ(Scene::Active().FindAll<AppUpdateService>().size(), 1);
  EXPECT_EQ(game.script().Calls("update.check").size(), 1);
}

TEST_F(Services, TheConsoleDrivesAdsAndForgetsOnlyTheAge) {
  // A balance to watch: neither the age reset nor the rewarded ad shown from the console may
  // change it.
  Preferences::SetInt("Bucks", 12);
  game.TapWhenThere("QA");
  game.TapWhenThere("Reset age answer");
  game.TapWhenThere("Rewarded");
  game.TapWhenThere("Collect");
  game.Wait(1.1f);
  EXPECT_EQ(Preferences::GetInt("Bucks"), 12);
  EXPECT_TRUE(game.Shows(
      "Consent CanRequestAds: True\nInterstitial ready: False\nRewarded ready: True\nAge group: (not selected)"));
  const QALog& log = game.The<QALog>();
  // The dot leaves the last digit of the seconds open, as the exact moment of the reward is not
  // fixed.
  EXPECT_THAT(log.logText->text(), ::testing::ContainsRegex(R"(12:00:0. \[LOG\] User earned reward)"));
  // More lines than the console keeps, so the oldest must give way to the marker.
  for (int line = 0; line < 500; ++line) Log::Warning("line");
  game.Wait(1.1f);
  EXPECT_TRUE(log.logText->text().starts_with("[trimmed]\n"));
}

TEST_F(Services, TheAdTimerGivesTheGameBack) {
  game.Boot();
  {
    // Lives until the closing brace, so the timer has its image and text before authoring ends and
    // time runs on.
    const Authoring authoring;
    Rect& screen = art::ui::AddScreen(Scene::Active(), "Timer");
    auto& timer = screen.object().Add<AdTimerController>();
    timer.backgroundImage = art::ui::AddBlocker(screen, "Dim");
    timer.countdownText = art::ui::AddHeadline(screen, "", {});
  }
  // The count is under way at 60.6 seconds and over by 62.9, so it must not depend on the game
  // time it has stopped.
  game.Wait(60.6f);
  EXPECT_TRUE(game.Shows("2") && !game.IsRunning());
  game.Wait(2.3f);
  EXPECT_TRUE(game.IsRunning());
}

TEST_F(Services, ThePageHandlersPauseUntilResumed) {
  game.Boot();
  Rect& screen = art::ui::AddScreen(Scene::Active(), "Page", 900);
  // The manager sits on the parent of the panel it is given, so hiding the panel does not switch
  // off the manager too.
  auto& state = screen.object().parent()->Add<GameStateManager>();
  state.pausePanel = screen.object();
  state.resumeButton = art::ui::AddButton(screen, "Resume", {.size = art::ui::kButtonSize});
  game.Frames();
  EXPECT_EQ(Time::Scale(), 0);
  game.Tap("Resume");
  EXPECT_TRUE(game.IsRunning());
  state.OnVisibilityStateChanged("hidden");
  // Coming back into view does not resume by itself; the game stays paused.
  state.OnVisibilityStateChanged("visible");
  EXPECT_EQ(Time::Scale(), 0);

  state.object().Add<VK>();
  game.Background(1);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace tumble::services
