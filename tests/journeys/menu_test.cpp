/*
 * Plays the main menu through a simulated game and checks what the player would see and keep. Each
 * test builds its own ParkGame, lets simulated seconds pass, taps controls by name, and then reads
 * preferences, analytics events or the calls made to scripted services. Service answers are
 * scripted before the first wait, so that they are in place while the menu starts up. Restart
 * begins the game again on the same stored preferences, which is how lasting effects are told from
 * passing ones.
 */
#include "content/kits/wallet_kit.h"
#include "platform/graphics/quality.h"
#include "platform/sdk/ads.h"
#include "shell/menu/scene_loader.h"
#include "support/autoplay/autoplayer.h"
#include "support/monkey.h"
#include "support/park_game.h"

namespace tumble {
namespace {

using support::AnalyticsEvent;
using support::ParkGame;
using ::testing::ElementsAre;

// Reads the tiles in their order on screen, as children of "Tiles". The count must not exceed the
// number of tiles there.
std::vector<std::string> FirstTiles(size_t count) {
  std::vector<std::string> names;
  for (const Object* tile : Scene::Active().FindNamed("Tiles")->children().first(count)) names.push_back(tile->name);
  return names;
}

TEST(Menu, ANewPlayerAnswersOnceWatchesAnAdAndKeepsTheCoins) {
  ParkGame game;
  // Without a stored age group the menu asks for one, and the question keeps "+300" out of reach
  // until it is answered.
  Preferences::Delete("age_group");
  game.Wait(1);
  EXPECT_FALSE(game.CanTap("+300"));
  game.TapWhenThere("16-17");

  game.TapWhenThere("+300");
  EXPECT_TRUE(game.Shows("Placeholder: no advertisement on this device"));
  EXPECT_EQ(Audio::Volume(), 0);
  game.TapWhenThere("Skip");
  // An ad that is skipped pays no coins and reports no success.
  EXPECT_EQ(Preferences::GetInt("Bucks"), 0);
  EXPECT_THAT(game.Events(), ElementsAre());

  game.TapWhenThere("+300");
  // The ad stops game time: 20 seconds of waiting must leave Time::Now() where it was.
  const float pausedAt = Time::Now();
  game.Wait(20);
  EXPECT_EQ(Time::Now(), pausedAt);
  game.TapWhenThere("Collect");
  EXPECT_TRUE(game.IsRunning());
  EXPECT_THAT(game.Events(),
              ElementsAre(AnalyticsEvent{"video_ads_success", R"({"ad_type":"reward", "placement":"money_300"})"}));

  // The coins and the answer come back from the store, so the age question does not return.
  game.Restart();
  EXPECT_TRUE(game.Shows("300"));
  EXPECT_FALSE(game.Shows("How old are you?"));
  EXPECT_EQ(Preferences::GetString("age_group"), "age_16_17");
}

TEST(Menu, ATileLoadsItsSceneBehindTheLoadingScreenAndTheServicesSurviveTheReturn) {
  ParkGame game(ParkGame::With(1, {"Plane", [](Scene& scene) { kits::AddWallet(scene); }}));
  game.Wait(1);
  game.Tap("Plane Workshop");
  // Checked before any wait, because the loading screen must cover the menu from the tap itself.
  EXPECT_TRUE(game.Shows("Loading"));
  EXPECT_FALSE(game.CanTap("Shop"));
  game.Wait(0.2f);
  EXPECT_EQ(Scene::Active().name(), "Plane");
  EXPECT_THAT(game.Events(), ElementsAre(AnalyticsEvent{"game_mode", R"({ "mode_name":"Plane"})"}));

  game.The<shell::MoneyManager>().OpenMenu();
  game.Wait(1);
  EXPECT_EQ(Scene::Active().name(), "Menu");
  // The menu has been loaded twice by now; services started again on the return would count 2.
  EXPECT_EQ(game.script().Calls("ads.initialise").size(), 1);
  EXPECT_EQ(game.script().Calls("update.check").size(), 1);
}

TEST(Menu, FOneLeadsBackToTheMenuFromEveryScene) {
  ParkGame game;
  game.Wait(0.5f);
  // Starts at 1 because index 0 is the menu itself.
  for (int index = 1; index < std::ssize(scenes::ParkScenes()); ++index) {
    // As a tile does.
    game.The<shell::SceneLoader>().OnLoadScene(index);
    game.Wait(1);
    const std::string name = Scene::Active().name();
    ASSERT_NE(name, "Menu");
    game.Press(Key::F1);
    game.Wait(0.5f);
    EXPECT_EQ(Scene::Active().name(), "Menu") << "from " << name;
    // The menu's banner stands at the bottom, clear of the gear, whatever the scene left had.
    EXPECT_EQ(game.script().Calls("ads.createView").back().arguments.back(),
              std::to_string(static_cast<int>(sdk::AdPosition::Bottom)))
        << "from " << name;
  }
}

TEST(Menu, TilesTakeTheRemoteOrder) {
  // Names in the remote order are trimmed and come first, unknown or empty ones are passed over,
  // and the remaining tiles follow in their default order. So " Rope , Plane" gives Rope, Plane,
  // then DUVUdodivi and Slap.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {" Rope , Plane", {"Rope", "Plane", "DUVUdodivi", "Slap"}},
      {"nonsense,,{},Lobby", {"Lobby", "Plane", "DUVUdodivi", "Slap"}},
      {"", {"Plane", "DUVUdodivi", "Slap", "Hell"}},
      {std::string(100'000, ',') + "Hell", {"Hell", "Plane", "DUVUdodivi", "Slap"}},
  };
  for (const auto& [order, tiles] : cases) {
    ParkGame game;
    game.script().Set("remote.main_menu_mode_order", order);
    game.Wait(0.5f);
    EXPECT_EQ(FirstTiles(4), tiles);
  }
}

TEST(Menu, EveryTileCanBeTappedInAWindowOfAnyShape) {
  // From wide (1680 x 720) through square to upright (720 x 1280).
  for (const IVec2 size : {IVec2{1280, 720}, {1024, 768}, {1680, 720}, {1024, 1024}, {720, 1280}}) {
    ParkGame game({.size = size});
    game.Wait(0.5f);
    std::vector<std::string> tiles;
    for (const Object* tile : Scene::Active().FindNamed("Tiles")->children()) {
      if (game.CanTap(tile->name)) tiles.push_back(tile->name);
    }
    EXPECT_EQ(tiles.size(), 13u) << size.x << " x " << size.y;
    game.Tap("Lobby");
    EXPECT_TRUE(game.WaitUntil([] { return Scene::Active().name() == "Lobby"; }, 5)) << size.x << " x " << size.y;
  }
}

TEST(Menu, TheOrderFallsBackAfterTenSeconds) {
  ParkGame game;
  game.script().Set("remote.main_menu_mode_order", "Rope");
  game.script().Set("remote.fetch", "15");
  game.Wait(9.9f);
  EXPECT_FALSE(game.Logged("Set mode"));
  game.Wait(0.2f);
  EXPECT_TRUE(game.Logged("Set mode 'Plane' to sibling index 0"));
  // By now 20.1 seconds have passed. Plane still leads, so an order once settled by the fallback
  // is not changed by a later "Rope".
  game.Wait(10);
  EXPECT_THAT(FirstTiles(1), ElementsAre("Plane"));
}

// The parameter names the service call that misbehaves; the test supplies the ways in which it
// does.
class WithAServiceInTrouble : public ::testing::TestWithParam<const char*> {};

TEST_P(WithAServiceInTrouble, TheMenuIsUsableAndNeverLeftFrozenOrMuted) {
  // Four behaviours for each of the 13 parameters, and a fresh game for each pair.
  for (const char* behaviour : {"fail", "cancel", "silent", "7"}) {
    SCOPED_TRACE(behaviour);
    ParkGame game;
    game.script().Set("remote.ads_first_show_delay_sec", "0");
    game.script().Set(GetParam(), behaviour);
    EXPECT_TRUE(support::Autoplay(game, 20).finished);

    // Gives an ad 16 seconds to come and go, tapping whichever closing button is up. The CanTap
    // guard matters because a failed service may show nothing.
    const auto sitThroughAnyAd = [&] {
      for (int second = 0; second < 16; ++second) {
        game.Wait(1);
        for (const char* end : {"Collect", "Close", "Cancel"}) {
          if (game.CanTap(end)) game.Tap(end);
        }
      }
      EXPECT_TRUE(game.IsRunning());
    };
    game.Tap("+300");
    sitThroughAnyAd();
    game.The<shell::MoneyManager>().ShowInterstitial();
    sitThroughAnyAd();
    game.Tap("BootsOffer");
    sitThroughAnyAd();
    EXPECT_TRUE(game.CanTap("Shop"));
  }
}

INSTANTIATE_TEST_SUITE_P(Each, WithAServiceInTrouble,
                         ::testing::Values("*", "ads.initialise", "ads.load", "ads.show", "ads.loadView",
                                           "consent.update", "remote.dependencies", "remote.fetch", "push.getToken",
                                           "attribution.lookUp", "update.check", "locales.initialise",
                                           "store.purchase"));

TEST(Menu, TheStoreGrantsOnlyOnBuy) {
  ParkGame game;
  game.TapWhenThere("BootsOffer");
  game.TapWhenThere("Cancel");
  EXPECT_EQ(Preferences::GetInt("j"), 0);
  game.TapWhenThere("BootsOffer");
  game.TapWhenThere("Buy");
  EXPECT_THAT(game.Events(), ElementsAre(AnalyticsEvent{"payment_succeed", R"({ "inapp_id":"qor_jump"})"}));
  game.Restart();
  // The sum is 2 when both keys hold 1, so one purchase grants both, and the grant outlasts the
  // restart.
  EXPECT_EQ(Preferences::GetInt("j") + Preferences::GetInt("accessory12"), 2);
  EXPECT_FALSE(game.CanTap("BootsOffer"));
}

TEST(Menu, TheSettingsDrawerSlidesInAndItsSelectorsWrapRound) {
  for (const IVec2 size : {IVec2(1024, 768), IVec2(3840, 2160)}) {
    ParkGame game({.size = size});
    EXPECT_FALSE(game.CanTap("VolumeUp"));
    game.TapWhenThere("Settings");
    game.Tap("VolumeUp");
    // One step up from the top volume comes round to 0%; quality likewise comes round to its
    // lowest level.
    EXPECT_TRUE(game.Shows("0%"));
    game.Tap("QualityUp");
    EXPECT_EQ(Quality::Level(), Quality::kLow);
    game.TapWhenThere("Close");
    EXPECT_FALSE(game.CanTap("VolumeUp"));
  }
}

// A seed a test, so that the three spread over the cores.
class MenuMonkey : public testing::TestWithParam<uint64_t> {};

TEST_P(MenuMonkey, SurvivesAMonkey) {
  // One seed drives both the game and the monkey, so the parameter of a failed run is enough to
  // repeat it.
  const uint64_t seed = GetParam();
  ParkGame game({.seed = seed});
  support::Monkey(game, 120, seed);
  EXPECT_TRUE(support::FindTheWayToTheMenu(game, seed));
  EXPECT_TRUE(support::ParkGame::IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuMonkey, testing::Values(1, 2, 3));

}  // namespace
}  // namespace tumble
