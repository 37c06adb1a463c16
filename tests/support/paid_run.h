#pragma once

#include <functional>

#include "course/player/distance_money.h"
#include "support/park_game.h"

namespace tumble::support {

/// Falls three times on a run paid by the metre, and answers the panel with each of its ways back: "Collect", "Double
/// it" through the stand-in's advertisement, and the close cross, which collects too. `fall` returns once the panel is
/// up; `expectBack` checks that the player is back behind the line with nothing earned.
inline void AnswerEachWayBack(ParkGame& game, const std::function<void()>& fall,
                              const std::function<void()>& expectBack) {
  const auto earned = [](float times = 1) {
    return RoundToInt(times * ParkGame::The<course::PlayerProgressionTracker>().GetAccumulatedMoney());
  };
  const auto coins = [] { return Preferences::GetInt("Bucks"); };

  fall();
  const int first = earned();
  ASSERT_GT(first, 0);
  EXPECT_TRUE(game.Shows(fmt::format("+{}", first))) << "on the panel";
  game.TapWhenThere("Collect");
  expectBack();
  EXPECT_EQ(coins(), first);

  fall();
  const int doubled = earned(2);
  game.TapWhenThere("Double it");
  game.Wait(20);
  game.TapWhenThere("Collect");  // The advertisement's own.
  expectBack();
  EXPECT_EQ(coins(), first + doubled);
  EXPECT_EQ(game.Events().back().body, R"({"ad_type":"reward", "placement":"X2_money_Rope_Jump"})");

  fall();
  const int third = earned();
  game.TapWhenThere("Close");
  expectBack();
  EXPECT_EQ(coins(), first + doubled + third) << "closing collects too";
}

}  // namespace tumble::support
