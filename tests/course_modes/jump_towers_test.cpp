/*
 * Plays the jump towers course: jumps earn points, points raise the jump speed, and the reward at
 * a tower's top pays coins, opens the next tower and takes the points back to zero. Points and
 * unlocked towers are kept in Preferences, so tests write those first and then call Enter, which
 * loads the scene that reads them. Further tests cover the boots, which multiply the jump speed,
 * and the bots, which are sent to the top that is open.
 */
#include "course_modes/jump_towers.h"

#include "course/bots/bot_controller.h"
#include "course/player/walking_controller.h"
#include "course_modes/boosters.h"
#include "platform/physics/character_motor.h"
#include "platform/ui/canvas.h"
#include "shell/wallet/money_manager.h"
#include "support/park_game.h"

namespace tumble::course_modes {
namespace {

constexpr int kTowersScene = 10;

struct PlusToJump : ::testing::Test {
  support::ParkGame game;

  // Stored progress has to be written before this call. The second wait gives the newly loaded
  // scene time to start up before anything is asked of it.
  void Enter() {
    game.Wait(0.5f);
    game.LoadScene(kTowersScene);
    game.Wait(0.5f);
  }
  // Looked up afresh on each call, because loading a scene or restarting replaces the manager; a
  // reference kept from before would dangle.
  PlusToJumpManager& manager() { return game.The<PlusToJumpManager>(); }
  float jumpSpeed() { return game.The<course::MyCharacterController>().JumpSpeed; }
  // Towers count from 1 and the list from 0. This relies on the triggers being found in the order
  // of their towers.
  Object& Top(int tower) {
    std::vector<Ref<PlusToJumpBotTrigger>> tops = Scene::Active().FindAll<PlusToJumpBotTrigger>();
    return tops.at(tower - 1)->object();
  }
  bool CageStands(int tower) {
    // Any number other than 2 reads the third tower's cage. The first tower has none.
    const auto& colliders = tower == 2 ? manager().tower2BlockingColliders : manager().tower3BlockingColliders;
    return colliders.front()->object().activeSelf();
  }
  void JumpOnTheSpot() {
    game.Press(Key::Space);
    // Waits for take-off before waiting for the landing. Without this the next condition would
    // hold at once, as the player is still standing, and the following jump would be pressed too
    // early.
    game.WaitUntil([&] { return !manager().motor->ground().stable; }, 0.5f);
    game.WaitUntil([&] { return manager().motor->ground().stable; }, 2);
  }
};

TEST_F(PlusToJump, OnlyAJumpFromTheGroundEarnsAPointAndThePointsLast) {
  Enter();
  for (int i = 0; i < 3; ++i) JumpOnTheSpot();
  EXPECT_EQ(manager().jumpPoints, 3);
  // Each point adds 0.1 to a base of 1, so 3 points give 1.3 and the 37 stored further down give
  // 4.7.
  EXPECT_FLOAT_EQ(jumpSpeed(), 1.3f);
  EXPECT_TRUE(game.Shows("3"));

  // Six metres up, with no ground underfoot, so the attempt that follows must not count.
  game.PlacePlayer({-10, 6, 0});
  game.Frames();
  manager().TryAddJumpPoint();
  EXPECT_EQ(manager().jumpPoints, 3);

  Preferences::SetInt("PlusToJump_JumpPoints", 37);
  game.Restart();
  Enter();
  EXPECT_FLOAT_EQ(jumpSpeed(), 4.7f);
  EXPECT_TRUE(game.Shows("37"));
}

TEST_F(PlusToJump, EveryPointSendsAMarkerIntoTheCounter) {
  Enter();
  const Ref<Object> canvas = manager().canvas->object();
  const auto markers = [&] {
    return std::ranges::count(canvas->children(), std::string_view("PlusOne(Clone)"), &Object::name);
  };
  manager().AddJumpPoint();
  manager().AddJumpPoint();
  EXPECT_EQ(markers(), 2);
  game.Wait(1.2f);
  EXPECT_EQ(markers(), 0);

  manager().canvas = nullptr;
  manager().AddJumpPoint();
  EXPECT_TRUE(game.Logged("[PlusToJumpManager] The canvas"));
  // The third point counts even though no marker could be shown for it.
  EXPECT_EQ(manager().jumpPoints, 3);
}

TEST_F(PlusToJump, TheAdAtATopPaysOpensTheNextAndStartsAgainFromZero) {
  struct Case {
    int tower;
    int coins;
    int activeAfter;
  };
  // Each top pays 2000 coins times its number. The third has no successor, so it stays the active
  // one.
  for (const Case& c : {Case{1, 2000, 2}, Case{2, 4000, 3}, Case{3, 6000, 3}}) {
    SCOPED_TRACE(c.tower);
    game.Restart();
    // Runs zero times for the first tower, and sets both flags for the third.
    for (int tower = 2; tower <= c.tower; ++tower) {
      Preferences::SetInt(fmt::format("PlusToJump_Tower{}_Unlocked", tower), 1);
    }
    // A plain non-zero amount, so that the reset to 0 after the reward can be seen.
    Preferences::SetInt("PlusToJump_JumpPoints", 200);
    Preferences::SetInt("Bucks", 0);
    Enter();
    ASSERT_EQ(manager().GetCurrentActiveTower(), c.tower);
    game.PlacePlayer(Top(c.tower).transform().position());
    game.TapWhenThere(fmt::format("+{} 🪙", c.coins));
    game.TapWhenThere("Collect");
    game.Wait(0.5f);
    EXPECT_EQ(game.The<shell::MoneyManager>().Bucks, c.coins);
    EXPECT_TRUE(std::ranges::count(
        game.Events(),
        fmt::format(R"({{"ad_type":"reward", "placement":"EnterABrainrot_X2moneyEND_Tower{}"}})", c.tower),
        &support::AnalyticsEvent::body));
    EXPECT_EQ(manager().GetCurrentActiveTower(), c.activeAfter);
    // The default of -1 tells a stored zero from a key that is not there.
    EXPECT_EQ(Preferences::GetInt("PlusToJump_JumpPoints", -1), 0);
    EXPECT_FLOAT_EQ(jumpSpeed(), 1);
    EXPECT_LT(Distance(game.Player()->transform().position(), manager().startPosition->transform().position()), 1);
    // The player is back at the start, away from the top, so its offer must be gone.
    EXPECT_FALSE(game.CanTap(fmt::format("+{} 🪙", c.coins)));
  }
}

TEST_F(PlusToJump, ATopsRewardGrantsNothingWhereThereAreNoTowers) {
  game.Wait(0.5f);
  game.LoadScene(4);
  game.Wait(0.5f);
  auto& wallet = game.The<shell::MoneyManager>();
  game.Events();
  for (int id = 15; id <= 17; ++id) wallet.GiveReward(id);
  EXPECT_EQ(wallet.Bucks, 0);
  for (const auto& event : game.Events()) EXPECT_NE(event.name, "video_ads_success") << event.body;
}

TEST_F(PlusToJump, BothFlagsStoredLeaveTheThirdOpenAndNoCage) {
  Preferences::SetInt("PlusToJump_Tower2_Unlocked", 1);
  Preferences::SetInt("PlusToJump_Tower3_Unlocked", 1);
  Enter();
  EXPECT_EQ(manager().GetCurrentActiveTower(), 3);
  EXPECT_FALSE(CageStands(2));
  EXPECT_FALSE(CageStands(3));
  // Numbers out of range are drawn to the nearest tower: 7 becomes 3 and -1 becomes 1.
  manager().SetCurrentTower(7);
  EXPECT_EQ(manager().GetCurrentActiveTower(), 3);
  manager().SetCurrentTower(-1);
  EXPECT_EQ(manager().GetCurrentActiveTower(), 1);
}

TEST_F(PlusToJump, BootsMultiplyWhatThePointsGiveWithoutEatingThem) {
  Preferences::SetInt("PlusToJump_JumpPoints", 10);
  Enter();
  auto& boots = static_cast<SpringReward&>(*game.The<shell::MoneyManager>().springReward);
  auto& halfway = game.The<SpringReward1>();
  EXPECT_FLOAT_EQ(jumpSpeed(), 2);

  boots.GetSpring();
  // Putting the same boots on twice must not multiply twice: 2 * 1.5 = 3, not 4.5.
  boots.GetSpring();
  EXPECT_FLOAT_EQ(jumpSpeed(), 3);
  for (int i = 0; i < 10; ++i) manager().AddJumpPoint();
  // Ten more points raise the unboosted speed to 3, and the boots apply to that: 3 * 1.5 = 4.5.
  // The second pair multiplies again, to 6.75, and taking both off gives back the plain 3.
  EXPECT_FLOAT_EQ(jumpSpeed(), 4.5f);
  halfway.GetSpring();
  EXPECT_FLOAT_EQ(jumpSpeed(), 6.75f);
  boots.OffSpring();
  halfway.OffSpring();
  EXPECT_FLOAT_EQ(jumpSpeed(), 3);

  // A reward with the boots on, and the boots coming off later, leaves a fresh player's jump.
  boots.GetSpring();
  manager().ResetToStart();
  // The points are gone but the boots are still on, so the base of 1 becomes 1.5, and 1 once they
  // come off.
  EXPECT_FLOAT_EQ(jumpSpeed(), 1.5f);
  boots.OffSpring();
  EXPECT_FLOAT_EQ(jumpSpeed(), 1);
}

TEST_F(PlusToJump, BotsAreReaimedAtTheTopThatIsOpen) {
  Enter();
  // The bots are still inactive this early, so an ordinary search could miss them.
  const auto bots = Scene::Active().FindAll<PlusToJumpBotExtension>(Search::IncludeInactive);
  ASSERT_EQ(bots.size(), 4u);
  course::BotConntrollerMovingToPoints& bot = *bots[0]->botController;
  const Vec3 base = bot.Points.at(1)->transform().position();
  EXPECT_LT(Distance(bot.Points[0]->transform().position(), Top(1).transform().position()), 0.01f);

  // Waits until the bot is running, so that opening the tower has to redirect one already on its
  // way.
  game.WaitUntil([&] { return bots[0]->object().IsActive(); }, 5);
  manager().OpenTower2();
  game.Frames(2);
  EXPECT_LT(Distance(bot.Points[0]->transform().position(), Top(2).transform().position()), 0.01f);
  // Compared exactly, since the re-aiming must leave this point alone.
  EXPECT_EQ(bot.Points[1]->transform().position(), base);

  // A longer list keeps its tail; a shorter one grows.
  bots[0]->pointsToUpdate = 3;
  bots[0]->UpdateTowerTarget();
  // The list held two points, so one is made to reach three; its name carries its index, counted
  // from 0.
  ASSERT_EQ(bot.Points.size(), 3u);
  EXPECT_EQ(bot.Points[2]->name, "BotTargetPoint_2");
  for (const auto& point : bot.Points) {
    EXPECT_LT(Distance(point->transform().position(), Top(2).transform().position()), 0.01f);
  }
}

TEST_F(PlusToJump, BotsClimbTheFirstTower) {
  Enter();
  // The bots climb by themselves here, so the limit is a generous two minutes, and the log line is
  // the sign that one got to the top.
  EXPECT_TRUE(game.WaitUntil([&] { return game.Logged("reached tower top, resetting to start."); }, 120));
  EXPECT_EQ(game.faults(), 0);
}

}  // namespace
}  // namespace tumble::course_modes
