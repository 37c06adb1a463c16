/*
 * Plays the glass bridge in its real scene, where each row has a real tile that holds and a fake
 * one that breaks, and checks what the player, the bots, the hint and the finish do to the rows.
 * The fixture sets the purse, enters the scene and switches the bots off; cases about bots switch
 * them on again. Its helpers look up the live objects at each call. Broken and Only describe the
 * whole bridge as one flag per row, so a comparison also catches a tile broken by mistake.
 */
#include <map>

#include "course/glass_bridge.h"

#include "content/scenes/glass_walk.h"
#include "course/bots/bot_controller.h"
#include "course/player/player_check.h"
#include "course/trigger_props.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_markers.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/character_motor.h"
#include "platform/physics/collider.h"
#include "support/plaza_game.h"

namespace tumble::course {
namespace {

/// The glass bridge of Glass Walk, with the player on the plaza.
struct GlassBridge : ::testing::Test {
  support::ParkGame game;

  GlassBridge() {
    // Set before the bridge is entered. The sums in the cases about coins start from this 1000.
    Preferences::SetInt("Bucks", 1000);
    game.TapWhenThere("Bridge");
    game.Wait(0.5f);
    // Out of the way, unless a case calls them.
    Bots().SetActive(false);
  }

  // The constructor deactivates this object, so a search among active objects alone would not find
  // it again.
  static Object& Bots() { return *Scene::Active().FindNamed("Roamers", Search::IncludeInactive); }

  static PlayerCheck& player() { return support::ParkGame::The<PlayerCheck>(); }
  static shell::MoneyManager& wallet() { return support::ParkGame::The<shell::MoneyManager>(); }
  static Plat& Row(int index) { return *player().Plitki_Mas().at(index); }
  // The slot must be filled. A row that has forgotten its fake tile has an empty one, so such a
  // row has to be examined through plits instead.
  static Platform& Tile(int row, bool real) {
    const Plat& plat = Row(row);
    return *plat.plits[real ? plat.index_right : plat.FakeSlot()]->Get<Platform>();
  }
  static Vec3 Top(const Platform& tile) { return tile.transform().position(); }
  Vec3 Feet() { return player().kcm->position(); }

  /// Where the bots' mesh lies.
  static void PutOn(BotConntrollerMovingToPoints& bot, const Platform& tile) {
    bot.transform().SetPosition(Top(tile) + kDown * 0.05f);
  }
  // Drops the player the last 5 cm and gives the contact 0.3 s to take effect.
  void StandOn(const Platform& tile) {
    game.PlacePlayer(Top(tile) + kUp * 0.05f);
    game.Wait(0.3f);
  }
  std::vector<bool> Broken() const {
    std::vector<bool> broken;
    for (const auto& row : player().Plitki_Mas()) {
      // An empty slot is reported as not broken, since there is no tile left to ask.
      const auto fake = row->plits[row->FakeSlot()];
      broken.push_back(fake && fake->Get<Platform>()->IsBroken());
    }
    return broken;
  }
  // The expected counterpart of Broken: the listed rows are true, the rest false, and an empty
  // list means unbroken glass. Row numbers have to lie on the bridge.
  static std::vector<bool> Only(std::initializer_list<int> rows) {
    std::vector<bool> broken(scenes::kRealGlass.size());
    for (const int row : rows) broken[row] = true;
    return broken;
  }
};

TEST_F(GlassBridge, NumbersItsRowsAndKnowsTheirRealTiles) {
  ASSERT_EQ(player().Plitki_Mas().size(), scenes::kRealGlass.size());
  for (int index = 0; index < std::ssize(scenes::kRealGlass); ++index) {
    EXPECT_EQ(Row(index).Index_In_Mas, index);
    EXPECT_EQ(Row(index).index_right, scenes::kRealGlass[index]) << "row " << index;
    EXPECT_TRUE(Tile(index, true).real);
    EXPECT_FALSE(Tile(index, false).real);
  }
}

TEST_F(GlassBridge, ARealTileHoldsAndPulsesAndAFakeOneDropsThePlayer) {
  Platform& real = Tile(0, true);
  StandOn(real);
  EXPECT_NEAR(Feet().y, Top(real).y, 0.05f);
  EXPECT_EQ(player().PlatGM, Ref<Object>(real.object()));
  EXPECT_TRUE(Row(0).IsMemory);
  ASSERT_TRUE(real.isScaling);
  // With the 0.3 s of StandOn this makes 1.1 s, well past the growth.
  game.Wait(0.8f);
  // The pulse grows to its full size in 0.6 s and is gone after it.
  EXPECT_FALSE(real.isScaling);
  EXPECT_FALSE(real.objectToScale->IsActive());
  EXPECT_EQ(real.objectToScale->transform().localScale(), real.minsize);

  Platform& fake = Tile(1, false);
  StandOn(fake);
  EXPECT_TRUE(fake.IsBroken());
  EXPECT_FALSE(fake.Renderer->enabled());
  EXPECT_TRUE(fake.navObstacle->enabled());
  EXPECT_TRUE(game.WaitUntil([&] { return Feet().y < Top(fake).y - 5; }, 2));
  // The fake tile has not replaced the real one as the last place stood on, which is where a
  // return leads.
  EXPECT_EQ(player().PlatGM, Ref<Object>(real.object()));
}

TEST_F(GlassBridge, ARowRemembersATouchForTenSecondsFromTheFirst) {
  StandOn(Tile(0, true));
  game.Wait(6);
  // Away from the glass, so that the next StandOn is a new touch and not the old one continued.
  game.PlacePlayer({-6, 50.1f, 0});
  game.Wait(0.5f);
  StandOn(Tile(0, true));
  EXPECT_TRUE(Row(0).IsMemory);
  // 7.1 s have gone since the first touch and 4 more make 11.1, past the ten. Since the second
  // touch it is only 4.3 s, so a timer restarted by it would still be running.
  game.Wait(4);
  EXPECT_FALSE(Row(0).IsMemory);
}

TEST_F(GlassBridge, AFallOffersTheWayBackToTheStartOrOntoTheLastRealTile) {
  StandOn(Tile(3, true));
  StandOn(Tile(4, false));
  ASSERT_TRUE(game.WaitUntil([&] { return player().ui->IsActive(); }, 4));
  EXPECT_EQ(player().ui, player().UiReturn);
  EXPECT_GT(Feet().y, 29.5f);  // The lake's bed is harmless.

  // Granting the reward directly takes the place of watching the ad.
  wallet().GiveReward(shell::reward::kBackOntoTheGlass);
  EXPECT_FALSE(player().ui->IsActive());
  game.Wait(0.5f);
  EXPECT_LT(Distance(Feet(), Top(Tile(3, true))), 0.1f);
  EXPECT_TRUE(game.Logged("video_ads_success {\"ad_type\":\"reward\", \"placement\":\"Glass_Bridge_MoveToPlitka\"}"));
}

TEST_F(GlassBridge, AReturnBeforeAnyRealTileGoesToTheBridgeHead) {
  StandOn(Tile(0, false));
  game.Wait(1.5f);
  player().MoveToActualPlitka();
  game.Wait(0.3f);
  // Startpoint, the bridge's head, and StartPoint, used in the finish case, are two members whose
  // names differ in the case of one letter.
  EXPECT_LT(Distance(Feet(), player().Startpoint->transform().position()), 0.1f);
}

TEST_F(GlassBridge, TheHintBreaksTheNextThreeFakeTiles) {
  player().DestroyNewForPlitas();
  // With no real tile touched yet, counting starts at row 0.
  EXPECT_EQ(Broken(), Only({0, 1, 2}));
  EXPECT_TRUE(Row(2).IsMemory);
  game.Wait(11);
  EXPECT_TRUE(Row(2).IsMemory);  // Broken ahead, it is remembered for good.

  StandOn(Tile(4, true));
  player().DestroyNewForPlitas();
  // From row 4 the hint goes on with 5, 6 and 7; the rows broken earlier stay broken.
  EXPECT_EQ(Broken(), Only({0, 1, 2, 5, 6, 7}));

  const int last = static_cast<int>(scenes::kRealGlass.size()) - 1;
  StandOn(Tile(last, true));
  player().DestroyNewForPlitas();
  // The numbers just outside either end have to be ignored, as does a hint given on the last row.
  player().DelActual(-1);
  player().DelActual(last + 1);
  EXPECT_EQ(Broken(), Only({0, 1, 2, 5, 6, 7}));

  // Stepping back onto the bridge's head counts as not yet on the bridge.
  StandOn(*player().StartPlatform->Get<Platform>());
  EXPECT_EQ(player().PlatGM, player().StartPlatform);
}

TEST_F(GlassBridge, TheHintButtonCostsThreeHundredCoins) {
  // Leaves 299, one coin short of the price; the single coin added later makes it exactly 300,
  // which has to be enough.
  wallet().RemoveCurrency(701);
  game.Tap("Hint");
  EXPECT_EQ(Broken(), Only({}));
  EXPECT_TRUE(wallet().NotEnoughMoney->IsActive());

  game.Tap("Close");
  wallet().AddCurrency(1);
  game.Tap("Hint");
  EXPECT_EQ(Broken(), Only({0, 1, 2}));
  EXPECT_EQ(wallet().Bucks, 0);
}

TEST_F(GlassBridge, AGlassBotDropsThroughAFakeTileAndComesBackAtTheHead) {
  Bots().SetActive(true);
  game.Wait(1);
  BotConntrollerMovingToPoints& bot = support::ParkGame::The<BotConntrollerMovingToPoints>();
  ASSERT_TRUE(bot.isCalmarGame);
  Platform& fake = Tile(2, false);
  // The mesh has to be there before the break, or its absence afterwards would prove nothing.
  ASSERT_TRUE(Navigation::NearestPoint(Top(fake), 0.3f));
  PutOn(bot, fake);
  ASSERT_TRUE(game.WaitUntil([&] { return fake.IsBroken(); }, 1));
  EXPECT_TRUE(bot.IsKilled && bot.isFalling);
  game.Wait(0.2f);
  // The hole is cut out of the bots' mesh, so that the others go round it.
  EXPECT_FALSE(Navigation::NearestPoint(Top(fake), 0.3f));
  // The row keeps its reference when a glass bot breaks the tile, unlike the first rows after an
  // ordinary bot.
  EXPECT_EQ(Row(2).plits[Row(2).FakeSlot()], Ref<Object>(fake.object()));

  ASSERT_TRUE(game.WaitUntil([&] { return !bot.IsKilled; }, 5.5f));
  EXPECT_LT(Distance(bot.transform().position(), bot.StartPos->transform().position()), 1.5f);
}

TEST_F(GlassBridge, BotsFindTheRealTilesByBreakingTheFakeOnes) {
  Bots().SetActive(true);
  int drops = 0;
  std::map<const BotConntrollerMovingToPoints*, bool> falling;
  for (int tenth = 0; tenth < 900; ++tenth) {
    game.Wait(0.1f);
    for (const auto& bot : Scene::Active().FindAll<BotConntrollerMovingToPoints>()) {
      // A bot seen for the first time gets false from the map, so a fall already under way then is
      // counted once.
      bool& wasFalling = falling[bot.Get()];
      drops += bot->isFalling && !wasFalling;
      wasFalling = bot->isFalling;
    }
  }
  const auto broken = std::ranges::count(Broken(), true);
  EXPECT_GE(broken, 4);
  EXPECT_EQ(drops, broken);  // Each fake tile lets one bot through, and the others then go round its hole.
}

TEST_F(GlassBridge, AnOrdinaryBotStopsOnAFakeTileAndOnlyTheFirstRowsForgetIt) {
  Bots().SetActive(true);
  game.Wait(1);
  for (const auto& [row, forgotten] : {std::pair{3, true}, {6, false}}) {
    BotConntrollerMovingToPoints& bot = support::ParkGame::The<BotConntrollerMovingToPoints>();
    bot.isCalmarGame = false;
    Platform& fake = Tile(row, false);
    PutOn(bot, fake);
    ASSERT_TRUE(game.WaitUntil([&] { return fake.IsBroken(); }, 1)) << "row " << row;
    EXPECT_FALSE(bot.agent->enabled());
    // Without the obstacle no hole is cut, so for other bots the mesh stays whole here.
    EXPECT_FALSE(fake.navObstacle->enabled());
    EXPECT_EQ(!Row(row).plits[Row(row).FakeSlot()], forgotten) << "row " << row;
    // The break has switched the agent off, and the next round needs a bot that can move.
    bot.agent->SetEnabled(true);
  }
  // What is forgotten is no longer broken ahead of the player, and what is not is broken again without harm.
  StandOn(Tile(2, true));
  player().DestroyNewForPlitas();
  // From row 2 the hint covers rows 3 to 5. Row 3 has lost its fake tile and has to be passed over
  // without trouble, while 4 and 5 break.
  EXPECT_EQ(player().Plitki_Mas()[3]->plits[player().Plitki_Mas()[3]->FakeSlot()], nullptr);
  EXPECT_TRUE(Tile(4, false).IsBroken() && Tile(5, false).IsBroken());
}

TEST_F(GlassBridge, TheFinishMendsTheGlassAndPaysDoubleForAnAd) {
  // Gives the finish something to mend: rows 0 to 2.
  player().DestroyNewForPlitas();
  game.PlacePlayer(support::ParkGame::The<PlayerEntry>().transform().position() + kUp * 0.1f);
  ASSERT_TRUE(game.WaitUntil([&] { return player().CloseUI->IsActive(); }, 1));
  EXPECT_EQ(Broken(), Only({}));
  EXPECT_TRUE(Tile(1, false).Renderer->enabled());
  EXPECT_FALSE(Tile(1, false).navObstacle->enabled());

  game.TapWhenThere("+2000");
  game.TapWhenThere("Collect");
  // Collect, tapped after the doubled reward, must not pay the plain one as well.
  EXPECT_EQ(wallet().Bucks, 1000 + 2000);
  EXPECT_TRUE(game.WaitUntil([&] { return Distance(Feet(), player().StartPoint->transform().position()) < 0.5f; }, 3));
  EXPECT_FALSE(player().CloseUI->IsActive());
}

}  // namespace
}  // namespace tumble::course
