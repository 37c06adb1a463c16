/*
 * Takes the glass bridge from the menu to its prize, through falls and back, and through random
 * input. The tile that holds is read from the live scene for each row, so RealTile works only once
 * the bridge has been entered. Heights separate the outcomes: above 49 is back on the course,
 * below 40 is fallen.
 */
#include "content/scenes/glass_walk.h"
#include "course/glass_bridge.h"
#include "course/player/player_check.h"
#include "platform/physics/character_motor.h"
#include "support/autoplay/autoplayer.h"
#include "support/monkey.h"
#include "support/park_game.h"

namespace tumble {
namespace {

using course::PlayerCheck;
using support::ParkGame;

PlayerCheck& Player() { return ParkGame::The<PlayerCheck>(); }
Vec3 Feet() { return Player().kcm->position(); }
Vec3 RealTile(int row) {
  const course::Plat& plat = *Player().Plitki_Mas().at(row);
  return plat.plits[plat.index_right]->transform().position();
}

TEST(GlassWalk, CanBeCrossedAndPaysWithKeysAndWithThumbs) {
  for (const bool mobile : {false, true}) {
    ParkGame game({.mobile = mobile});
    game.TapWhenThere("Bridge");
    const support::AutoplayResult result = support::Autoplay(game, 200);
    EXPECT_TRUE(result.finished) << "mobile " << mobile;
    EXPECT_EQ(result.deaths, 0);
    EXPECT_EQ(Preferences::GetInt("Bucks"), 1000);
    EXPECT_EQ(Preferences::GetInt("Bridge_Completed"), 1);
  }
}

TEST(GlassWalk, AWrongTileOffersAWayBackOntoTheGlassOrToTheStart) {
  ParkGame game;
  game.TapWhenThere("Bridge");
  // Row 1's fake tile lies straight ahead of row 0's real one.
  const auto jumpOntoTheFakeTile = [&] {
    // Starts just above the tile and waits, so that the run and the jump begin from firm footing.
    game.PlacePlayer(RealTile(0) + kUp * 0.05f);
    game.Wait(0.5f);
    game.Stick({0, 1});
    // A short run-up before the jump gives it the speed to reach the next row.
    game.Wait(0.15f);
    game.Press(Key::Space);
    ASSERT_TRUE(game.WaitUntil([] { return Player().ui->IsActive(); }, 5));
    // The stick is let go only once the panel is up; held any longer, it would walk the player off
    // again after the return.
    game.Stick({0, 0});
    EXPECT_TRUE(game.Shows("Whoops! You fell"));
    EXPECT_LT(Feet().y, 40);
  };

  jumpOntoTheFakeTile();
  game.TapWhenThere("Back on the glass");
  game.TapWhenThere("Collect");
  // The way back leads to row 0's real tile, the last one stood on, and not to the row that was
  // missed.
  EXPECT_LT(Distance(Feet(), RealTile(0)), 0.3f);
  EXPECT_FALSE(Player().ui->IsActive());

  // Each button gets a fresh fall, and both have to end at the start, at negative x.
  for (const char* button : {"To the start", "Close"}) {
    jumpOntoTheFakeTile();
    game.TapWhenThere(button);
    EXPECT_TRUE(game.WaitUntil([] { return Feet().y > 49 && !Player().IsRespawning(); }, 4)) << button;
    EXPECT_LT(Feet().x, 0) << button;
  }
}

TEST(GlassWalk, SurvivesAMonkey) {
  for (const uint64_t seed : {1, 2, 3}) {
    ParkGame game({.seed = seed});
    game.TapWhenThere("Bridge");
    support::Monkey(game, 120, seed);
    EXPECT_TRUE(support::FindTheWayToTheMenu(game, seed)) << "seed " << seed;
    EXPECT_TRUE(support::ParkGame::IsRunning()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tumble
