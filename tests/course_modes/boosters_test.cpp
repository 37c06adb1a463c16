/*
 * Plays through the pads that lend or sell higher jumps and faster running, and a block that gives
 * way underfoot. Most tests load a course, step on a pad and tap its offer, or call the pad's own
 * methods, then read the controller's JumpSpeed or MaxStableMoveSpeed as game time passes. Several
 * pads write to those same two values, so the tests with two pads check which one has the last
 * word when a rent ends.
 */
#include "course_modes/boosters.h"

#include "course/player/walking_controller.h"
#include "course_modes/moving_props.h"
#include "platform/ui/label.h"
#include "shell/wallet/money_manager.h"
#include "support/park_game.h"

namespace tumble::course_modes {
namespace {

struct Boosters : ::testing::Test {
  support::ParkGame game;

  void EnterCourse() {
    game.Wait(0.5f);
    game.LoadScene(4);
  }
  course::MyCharacterController& legs() { return game.The<course::MyCharacterController>(); }
  // Goes to a spot away from the pad first, so that a repeated call counts as a new entry and not
  // as standing still.
  template <class Pad>
  void StepOnto() {
    for (const Vec3 at : {Vec3(-15, 0, 0), game.The<Pad>().transform().position()}) {
      game.PlacePlayer(at);
      game.Wait(0.2f);
    }
  }
};

TEST_F(Boosters, ARentLastsTwentySecondsOfPlay) {
  EnterCourse();
  StepOnto<SpringReward>();
  game.TapWhenThere("Try for 20 s");
  game.TapWhenThere("Collect");
  EXPECT_EQ(game.Events().back().body, R"({"ad_type":"reward", "placement":"jump_rent"})");
  // A minute in the background must not use up the rent: after 19 s of play the timer still shows
  // 1, and one more second ends it.
  game.Background(60);
  game.Wait(19);
  EXPECT_TRUE(game.Shows(" 1"));
  EXPECT_EQ(legs().JumpSpeed, 20);
  game.Wait(1);
  EXPECT_EQ(legs().JumpSpeed, 13);
}

TEST_F(Boosters, OneThatIsBoughtTogglesAtEachEntryAlsoAfterARestart) {
  Preferences::SetInt("Bucks", 50'000);
  EnterCourse();
  StepOnto<SpringSpeedReward>();
  game.TapWhenThere("Keep for 50K");
  EXPECT_EQ(legs().MaxStableMoveSpeed, 12);
  game.Restart();
  EnterCourse();
  // The purchase survives the restart, but the first entry is what switches it on again. The
  // second switches it off, back to 7, and the third on.
  for (const float speed : {12, 7, 12}) {
    StepOnto<SpringSpeedReward>();
    EXPECT_EQ(legs().MaxStableMoveSpeed, speed);
    EXPECT_FALSE(game.CanTap("Keep for 50K"));
  }
}

TEST_F(Boosters, WalkingAwayClosesTheOffer) {
  EnterCourse();
  StepOnto<SpringReward>();
  EXPECT_TRUE(game.CanTap("Try for 20 s"));
  game.Stick({0, 1});
  game.Wait(0.6f);
  EXPECT_FALSE(game.CanTap("Try for 20 s"));
}

TEST_F(Boosters, ARentEndsOnTimeWhateverAnotherPadSetMeanwhile) {
  game.Wait(0.5f);
  game.LoadScene(8);
  std::vector<Ref<SpringSpeedReward>> pads = Scene::Active().FindAll<SpringSpeedReward>();
  // Pads with isgiver unset are rented for an ad; those with it set are free.
  const auto rented = std::ranges::find(pads, false, &SpringSpeedReward::isgiver);
  const auto free = std::ranges::find(pads, true, &SpringSpeedReward::isgiver);
  ASSERT_TRUE(rented != pads.end() && free != pads.end());

  (*rented)->Ad();
  EXPECT_EQ(legs().MaxStableMoveSpeed, 18);
  game.Wait(5);
  (*free)->GetSpring();
  EXPECT_EQ(legs().MaxStableMoveSpeed, 14);
  game.Wait(10.5f);
  EXPECT_TRUE((*rented)->SpringActive());
  EXPECT_TRUE((*rented)->TimerUI->activeSelf());
  // 5 and 10.5 s have passed, so 4.5 of the 20 remain, shown rounded up. The free pad's visit
  // neither stopped nor restarted the clock.
  EXPECT_EQ((*rented)->timerText->text(), " 5");
  game.Wait(5);
  EXPECT_FALSE((*rented)->SpringActive());
  EXPECT_FALSE((*rented)->TimerUI->activeSelf());
  EXPECT_EQ(legs().MaxStableMoveSpeed, 14) << "the free pad's pace goes with the rent";
  (*free)->OffSpring();
  EXPECT_EQ(legs().MaxStableMoveSpeed, SpringSpeedReward::kPlainSpeed);
}

TEST_F(Boosters, TheEndOfARentedPairOfBootsLeavesTheFreeBootsTakenMeanwhile) {
  // Boot Quest, where the player cannot jump without boots, and the river's boots are free.
  game.Wait(0.5f);
  game.LoadScene(5);
  // Inactive pads are searched too, since a pad need not be showing yet.
  std::vector<Ref<SpringReward>> pads = Scene::Active().FindAll<SpringReward>(Search::IncludeInactive);
  const auto rented = std::ranges::find(pads, false, &SpringReward::isgiver);
  const auto free = std::ranges::find(pads, true, &SpringReward::isgiver);
  ASSERT_TRUE(rented != pads.end() && free != pads.end());
  (*rented)->Ad();
  (*free)->GetSpring();
  // Read from the controller, so the test does not depend on how strong the free boots are.
  const float freeJump = legs().JumpSpeed;
  EXPECT_GT(freeJump, 0);
  // Just past the 20 s of the rent.
  game.Wait(20.5f);
  EXPECT_FALSE((*rented)->SpringActive());
  EXPECT_EQ(legs().JumpSpeed, freeJump) << "the rent's end took the free boots off";
}

TEST_F(Boosters, MultiplyingBootsMultiplyOnceAndDivideBack) {
  EnterCourse();
  auto& boots = Scene::Active().Add("Boots").Add<SpringReward1>();
  boots.moneyManager = game.The<shell::MoneyManager>();
  game.Frames();
  boots.GetSpring();
  // A second call while the boots are on must change nothing: 13 times 1.5 is 19.5, and
  // multiplying again would give 29.25.
  boots.GetSpring();
  EXPECT_FLOAT_EQ(legs().JumpSpeed, 19.5f);
  boots.OffSpring();
  EXPECT_FLOAT_EQ(legs().JumpSpeed, 13);
}

TEST_F(Boosters, ACrumblingBlockDropsWhoeverLingersAndComesBack) {
  Preferences::SetInt("Helllevel", 17);
  EnterCourse();
  StepOnto<spiral>();
  const Object& block = game.The<spiral>().object();
  game.Wait(0.8f);
  // With the 0.2 s spent in StepOnto, the player has a second to drop more than a metre below the
  // block.
  EXPECT_LT(game.Player()->transform().position().y, block.transform().position().y - 1);
  game.Wait(3.6f);
  EXPECT_TRUE(block.activeSelf());
}

}  // namespace
}  // namespace tumble::course_modes
