/*
 * Plays the speed mode through ParkGame directly, with no fixture of its own: each test taps in,
 * then steers by hand or lets Autoplay or Monkey do it, and checks progress and pay in Preferences
 * or the player's state.
 */
#include "course/player/player_check.h"
#include "support/autoplay/autoplayer.h"
#include "support/monkey.h"
#include "support/park_game.h"

namespace tumble {
namespace {

TEST(SpeedLane, CanBeRunAndPays) {
  support::ParkGame game({.mobile = true});
  game.TapWhenThere("Fast");
  EXPECT_TRUE(support::Autoplay(game, 250).finished) << "stuck at " << Preferences::GetInt("Fastlevel");
  EXPECT_EQ(Preferences::GetInt("Bucks"), 20 * 50 + 1000);
  EXPECT_EQ(Preferences::GetInt("Fast_Completed"), 1);
}

TEST(SpeedLane, TheFirstGapIsTooWideWithoutThePad) {
  support::ParkGame game;
  game.TapWhenThere("Fast");
  game.Stick({0, 1});
  // The jump comes only after x passes 5.6, with the stick still pushed, so the player leaps with
  // a full run-up and still dies.
  ASSERT_TRUE(game.WaitUntil([&] { return game.Player()->transform().position().x > 5.6f; }, 3));
  game.Press(Key::Space);
  EXPECT_TRUE(game.WaitUntil([&] { return game.The<course::PlayerCheck>().isDead(); }, 1.5f));
}

TEST(SpeedLane, SurvivesAMonkey) {
  for (const uint64_t seed : {1, 2, 3}) {
    support::ParkGame game({.seed = seed});
    // Gives starting levels 0, 9 and 18, stored before the tap that opens the mode.
    Preferences::SetInt("Fastlevel", static_cast<int>(seed) * 9 - 9);
    game.TapWhenThere("Fast");
    support::Monkey(game, 120, seed);
    EXPECT_TRUE(support::FindTheWayToTheMenu(game, seed)) << "seed " << seed;
    EXPECT_TRUE(support::ParkGame::IsRunning()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tumble
