/*
 * Checks how bots choose coloured tiles, fall when their tile vanishes, and run for the finish,
 * and how their manager brings them in and commands them. Most tests lay a grid, set an adapter's
 * chance or reach, call a colour by hand and read the target or the IsKilled flag. In a call the
 * grid hides the other colours first, and then each adapter judges its own bot. One test switches
 * on the real loop instead and only watches.
 */
#include "course_modes/color/color_bots.h"

#include "course/bots/bot_controller.h"
#include "course_modes/color/colour_strip.h"

namespace tumble::course_modes {
namespace {

ColorBotAdapter& Adapter(const ColourStrip& strip, int index = 0) {
  return *strip.bots->Bots.at(static_cast<size_t>(index))->Get<ColorBotAdapter>();
}
course::BotConntrollerMovingToPoints& Bot(const ColourStrip& strip, int index = 0) {
  return *strip.bots->Bots.at(static_cast<size_t>(index))->Get<course::BotConntrollerMovingToPoints>();
}
// Needs a target that is already assigned and is a tile; the finish has no colour to read.
int TargetColour(const ColorBotAdapter& adapter) { return adapter.currentTileTarget->Get<ColorTile>()->colorIndex; }

/// A grid laid out at once, and bots that have settled on the ledge.
ColourStrip& Laid(ColourStrip& strip) {
  // A fixed argument, because the third-column test relies on the tiles it lays.
  strip.grid->Generate(9);
  strip.game.Wait(1);
  return strip;
}

/// Stands the bot on a tile, with its agent on the mesh there.
void Stand(course::BotConntrollerMovingToPoints& bot, const ColorTile& tile) {
  // Agent and body are moved together. Moving one alone would leave the bot steering from a place
  // where it does not stand.
  bot.agent->PlaceAt(tile.transform().position());
  bot.transform().SetPosition(tile.transform().position());
}

TEST(ColorBots, TakeTheCalledColourAsOftenAsTheyAreTold) {
  struct Case {
    float chance;
    int colors;
    std::function<bool(int)> expected;  ///< Of the colour taken when 1 is called.
  };
  // With chance 0 the called colour must be avoided: of three colours 0 and 2 remain, of two only
  // 0.
  for (const Case& each : {Case{1, 3, [](int c) { return c == 1; }}, Case{0, 3, [](int c) { return c != 1; }},
                           Case{0, 2, [](int c) { return c == 0; }}}) {
    ColourStrip strip({.colors = each.colors, .K = 4, .L = 8, .bots = 1});
    Laid(strip);
    ColorBotAdapter& adapter = Adapter(strip);
    adapter.correctColorChance = each.chance;
    for (int draw = 0; draw < 20; ++draw) {
      // Cleared so that the assertion proves a new choice, not one left from the last draw.
      adapter.currentTileTarget = nullptr;
      adapter.AssignTileTargets(1);
      ASSERT_TRUE(adapter.currentTileTarget) << each.chance;
      EXPECT_TRUE(each.expected(TargetColour(adapter))) << each.chance << " " << each.colors;
      EXPECT_EQ(Bot(strip).target, adapter.currentTileTarget);
    }
  }
}

TEST(ColorBots, FirstGoToTheThirdColumnThenAheadWithinReach) {
  ColourStrip strip({.colors = 2, .K = 8, .L = 12, .bots = 1});
  Laid(strip);
  ColorBotAdapter& adapter = Adapter(strip);
  adapter.correctColorChance = 1;
  int inThirdColumn = 0;
  for (const auto& tile : strip.grid->tilesByColumn[2]) inThirdColumn += tile->colorIndex == 0;
  // Several candidates are needed, or ten draws could not show that the choice stays within the
  // column.
  ASSERT_GE(inThirdColumn, 3) << "the seed lays at least three tiles of colour 0 there";
  for (int draw = 0; draw < 10; ++draw) {
    adapter.currentTileTarget = nullptr;
    adapter.AssignTileTargets(0);
    EXPECT_EQ(strip.ColumnOf(*adapter.currentTileTarget->Get<ColorTile>()), 2);
  }

  // From a tile in column 4, with 6 m a second for at most a second: ahead, and no farther than 6 m.
  const auto& from = *strip.grid->tilesByColumn[4][3];
  Stand(Bot(strip), from);
  adapter.maxReachTime = 1;
  for (int draw = 0; draw < 10; ++draw) {
    adapter.AssignTileTargets(0);
    const Vec3 to = adapter.currentTileTarget->transform().position();
    EXPECT_GT(to.x, from.transform().position().x);
    // 6 m a second for 1 s, with a little room for rounding.
    EXPECT_LE(Distance(to, Bot(strip).transform().position()), 6.01f);
  }

  // Nothing within reach: the nearest tile of the colour all the same.
  adapter.maxReachTime = 0.01f;
  // 0.01 s at 6 m a second reaches only 0.06 m.
  adapter.AssignTileTargets(0);
  float nearest = INFINITY;
  // Tiles of the colour are compared in every direction, since the fallback is not limited to
  // those ahead.
  for (const auto& tile : strip.grid->GetTilesOfColor(0)) {
    nearest = std::min(nearest, Distance(tile->transform().position(), Bot(strip).transform().position()));
  }
  EXPECT_NEAR(Distance(adapter.currentTileTarget->transform().position(), Bot(strip).transform().position()), nearest,
              1e-3f);
}

TEST(ColorBots, FallOverAVanishedTileButNotOverOtherGround) {
  ColourStrip strip({.colors = 3, .K = 4, .L = 8, .bots = 2});
  Laid(strip);
  const auto gone = std::ranges::find_if(strip.grid->allTiles, [](const auto& tile) { return tile->colorIndex != 0; });
  // Bot 0 stands on a tile that is about to vanish, while bot 1 stays on the ledge, which is no
  // tile. The same call must kill the first and spare the second.
  Stand(Bot(strip, 0), **gone);
  strip.game.Frames(2);
  // Before the adapters are told: they have to find the tile already gone.
  strip.grid->SetOnlyColorActive(0);
  for (int index : {0, 1}) Adapter(strip, index).HandleSelection(0);
  EXPECT_TRUE(Bot(strip, 0).IsKilled);
  EXPECT_FALSE(Bot(strip, 1).IsKilled) << "the ledge holds";
  strip.game.Wait(8);
  EXPECT_FALSE(Bot(strip, 0).IsKilled) << "back at its start";
  // By now the fallen bot must have been put back near the ledge.
  EXPECT_LT(Distance(Bot(strip, 0).transform().position(), ColourStrip::kLedge), 1);
}

TEST(ColorBots, FromTheLastColumnRunToTheFinish) {
  ColourStrip strip({.colors = 3, .K = 4, .L = 8, .bots = 1});
  Laid(strip);
  const auto& last = strip.grid->tilesByColumn.back();
  const ColorTile& tile = *last.front();
  Stand(Bot(strip), tile);
  strip.game.Frames(2);
  // The tile's own colour is called, so it stays. The bot survives, and with no column left ahead
  // its next target is the finish.
  strip.grid->SetOnlyColorActive(tile.colorIndex);
  Adapter(strip).HandleSelection(tile.colorIndex);
  EXPECT_FALSE(Bot(strip).IsKilled);
  EXPECT_EQ(Bot(strip).target, strip.finish);
  EXPECT_TRUE(strip.game.WaitUntil(
      [&] { return Distance(Bot(strip).transform().position(), strip.finish->transform().position()) < 1; }, 4));
}

TEST(ColorBots, RunTheStripRoundAfterRoundOnTheCalledColour) {
  ColourStrip strip({.colors = 3, .K = 4, .L = 12, .bots = 3});
  // Set before the loop starts, so that no bot takes a wrong tile on purpose and each death would
  // be a failure.
  for (int index = 0; index < 3; ++index) Adapter(strip, index).correctColorChance = 1;
  strip.loop->SetEnabled(true);
  float farthest = 0;
  for (int second = 0; second < 60; ++second) {
    strip.game.Wait(1);
    for (int index = 0; index < 3; ++index) {
      EXPECT_FALSE(Bot(strip, index).IsKilled) << "bot " << index << " at " << second << " s";
      // The maximum over the whole minute, since a bot may be back at the start when the test
      // ends.
      farthest = std::max(farthest, Bot(strip, index).transform().position().x);
    }
  }
  EXPECT_GT(farthest, 4 * ColourStrip::kTile) << "past the first columns";
}

TEST(ColorBots, TheManagerBringsInAsManyAsItMayOneByOne) {
  ColourStrip strip({.bots = 5});
  BotManagerInPoints_Color& manager = *strip.bots;
  // The limits are changed while the manager is off, so its next start uses the new ones from the
  // first bot on.
  manager.SetEnabled(false);
  for (const auto& bot : manager.Bots) EXPECT_FALSE(bot->IsActive()) << "switched off with it";
  manager.maxBots = 3;
  manager.minSpawnDelay = 0.2f;
  manager.maxSpawnDelay = 1;
  manager.SetEnabled(true);
  std::vector<float> cameAt;
  const float began = Time::Now();
  for (int frame = 0; frame < 300; ++frame) {
    strip.game.Frames();
    // Continues at the first bot not yet seen and stops at one that is inactive, so arrivals are
    // noted once and in list order.
    for (size_t i = cameAt.size(); i < manager.Bots.size() && manager.Bots[i]->IsActive(); ++i)
      cameAt.push_back(Time::Now() - began);
  }
  EXPECT_EQ(manager.BroughtIn(), 3);
  ASSERT_EQ(cameAt.size(), 3U);
  EXPECT_LT(cameAt[0], 0.05f);
  // The gap should be from 0.2 to 1 s; the margins allow for arrivals being noticed only once a
  // frame.
  EXPECT_GE(cameAt[1] - cameAt[0], 0.19f);
  EXPECT_LE(cameAt[1] - cameAt[0], 1.02f);
  for (size_t i = 3; i < manager.Bots.size(); ++i) EXPECT_FALSE(manager.Bots[i]->IsActive());
}

TEST(ColorBots, TheManagerCommandsOnlyTheBotsThatAreShown) {
  ColourStrip strip({.bots = 4});
  BotManagerInPoints_Color& manager = *strip.bots;
  strip.game.Wait(1);
  // Copied before it is taken off the list, so that the bot is known to the manager only through
  // BotsOther.
  manager.BotsOther = {manager.Bots.back()};
  manager.Bots.pop_back();
  manager.Bots[2]->SetActive(false);
  for (const auto& bot :
       strip.bots->object().GetAllBelow<course::BotConntrollerMovingToPoints>(Search::IncludeInactive))
    bot->InGame = true;

  manager.SetTargerForAll(strip.finish);
  manager.ResetBotsParams();
  for (int index : {0, 1}) {
    EXPECT_LT(Distance(Bot(strip, index).agent->destination(), strip.finish->transform().position()), 0.5f);
    EXPECT_FALSE(Bot(strip, index).InGame);
  }
  EXPECT_TRUE(Bot(strip, 2).InGame) << "hidden, so left alone";

  manager.kickAll();
  strip.game.Wait(2.5f);
  // Fetched by hand, as Bot looks only in the main list, which this one has left.
  const auto other = manager.BotsOther[0]->Get<course::BotConntrollerMovingToPoints>();
  EXPECT_TRUE(Bot(strip, 0).IsKilled && Bot(strip, 1).IsKilled && other->IsKilled) << "kicked, the others too";
  EXPECT_FALSE(Bot(strip, 2).IsKilled);
}

}  // namespace
}  // namespace tumble::course_modes
