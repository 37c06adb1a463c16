/*
 * Tests the lava climb from chosen checkpoints, with two kinds of lava. The LavaManager floods the
 * courtyards in phases, and the LavaController raises one body of lava in the shaft once the
 * player passes the door. Tests wait for a phase or a state, put the player in or out of the
 * lava's reach, and then check death, panel and position.
 */
#include <set>

#include "course/bots/bot_controller.h"
#include "course/checkpoints.h"
#include "course/player/player_check.h"
#include "course_modes/lava/lava_cycle.h"
#include "course_modes/lava/rising_lava.h"
#include "support/autoplay/autoplayer.h"
#include "support/monkey.h"
#include "support/park_game.h"

namespace tumble::course_modes {
namespace {

using Phase = LavaManager::LavaPhase;

// Starts the game at a saved checkpoint and gives the tests short ways to the live managers. The
// accessors look up the running scene on each call.
class Temple : public support::ParkGame {
 public:
  explicit Temple(int savedCheckpoint = 0, support::DriverOptions options = {}) : ParkGame(std::move(options)) {
    // The base constructor has already started the game here, and the tap below enters the mode,
    // so the checkpoint has to be stored between the two.
    Preferences::SetInt("Lavalevel", savedCheckpoint);
    TapWhenThere("Lava");
    Wait(0.5f);
  }

  static course::CheckPoints_Manager& checkpoints() { return The<course::CheckPoints_Manager>(); }
  static course::PlayerCheck& player() { return The<course::PlayerCheck>(); }
  static LavaManager& clock() { return The<LavaManager>(); }
  static LavaController& shaft() { return The<LavaController>(); }
  static Vec3 Checkpoint(int index) { return checkpoints().CheckPoints[index]->transform().position(); }
  bool StandsOn(int index) { return Distance(player().transform().position(), Checkpoint(index)) < 0.8f; }
  /// The middle of the courtyard after that checkpoint, on its floor.
  static Vec3 Courtyard(int index) { return clock().lavaModules.at(index)->transform().position() + kUp * 0.1f; }
  // Returns while the lava stands at its height, so a player put on a courtyard floor right
  // afterwards is caught.
  void AwaitFlood() {
    ASSERT_TRUE(WaitUntil([] { return clock().GetCurrentPhase() == Phase::LavaUpHold; }, 60));
  }
};

TEST(LavaClimb, CanBeClimbedAndPays) {
  Temple game(0, {.mobile = true});
  const support::AutoplayResult result = support::Autoplay(game, 600);
  EXPECT_TRUE(result.finished) << "stuck at " << Preferences::GetInt("Lavalevel");
  // 1350 in all; an exact figure, so a payment made twice fails as well.
  EXPECT_EQ(Preferences::GetInt("Bucks"), 7 * 50 + 1000);
  EXPECT_EQ(Preferences::GetInt("Lava_Completed"), 1);
  for (const auto& event : game.Events()) EXPECT_THAT(event.body, ::testing::Not(::testing::HasSubstr("reward")));
}

TEST(LavaClimb, TheFloodKillsAndEachButtonOfThePanelLeadsBackIntoPlay) {
  struct Case {
    const char* button;
    int standsOn;
  };
  // All cases die after checkpoint 2: continuing returns there, skipping moves on to 3, and the
  // last goes back to 0.
  for (const Case& c : {Case{"Continue", 2}, {"Skip stage", 3}, {"To the start", 0}}) {
    SCOPED_TRACE(c.button);
    // A new game for each button, so that the checkpoint one leads to does not carry over into the
    // next case.
    Temple game(2);
    game.AwaitFlood();
    ASSERT_GT(game.clock().GetLavaHeightMultiplier(), 0);
    game.PlacePlayer(game.Courtyard(2));
    ASSERT_TRUE(game.WaitUntil([&] { return game.player().UiReturn->IsActive(); }, 4));
    EXPECT_TRUE(game.Shows("Lava rising! 🔥🔥") || game.Shows("Low lava! 🔥") || game.Shows("Lava flood! 🔥🔥🔥"));
    game.TapWhenThere(c.button);
    // Only skipping has a second step to confirm. The string_view makes this compare the text, not
    // the pointers.
    if (std::string_view(c.button) == "Skip stage") game.TapWhenThere("Collect");
    game.Wait(3);
    EXPECT_TRUE(game.StandsOn(c.standsOn));
    EXPECT_FALSE(game.player().isDead());
    EXPECT_EQ(game.player().currentHealth(), 100);
  }
}

TEST(LavaClimb, EachOfTheSixCourtyardsFloodsOnce) {
  Temple game;
  // Arrays bring the ordering that std::set needs. Two modules at the same position fall together
  // into one entry and make the set smaller than the list.
  std::set<std::array<float, 3>> places;
  for (const Ref<LavaModule>& module : game.clock().lavaModules) {
    const Vec3 at = module->transform().position();
    places.insert({at.x, at.y, at.z});
  }
  EXPECT_EQ(game.clock().lavaModules.size(), 6u);
  EXPECT_EQ(places.size(), game.clock().lavaModules.size()) << "two floods in one courtyard";
}

TEST(LavaClimb, AWarningCountsDownOnTheIslandAndARefugeStaysDry) {
  Temple game(1);
  ASSERT_TRUE(game.WaitUntil([] { return Temple::clock().GetCurrentPhase() == Phase::PreviewRise; }, 40));
  game.Wait(0.5f);
  EXPECT_TRUE(game.Shows("🌋 Lava in"));
  EXPECT_TRUE(game.Shows("10"));
  // The highest stone of the first refuge.
  game.PlacePlayer(game.Courtyard(1) + Vec3(-10, 4.6f, 3.2f));
  game.AwaitFlood();
  // Stays for the whole hold, so the stone has to be dry for as long as the lava is up.
  game.Wait(game.clock().lavaHoldTime);
  EXPECT_FALSE(game.player().isDead());
  // The player was set down at 4.6, so sinking or sliding by more than 0.1 fails.
  EXPECT_GT(game.player().transform().position().y, game.Courtyard(1).y + 4.5f);
}

TEST(LavaClimb, TheShaftsLavaRisesFromTheDoorSwallowsBotsAndStartsAgainAfterADeath) {
  Temple game(6);
  LavaController& lava = game.shaft();
  EXPECT_FALSE(lava.IsActive());
  const auto height = [&] { return lava.lavaObject->transform().position().y; };
  game.Stick({0, 1});
  ASSERT_TRUE(game.WaitUntil([&] { return lava.IsActive(); }, 3)) << "the door starts it";
  game.Stick({});
  game.Wait(5);
  // The lava starts at -4 and rises 62 in 80 seconds, or 0.775 a second: after 5 seconds it is at
  // -0.125. The tolerance of 0.3 allows for about 0.4 seconds of delay.
  EXPECT_NEAR(height(), -4 + 5.0f * 62 / 80, 0.3f);

  const auto bots = Scene::Active().FindAll<course::BotConntrollerMovingToPoints>(Search::IncludeInactive);
  ASSERT_FALSE(bots.empty());
  Object& bot = bots.front()->object();
  // Switched on first, so that finding it off afterwards is the work of HandleBotCollision.
  bot.SetActive(true);
  lava.HandleBotCollision(bot);
  EXPECT_FALSE(bot.activeSelf());
  EXPECT_EQ(lava.GetDisabledBotsCount(), 1);

  game.PlacePlayer(lava.lavaObject->transform().position() + kDown * 0.5f);
  ASSERT_TRUE(game.WaitUntil([&] { return game.player().isDead(); }, 1));
  game.Wait(2.05f);
  // At 0.775 a second the lava passes -3.5 about 0.65 seconds after a start, so it must have begun
  // again only just now.
  EXPECT_LT(height(), -3.5f) << "back at the bottom";
  EXPECT_TRUE(lava.IsActive());
  EXPECT_EQ(lava.GetDisabledBotsCount(), 0);
  EXPECT_TRUE(bot.activeSelf());
}

TEST(LavaClimb, SurvivesAMonkey) {
  for (const uint64_t seed : {1, 2, 3}) {
    // Seeds 1, 2 and 3 start at checkpoints 0, 2 and 4.
    Temple game(static_cast<int>(seed) * 2 - 2, {.seed = seed});
    support::Monkey(game, 120, seed);
    EXPECT_TRUE(support::FindTheWayToTheMenu(game, seed)) << "seed " << seed;
    EXPECT_TRUE(support::ParkGame::IsRunning()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tumble::course_modes
