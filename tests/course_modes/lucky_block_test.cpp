/*
 * Checks the lucky block's wait, which ends by its ad or by running out, and its prize, taken by
 * button, by a jump or by a direct call.
 */
#include "course_modes/lucky_block.h"

#include "platform/ui/label.h"
#include "support/plaza_game.h"

namespace tumble::course_modes {
namespace {

class LuckyGame : public support::PlazaGame {
 public:
  LuckyGame() {
    PlacePlayer(block().transform().position());
    Wait(0.3f);
  }

  static LuckyBlock& block() { return The<LuckyBlock>(); }
  static std::string timer() { return block().timerTextZoneHelicopter->text(); }
  void JumpAndLand() {
    Press(Key::Space);
    Wait(1.5f);
  }
};

TEST(LuckyBlock, OnlyItsOwnAdEndsTheWaitAndTakingStartsOneNewCountDown) {
  LuckyGame game;
  // A reward with another id must not unlock the prize.
  game.block().GiveReward(shell::reward::kCoins);
  EXPECT_FALSE(game.CanTap("Open it!"));

  game.WatchAd("Skip wait");
  game.TapWhenThere("Open it!");
  EXPECT_THAT(game.wallet().Bucks, testing::AllOf(testing::Ge(1), testing::Le(499)));
  EXPECT_EQ(game.timer(), "4:00");
  game.Wait(3.2f);
  EXPECT_EQ(game.timer(), "3:57");
  EXPECT_TRUE(game.CanTap("Skip wait"));

  const int before = game.wallet().Bucks;
  // Taking starts the count again from 4:00. One count gives 3:59 after 1.5 s; an old one still
  // running beside it would have taken off more.
  game.block().JustTake();
  game.Wait(1.5f);
  EXPECT_GT(game.wallet().Bucks, before);
  EXPECT_EQ(game.timer(), "3:59");
}

TEST(LuckyBlock, AWaitThatRunsOutWithdrawsTheAdAndAJumpTakesThePrize) {
  LuckyGame game;
  // The wait still has minutes to run, so this jump pays nothing.
  game.JumpAndLand();
  EXPECT_EQ(game.wallet().Bucks, 0);

  game.block().timeRemainingZone2 = 2;
  game.Wait(2.2f);
  EXPECT_EQ(game.timer(), "0:00");
  EXPECT_TRUE(game.CanTap("Open it!"));
  EXPECT_FALSE(game.Shows("Skip wait"));
  game.JumpAndLand();
  EXPECT_GT(game.wallet().Bucks, 0);
}

}  // namespace
}  // namespace tumble::course_modes
