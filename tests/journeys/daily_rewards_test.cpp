/*
 * Checks the daily rewards by moving the game's clock, restarting, and reading what the menu
 * offers and what was saved. The offer is judged at a start, so ComeBackAfter moves the clock
 * first and restarts afterwards.
 */
#include "support/park_game.h"

namespace tumble {
namespace {

using support::ParkGame;

// Negative hours set the clock back: -48 becomes -172800 seconds.
void ComeBackAfter(ParkGame& game, double hours) {
  game.clock().Advance(hours * 3600);
  game.Restart();
  game.Wait(0.5f);
  // Every third start makes an offer over the menu.
  if (game.Shows("Play without breaks, and get a gift to wear!")) game.TapWhenThere("Close");
}

int Marks(ParkGame& game) { return static_cast<int>(std::ranges::count(game.Texts(), "✅")); }

TEST(DailyRewards, SevenDaysAreClaimedInOrderAndOnlyOnce) {
  // Bucks values are balances, not payments: going from 500 to 3000 means the fourth day pays
  // 2500.
  const std::pair<const char*, int> afterEachDay[] = {{"accessory34", 1}, {"Bucks", 500},     {"accessory0", 1},
                                                      {"Bucks", 3000},    {"accessory42", 1}, {"Bucks", 8000},
                                                      {"skin2", 1}};
  ParkGame game({.size = {1024, 768}});
  Preferences::Delete("LastLogin");
  for (int day = 1; const auto& [key, value] : afterEachDay) {
    SCOPED_TRACE(day);
    // Shows that the value found after the restart comes from this claim.
    EXPECT_NE(Preferences::GetInt(key), value);
    game.TapWhenThere("Claim");
    EXPECT_FALSE(game.CanTap("Claim"));
    // The increment here is the loop's only one; a range-based for has none of its own.
    EXPECT_EQ(Marks(game), day++);
    ComeBackAfter(game, 24);
    EXPECT_EQ(Preferences::GetInt(key), value);
  }
  EXPECT_EQ(Marks(game), 7);
  EXPECT_FALSE(game.CanTap("Claim"));
}

TEST(DailyRewards, OnlyAStartOneToSevenDaysAfterTheLastOffersADay) {
  // Hours count from the previous start, even one that offered nothing: 23 and then 2 make 25
  // since the boot, yet no day is offered. 24 and 191 hours are inside the window, 192 is outside.
  const std::pair<double, bool> visits[] = {{23, false},     {2, false}, {8 * 24 - 1, true},
                                            {8 * 24, false}, {24, true}, {-48, false}};
  ParkGame game;
  Preferences::SetInt("rec1", 1);
  game.Boot();
  for (const auto& [hours, offered] : visits) {
    ComeBackAfter(game, hours);
    EXPECT_EQ(game.Shows("Daily rewards"), offered) << hours;
    EXPECT_EQ(game.CanTap("Claim"), offered) << hours;
  }
}

TEST(DailyRewards, AnUnreadableDateOffersNothingAndIsReplaced) {
  ParkGame game;
  Preferences::SetString("LastLogin", "31.12.2026 8h");
  game.Wait(0.5f);
  EXPECT_FALSE(game.CanTap("Claim"));
  ComeBackAfter(game, 24);
  // A day can only be offered now if the start stored a readable date.
  EXPECT_TRUE(game.CanTap("Claim"));
}

}  // namespace
}  // namespace tumble
