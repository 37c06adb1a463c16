/*
 * Plays the colour mode from the menu through simulated input and checks it from two sides: what
 * the screen shows, and what the live scene and the saved preferences hold. The tests boot their
 * own ParkGame and enter by the "Color" button; only then can the helpers find the player and the
 * controller. Rounds are followed through IsVanishing(), true while the tiles of other colours are
 * gone and false while a colour is being announced. Height tells the player's state: above 9.9 is
 * on the course, below 6 is fallen.
 */
#include "content/scenes/colour_drop.h"
#include "course/bots/bot_controller.h"
#include "course/player/player_check.h"
#include "course_modes/color/color_bots.h"
#include "course_modes/color/color_game.h"
#include "course_modes/color/color_grid.h"
#include "platform/physics/character_motor.h"
#include "platform/physics/physics.h"
#include "support/autoplay/autoplayer.h"
#include "support/monkey.h"
#include "support/park_game.h"

namespace tumble {
namespace {

using course::PlayerCheck;
using course_modes::ColorGameController;
using course_modes::ColorTile;
using support::ParkGame;

PlayerCheck& Player() { return ParkGame::The<PlayerCheck>(); }
ColorGameController& Loop() { return ParkGame::The<ColorGameController>(); }
Vec3 Feet() { return Player().kcm->position(); }

TEST(ColourDrop, CanBeCrossedAndPaysWithKeysAndWithThumbs) {
  // The second pass expects 1000 again and not 2000, so each ParkGame has to begin with fresh
  // preferences.
  for (const bool mobile : {false, true}) {
    ParkGame game({.mobile = mobile});
    game.TapWhenThere("Color");
    const support::AutoplayResult result = support::Autoplay(game, 300);
    EXPECT_TRUE(result.finished) << "mobile " << mobile;
    EXPECT_EQ(result.deaths, 0);
    EXPECT_EQ(Preferences::GetInt("Bucks"), 1000);
    EXPECT_EQ(Preferences::GetInt("Color_Completed"), 1);
  }
}

TEST(ColourDrop, AWrongColourDropsThePlayerToAPanelWhoseButtonsLeadBackIntoPlay) {
  ParkGame game;
  game.TapWhenThere("Color");
  // Onto a tile of another colour while one is called, and down when the others vanish.
  Ref<ColorTile> stoodOn;
  // Leaves the player fallen with the panel open, ready for one of its buttons. ASSERT_ macros
  // need a function that returns void, so the chosen tile goes out through stoodOn.
  const auto standOnTheWrongColour = [&] {
    // At the start of an announcement, which leaves it all its seconds.
    ASSERT_TRUE(game.WaitUntil([] { return Loop().IsVanishing(); }, 20));
    // Waiting for false alone could succeed halfway through an announcement; coming after a true,
    // it marks the start of one.
    ASSERT_TRUE(game.WaitUntil([] { return !Loop().IsVanishing(); }, 8));
    const int called = Loop().CurrentColorIndex();
    const auto& column = Loop().grid->tilesByColumn.at(3);
    // The result is used without a check against end(), which relies on column 3 holding a tile of
    // some colour other than the called one.
    const auto wrong = std::ranges::find_if(column, [&](const auto& tile) { return tile->colorIndex != called; });
    stoodOn = *wrong;
    game.PlacePlayer(stoodOn->transform().position() + kUp * 0.1f);
    ASSERT_TRUE(game.WaitUntil([] { return Player().UiReturn->IsActive(); }, 8));
    EXPECT_TRUE(game.Shows("Whoops! You fell"));
    EXPECT_LT(Feet().y, 6);
    // The panel has to come up while the tiles are still gone, not at the start of the next round.
    EXPECT_TRUE(Loop().IsVanishing());
  };

  standOnTheWrongColour();
  game.TapWhenThere("Back on the tile");
  game.TapWhenThere("Collect");
  // Flat leaves height out, so this checks the spot on the strip and the next line checks the
  // height.
  EXPECT_LT(Length(Flat(Feet() - stoodOn->transform().position())), 0.3f);
  EXPECT_GT(Feet().y, 9.9f);
  EXPECT_TRUE(stoodOn->IsStanding()) << "every tile is back";
  game.Wait(0.5f);
  // Had the tile given way in that half second, the player would have dropped and the panel would
  // be up again.
  EXPECT_FALSE(Player().UiReturn->IsActive());
  EXPECT_GT(Feet().y, 9.9f) << "and it holds";

  // Both buttons are expected to lead to the same place, the start at negative x. Each needs a
  // fall of its own, because the press before it closed the panel.
  for (const char* button : {"To the start", "Close"}) {
    standOnTheWrongColour();
    game.TapWhenThere(button);
    EXPECT_TRUE(game.WaitUntil([] { return Feet().y > 9.9f && !Player().IsRespawning(); }, 4)) << button;
    EXPECT_LT(Feet().x, 0) << button;
    EXPECT_FALSE(Player().UiReturn->IsActive()) << button;
  }
}

TEST(ColourDrop, BotsRunToTheCalledColourAndDropThroughTheOthers) {
  ParkGame game;
  game.TapWhenThere("Color");
  std::vector<Ref<course::BotConntrollerMovingToPoints>> bots;
  for (const auto& object : ParkGame::The<course_modes::BotManagerInPoints_Color>().Bots) {
    bots.push_back(object->Get<course::BotConntrollerMovingToPoints>());
  }
  std::vector<float> startedAt;
  // Progress is measured from each bot's own start, so bots that set off from different spots are
  // compared fairly.
  for (const auto& bot : bots) startedAt.push_back(bot->StartPos->transform().position().x);
  int falls = 0;
  float farthest = 0;
  for (int round = 0; round < 6; ++round) {
    ASSERT_TRUE(game.WaitUntil([] { return Loop().IsVanishing(); }, 15));
    // Gives bots on a wrong tile a moment to drop before anyone is judged, while the round's
    // colour is still the called one.
    game.Wait(0.3f);
    const int called = Loop().CurrentColorIndex();
    for (size_t i = 0; i < bots.size(); ++i) {
      const course::BotConntrollerMovingToPoints& bot = *bots[i];
      // Counts bots that are down in a round, not separate falls: one that is down in two rounds
      // adds two.
      if (bot.IsKilled || bot.isRespawning) {
        ++falls;
        continue;
      }
      // Whoever still stands, stands on the called colour or off the strip.
      const auto hit = Physics::Raycast({bot.transform().position() + kUp, kDown}, 5);
      ASSERT_TRUE(hit) << bot.object().name;
      if (const auto tile = hit->collider->object().GetAbove<ColorTile>()) {
        EXPECT_EQ(tile->colorIndex, called) << bot.object().name;
      }
      farthest = std::max(farthest, bot.transform().position().x - startedAt[i]);
    }
    // Without this wait the next pass would find IsVanishing() still true and judge the same round
    // twice.
    game.WaitUntil([] { return !Loop().IsVanishing(); }, 6);
  }
  EXPECT_GT(falls, 0) << "some take the wrong colour";
  EXPECT_GT(farthest, 9) << "and some get on";
}

TEST(ColourDrop, SurvivesAMonkey) {
  // The same seed feeds the game and the monkey, and the messages name it, so a failing run can be
  // repeated.
  for (const uint64_t seed : {1, 2, 3}) {
    ParkGame game({.seed = seed});
    game.TapWhenThere("Color");
    support::Monkey(game, 120, seed);
    EXPECT_TRUE(support::FindTheWayToTheMenu(game, seed)) << "seed " << seed;
    EXPECT_TRUE(support::ParkGame::IsRunning()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tumble
