/*
 * Plays the rope mode in a running game: the fixture taps its way in, then a test pushes the stick
 * itself or hands control to Autoplay or Monkey. Results come from live scene objects for
 * position, death and panel, and from Preferences for coins, best distance and completion.
 */
#include "course/bots/bot_managers.h"
#include "course/player/distance_money.h"
#include "course/player/player_check.h"
#include "platform/physics/character_motor.h"
#include "support/autoplay/autoplayer.h"
#include "support/monkey.h"
#include "support/paid_run.h"
#include "support/park_game.h"

namespace tumble::course {
namespace {

using support::ParkGame;

class RopeRun : public ParkGame {
 public:
  // The base has to be built before the tap, so the options go to it first. The half second lets
  // the mode get going before a test body reads anything.
  explicit RopeRun(support::DriverOptions options = {}) : ParkGame(std::move(options)) {
    TapWhenThere("Rope");
    Wait(0.5f);
  }

  static PlayerCheck& player() { return The<PlayerCheck>(); }
  static PlayerProgressionTracker& tracker() { return The<PlayerProgressionTracker>(); }
  static int coins() { return Preferences::GetInt("Bucks"); }
  static float x() { return player().transform().position().x; }

  /// Runs straight into the first rope without jumping, and waits for the panel.
  void RunIntoTheRope() {
    Stick({0, 1});
    ASSERT_TRUE(WaitUntil([] { return player().UiReturn->IsActive(); }, 12));
    // With the stick still pushed, the player would run on once back in play and miss the -8 that
    // ExpectBackAtTheStart looks for.
    Stick({});
  }
  /// Back behind the line, alive and with nothing earned.
  void ExpectBackAtTheStart() {
    ASSERT_TRUE(WaitUntil([] { return !player().IsRespawning() && !player().isDead(); }, 4));
    Wait(0.3f);
    EXPECT_NEAR(x(), -8, 0.5f);
    EXPECT_EQ(tracker().GetAccumulatedMoney(), 0);
    EXPECT_FALSE(player().UiReturn->IsActive());
  }
};

TEST(RopeRun, CanBeRunAndPaysTheWholeCauseway) {
  for (const bool mobile : {false, true}) {
    RopeRun game({.mobile = mobile});
    // The totals below are absolute, so they hold only if the purse starts empty.
    ASSERT_EQ(game.coins(), 0);
    const support::AutoplayResult result = support::Autoplay(game, 300);
    EXPECT_TRUE(result.finished) << "mobile " << mobile << ", got as far as " << game.tracker().GetCurrentDistance();
    // A fall pays what it has earned too; the finish pays the whole causeway.
    EXPECT_GE(game.coins(), 2000);
    if (result.deaths == 0) {
      EXPECT_EQ(game.coins(), 2000);
    }
    EXPECT_EQ(Preferences::GetFloat(PlayerProgressionTracker::kBestKey), 100);
    EXPECT_EQ(Preferences::GetInt("Rope_Completed"), 1);
    for (const auto& event : game.Events()) EXPECT_EQ(event.body.find("reward"), std::string::npos) << event.body;
  }
}

TEST(RopeRun, AFallOffersTheMoneyAndEveryAnswerLeadsBackIntoPlay) {
  RopeRun game;
  EXPECT_FALSE(game.Shows("+0")) << "nothing is shown behind the line";

  // The first lambda brings the panel up, the second checks the return. The second also insists
  // that the panel is closed, since RunIntoTheRope would take one left open for a new fall.
  support::AnswerEachWayBack(
      game, [&] { game.RunIntoTheRope(); }, [&] { game.ExpectBackAtTheStart(); });
}

TEST(RopeRun, BotsSetOffFromThePlazaAlongTheCauseway) {
  RopeRun game;
  const auto& bots = game.The<BotManagerInPoints>().Bots;
  ASSERT_TRUE(
      game.WaitUntil([&] { return std::ranges::any_of(bots, [](const auto& bot) { return bot->IsActive(); }); }, 5));
  for (const auto& bot : bots) {
    // The wait above ends with the first active bot, so others may still be off and are skipped.
    if (bot->IsActive()) {
      EXPECT_LT(bot->transform().position().x, 0) << "in the plaza";
    }
  }
  EXPECT_TRUE(game.WaitUntil(
      [&] { return std::ranges::any_of(bots, [](const auto& bot) { return bot->transform().position().x > 20; }); },
      40))
      << "one has passed the first rope";
}

TEST(RopeRun, SurvivesAMonkey) {
  for (const uint64_t seed : {1, 2, 3}) {
    // One seed feeds the game, the monkey and the way back, so the printed value tells which run
    // to repeat.
    RopeRun game({.seed = seed});
    support::Monkey(game, 120, seed);
    EXPECT_TRUE(support::FindTheWayToTheMenu(game, seed)) << "seed " << seed;
    EXPECT_TRUE(support::ParkGame::IsRunning()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tumble::course
