/*
 * Checks the menus around the arena: which maps a level opens, how a game ends, the accessory shop
 * and the settings countdown. The first tests use a full ArenaSite, while the shop and the
 * settings get small scenes of their own. What has to outlast a scene goes through Preferences, so
 * the shop test restarts the game and looks its components up again.
 */
#include "wizard_arena/menus.h"

#include "platform/audio/audio_source.h"
#include "platform/storage/preferences.h"
#include "wizard_arena/arena_site.h"

namespace tumble::wizard_arena {
namespace {

using testing::ArenaSite;

TEST(BackSettings, TheMapsLevelIsStoredAtOnceAndOpensTheMapsItReaches) {
  struct Case {
    int level;
    bool one, two;
  };
  // Level 1 opens the first map and level 5 the second as well; level 0 opens neither.
  for (const Case& each : {Case{0, false, false}, Case{1, true, false}, Case{5, true, true}}) {
    SCOPED_TRACE(each.level);
    ArenaSite arena([&](ArenaSite& site, Scene&) { site.difficulty->Level = each.level; });
    // The fallback of -1 tells a missing entry from a stored level of 0.
    EXPECT_EQ(Preferences::GetInt("MaxLevel", -1), each.level);
    EXPECT_EQ(arena.menu->_mapOne->interactable(), each.one);
    EXPECT_EQ(arena.menu->_mapTwo->interactable(), each.two);
  }
}

TEST(BackSettings, AnArenaSceneStartsWithNoEnemyCountedWhateverTheLastLeft) {
  support::TestGame game([](Scene&) {});
  *GlobalEventManager::countEnemy = 15;
  // Added after the counter was set to 15, and with none of its references filled: the reset to
  // zero has to happen even then.
  Scene::Active().Add("Bootstrap").Add<Bootstrap>();
  game.Frames(1);
  game.TakeFaults();  // a bootstrap with nothing to start
  EXPECT_EQ(*GlobalEventManager::countEnemy, 0);
}

TEST(BackSettings, TheEndOfAGameResetsTheSpellsFreezesAndShowsTheMenu) {
  ArenaSite arena;
  // Stands for a spell upgraded during play; the reset has to bring back its default of 20.
  arena.catalogue[0]->Damage = 90;
  arena.menu->GameEndStartMenu();
  EXPECT_EQ(arena.catalogue[0]->Damage, 20);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(arena.endMenu->activeSelf());
  Time::SetScale(1);
}

// Holds the prices outside the scene, so that Build can lay out the same shop again when the game
// restarts. It has to outlive the game whose builder refers to it.
struct Shop {
  explicit Shop(std::vector<int> prices) : prices(std::move(prices)) {}

  /// The shop on a wizard, with a button and a place on the spine for each price.
  BuyAccs& Build(Scene& scene) {
    Object& wizard = scene.Add("Wizard");
    Object& spine = wizard.AddChild("Spine", {0, 1.2f, 0});
    auto& shop = scene.Add("Shop").Add<BuyAccs>();
    shop._spine = spine;
    for (size_t i = 0; i < prices.size(); ++i) {
      Object& button = scene.Add(fmt::format("Buy{}", i));
      button.Add<Button>();
      // The label sits below the button, where PriceText looks for it.
      button.AddChild("Price").Add<Label>();
      shop._buyButtons.emplace_back(*button.Get<Button>());
      // The places hang on the wizard and not on the spine, so a child of the spine can be taken
      // for a worn accessory.
      shop._accessories.push_back({.PrefabAccs = {fmt::format("Accessory{}", i), [](Object&) {}},
                                   .Price = prices[i],
                                   .SpinePosition = wizard.AddChild("Place", {0, 1.2f, -0.3f})});
    }
    return shop;
  }
  static std::string PriceText(int index) {
    return Scene::Active().FindNamed(fmt::format("Buy{}", index))->GetBelow<Label>()->text();
  }

  std::vector<int> prices;
};

TEST(BuyAccs, SpendsItsOwnWalletToTheLastCoinRefusesOneMoreAndWearsWhatWasBoughtAgainAfterARestart) {
  // The wallet starts with 10,000,000, so the first price empties it exactly and the second is one
  // coin too high.
  Shop stock({10'000'000, 10'000'001, 500});
  support::TestGame game([&](Scene& scene) { stock.Build(scene); });
  game.Frames(1);
  EXPECT_EQ(Shop::PriceText(0), "10000000$");
  // This pointer is good until the restart, after which the shop is a new object and is searched
  // for again.
  auto* shop = Scene::Active().Find<BuyAccs>().Get();
  shop->BuyAccessory(1);
  EXPECT_EQ(shop->_money, 10'000'000) << "refused";
  shop->BuyAccessory(0);
  EXPECT_EQ(shop->_money, 0);
  EXPECT_EQ(Shop::PriceText(0), "Куплен");
  EXPECT_EQ(Preferences::GetInt("AccessoryBought_0"), 1);
  EXPECT_EQ(Preferences::GetInt("CurrentAccessoryIndex"), 0);
  const auto worn = [] {
    const Ref<Object> spine = Scene::Active().FindNamed("Spine");
    // Gives an empty name when nothing is worn and also when two things are, so one comparison
    // checks both the accessory and that it is alone.
    return spine->children().size() == 1 ? spine->children().front()->name : std::string();
  };
  EXPECT_EQ(worn(), "Accessory0(Clone)");
  shop->BuyAccessory(0);
  EXPECT_EQ(shop->_money, 0) << "wearing it again costs nothing";
  // Gives the replaced copy a frame to go before the children are counted.
  game.Frames(1);
  EXPECT_EQ(worn(), "Accessory0(Clone)") << "one worn at a time";

  game.Restart();
  game.Frames(1);
  EXPECT_EQ(worn(), "Accessory0(Clone)");
  // The empty wallet is remembered too; a restart does not fill it up again.
  EXPECT_EQ(Scene::Active().Find<BuyAccs>()->_money, 0);
}

TEST(SettingsGame, CountsDownThreeTwoOneHidesTheControlsTextAndSwitchesTheMusicBothWays) {
  support::TestGame game([](Scene& scene) {
    auto& settings = scene.Add("Settings").Add<SettingsGame>();
    for (auto* digit : {&settings._one, &settings._two, &settings._three}) {
      *digit = scene.Add("Digit");
      (*digit)->SetActive(false);
    }
    settings._instructionText = scene.Add("Instructions");
    settings._allMusic = {scene.Add("Music").Add<AudioSource>(), scene.Add("Waves").Add<AudioSource>()};
    // One source plays and one is silent, so a switch that merely muted everything would fail
    // below.
    settings._allMusic[1]->muted = true;
  });
  auto& settings = *Scene::Active().Find<SettingsGame>();
  EXPECT_TRUE(settings._three->activeSelf());
  game.Wait(1.05f);
  EXPECT_FALSE(settings._three->activeSelf());
  EXPECT_TRUE(settings._two->activeSelf());
  // 3.05 s have passed, so all three digits are done while the instructions still show.
  game.Wait(2);
  EXPECT_FALSE(settings._one->activeSelf());
  EXPECT_TRUE(settings._instructionText->activeSelf());
  // 10.15 s after the start the instructions are gone as well.
  game.Wait(7.1f);
  EXPECT_FALSE(settings._instructionText->activeSelf());

  // Each call flips every source: playing and muted become muted and playing, and a second call
  // restores them.
  settings.OffMusic();
  EXPECT_TRUE(settings._allMusic[0]->muted);
  EXPECT_FALSE(settings._allMusic[1]->muted);
  settings.OffMusic();
  EXPECT_FALSE(settings._allMusic[0]->muted);
  EXPECT_TRUE(settings._allMusic[1]->muted);
}

}  // namespace
}  // namespace tumble::wizard_arena
