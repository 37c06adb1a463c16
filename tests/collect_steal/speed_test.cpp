/*
 * Tests speed points from purchase to walking speed, the rebirth that trades them for an income
 * multiplier, and the switch between full and base speed. A test grants or buys points through the
 * managers or the rig's buttons, then reads the result at the far end: the walker, the wallet, the
 * labels or the store. Purchases, rebirths and the toggle all bear on the walker's
 * MaxStableMoveSpeed, so several tests check that one does not undo another. The toggle also needs
 * time to pass, first to load and then to ease between speeds.
 */
#include "collect_steal/speed_rig.h"
#include "platform/animation/animator.h"
#include "platform/storage/preferences.h"

namespace tumble::collect_steal {
namespace {

using testing::SpeedRig;

TEST(PlayerSpeed, RunsFasterByATenthAPointAndTheRunAnimationKeepsPace) {
  SpeedRig rig;
  struct Case {
    int points;
    float speed, animation;
  };
  // The speed is 10 plus 0.1 a point, and the animation rate is that speed over 10. At 250 points
  // that gives 35 and 3.5, which the limit cuts to 3.
  for (const Case c : {Case{0, 10, 1}, {25, 12.5f, 1.25f}, {250, 35, 3}}) {
    SCOPED_TRACE(c.points);
    // The cases share one rig, so the points start again from 0.
    rig.speed().currentSpeedPoints = 0;
    rig.speed().AddSpeedPoints(c.points);
    if (c.points == 0) rig.speed().SyncAnimationSpeed();
    EXPECT_FLOAT_EQ(rig.speed().CurrentSpeed(), c.speed);
    EXPECT_FLOAT_EQ(rig.speed().CurrentAnimationSpeed(), c.animation) << "clamped at 3";
  }
}

TEST(PlayerSpeed, EachCoinPurchaseRaisesLaterPricesAndTheWalletPaysHalvesToEven) {
  SpeedRig rig;
  // A point costs 100, times 1.15 for each coin purchase so far, whatever its size. The failed
  // second attempt does not count: five points then cost 500 x 1.15 = 575, and ten after that 1000
  // x 1.3225 = 1322.5.
  rig.SetCoins(100);
  EXPECT_TRUE(rig.speed().TryPurchaseSpeed(1));
  EXPECT_EQ(rig.wallet().Bucks, 0) << "a price equal to the balance is paid";
  EXPECT_FALSE(rig.speed().TryPurchaseSpeed(1));

  rig.SetCoins(1000);
  EXPECT_TRUE(rig.speed().TryPurchaseSpeed(5));  // 575
  EXPECT_FLOAT_EQ(rig.speed().GetPriceForPoints(10), 1322.5f);
  rig.board().Refresh();
  EXPECT_EQ(SpeedRig::Text(rig.board().card10.priceText), "1.3K");
  EXPECT_EQ(SpeedRig::Text(rig.board().card1.priceText), "132");
  rig.SetCoins(5000);
  ASSERT_TRUE(rig.speed().TryPurchaseSpeed(10));
  EXPECT_EQ(rig.wallet().Bucks, 5000 - 1322) << "1322.5 rounds to even";
  EXPECT_NEAR(rig.speed().GetPriceForPoints(10), 1520.87f, 0.01f);
  rig.SetCoins(5000);
  ASSERT_TRUE(rig.speed().TryPurchaseSpeed(10));
  // 1000 x 1.15 cubed is 1520.875. The price keeps its fraction, while the wallet pays whole
  // coins.
  EXPECT_EQ(rig.wallet().Bucks, 5000 - 1521);

  const float before = rig.speed().GetPriceForPoints(1);
  EXPECT_TRUE(rig.speed().PurchaseSpeedIAP(5));
  EXPECT_EQ(rig.speed().SpeedPoints(), 1 + 5 + 10 + 10 + 5);
  EXPECT_FLOAT_EQ(rig.speed().GetPriceForPoints(1), before) << "a grant leaves the prices";
  EXPECT_FALSE(rig.speed().PurchaseSpeedIAP(0));
  EXPECT_FALSE(rig.speed().TryPurchaseSpeed(-1));
}

TEST(PlayerSpeed, ACardThatCannotBePaidOpensItsPanelAndBuysNothing) {
  SpeedRig rig;
  rig.SetCoins(99);
  rig.game.Frames(1);
  SpeedPurchaseCardUI& card = rig.board().card1;
  card.purchaseButton->Click();
  EXPECT_TRUE(card.Nomaoney->activeSelf());
  EXPECT_EQ(rig.speed().SpeedPoints(), 0);
  EXPECT_EQ(rig.wallet().Bucks, 99);

  // No frame runs between the new balance and the click, so the button has to judge by the coins
  // held at that moment.
  rig.SetCoins(100);
  card.purchaseButton->Click();
  EXPECT_EQ(rig.speed().SpeedPoints(), 1) << "the coins that came made it payable";
  rig.board().card10.iapButton->Click();
  EXPECT_EQ(rig.speed().SpeedPoints(), 11);
  EXPECT_EQ(SpeedRig::Text(rig.board().card1.currentPointsText), "11");
  EXPECT_EQ(SpeedRig::Text(rig.board().card5.afterUpgradePointsText), "16");
}

TEST(PlayerSpeed, KeepsPointsAcrossARestartAndAManagerGoneBeforeItLoadedWritesNothing) {
  SpeedRig rig;
  rig.speed().PurchaseSpeedIAP(30);
  rig.SetCoins(100);
  rig.speed().TryPurchaseSpeed(1);
  rig.game.Restart();
  rig.game.Frames(3);
  // 30 granted and 1 bought give 31 points but a single purchase, and a speed of 10 + 3.1.
  EXPECT_EQ(rig.speed().SpeedPoints(), 31);
  EXPECT_EQ(rig.speed().TotalPurchases(), 1);
  EXPECT_FLOAT_EQ(rig.walker().MaxStableMoveSpeed, 13.1f);

  // A manager that goes before it has read the store, as when the scene is left at once, writes nothing over it.
  rig.speed().object().DestroyNow();
  // No frame runs in this manager's short life, so it has not read the stored points. Saving its
  // own on the way out would replace the 31. The store lives on another object and outlasts the
  // managers.
  PlayerSpeedManager& late = Scene::Active().Add("Late").Add<PlayerSpeedManager>();
  EXPECT_FALSE(late.isInitialized);
  late.object().DestroyNow();
  EXPECT_EQ(SaveManagerEscape::Instance->LoadPlayerSpeed(), 31);
  EXPECT_EQ(SaveManagerEscape::Instance->LoadSpeedPurchases(), 1);
}

TEST(Rebirth, NeedsTheRequiredPointsAndTradesThemForIncome) {
  SpeedRig rig;
  // One point short of the first requirement of 40.
  rig.speed().PurchaseSpeedIAP(39);
  rig.game.Frames(2);
  rig.panel().OpenPanel();
  EXPECT_FALSE(rig.panel().premiumRebirthButton->interactable());
  rig.panel().standardRebirthButton->Click();
  EXPECT_TRUE(rig.panel().SpeedPanelADD->activeSelf());
  EXPECT_EQ(rig.rebirth().RebirthCount(), 0);

  rig.SetCoins(1000);
  rig.speed().TryPurchaseSpeed(1);  // 40 points, and one purchase to be forgotten
  // The panel follows the points at once; no frame runs between the purchase and this check.
  EXPECT_TRUE(rig.panel().premiumRebirthButton->interactable());
  rig.panel().standardRebirthButton->Click();
  // The standard form clears both the points and the purchase count, so walking falls back to 10
  // and a point costs 100 again. In return the multiplier rises from 1 to 1.5 and the next
  // requirement from 40 to 50.
  EXPECT_EQ(rig.speed().SpeedPoints(), 0);
  EXPECT_FLOAT_EQ(rig.walker().MaxStableMoveSpeed, 10);
  EXPECT_EQ(rig.speed().TotalPurchases(), 0);
  EXPECT_EQ(SpeedRig::Text(rig.board().card1.priceText), "100") << "the board shows the prices after the reset";
  EXPECT_FLOAT_EQ(rig.rebirth().CurrentMultiplier(), 1.5f);
  EXPECT_EQ(rig.rebirth().RebirthCount(), 1);
  EXPECT_EQ(rig.rebirth().RequiredSpeed(), 50);
  EXPECT_EQ(SpeedRig::Text(rig.rebirth().multiplier3DText), "1,5X");
  EXPECT_EQ(SpeedRig::Text(rig.panel().speedProgressText), "0/50");
  EXPECT_FLOAT_EQ(SaveManagerEscape::Instance->LoadRebirthMultiplier(), 1.5f) << "what every slot reads";
}

TEST(Rebirth, ThePremiumFormKeepsThePointsButStartsThePricesAgain) {
  SpeedRig rig;
  int global = 0;
  // Counts completed rebirths of both forms. The refused premium attempt further down must not
  // raise the event, or the count would end at 4.
  RebirthManager::OnGlobalRebirthCompleted().Subscribe(rig.rebirth(), [&] { ++global; });
  // 35 granted and 5 bought make exactly 40. The premium form leaves them in place, so 10 more
  // reach the next requirement of 50, and another 10 the 60 after it.
  rig.speed().PurchaseSpeedIAP(35);
  rig.SetCoins(10000);
  rig.speed().TryPurchaseSpeed(5);
  rig.game.Frames(1);
  rig.panel().premiumRebirthButton->Click();
  EXPECT_EQ(rig.speed().SpeedPoints(), 40);
  EXPECT_EQ(rig.speed().TotalPurchases(), 0);
  EXPECT_EQ(SpeedRig::Text(rig.board().card1.priceText), "100");
  EXPECT_FALSE(rig.rebirth().TryPremiumRebirth()) << "the next one needs 50";
  rig.speed().PurchaseSpeedIAP(10);
  EXPECT_TRUE(rig.rebirth().TryPremiumRebirth());
  rig.speed().PurchaseSpeedIAP(10);
  EXPECT_TRUE(rig.rebirth().TryStandardRebirth());
  // 1.5 cubed, which the labels round to one decimal and write with a comma.
  EXPECT_FLOAT_EQ(rig.rebirth().CurrentMultiplier(), 3.375f);
  EXPECT_EQ(SpeedRig::Text(rig.rebirth().multiplier3DText), "3,4X");
  rig.panel().Refresh();
  EXPECT_EQ(SpeedRig::Text(rig.panel().currentMultiplierText), "3,4x");
  EXPECT_EQ(global, 3);

  rig.game.Restart();
  rig.game.Frames(3);
  EXPECT_EQ(rig.rebirth().RebirthCount(), 3);
  EXPECT_EQ(rig.rebirth().RequiredSpeed(), 70);
}

TEST(Rebirth, RepairsAStoredNeedOrMultiplierOfNothing) {
  SpeedRig rig;
  // The store's own floor for this value is 0, so the rebirth manager has to repair it; a
  // requirement of 0 would make a rebirth cost nothing.
  Preferences::SetInt("RuvoriZozerer_RequiredSpeedForRebirth", 0);
  Preferences::SetFloat("RuvoriZozerer_RebirthMultiplier", 0);
  rig.game.Restart();
  rig.game.Frames(3);
  EXPECT_EQ(rig.rebirth().RequiredSpeed(), 40);
  EXPECT_FLOAT_EQ(rig.rebirth().CurrentMultiplier(), 1);
}

TEST(Rebirth, JumpPointsRaiseTheJumpWhicheverTheModeUntilASwitchToSlow) {
  SpeedRig rig({.jumpPoints = true});
  rig.game.Wait(2.1f);
  ASSERT_TRUE(rig.toggle().isInitialized);
  // A standard rebirth empties the points, so a round grants the full requirement, 40 and then 50.
  // Two jump points a rebirth make 4, on top of a base jump of 13.
  for (int i = 0; i < 2; ++i) {
    rig.speed().PurchaseSpeedIAP(rig.rebirth().RequiredSpeed());
    ASSERT_TRUE(rig.rebirth().TryStandardRebirth());
  }
  EXPECT_EQ(rig.rebirth().JumpPoints(), 4);
  EXPECT_FLOAT_EQ(rig.walker().JumpSpeed, 17);
  rig.toggle().SetSlowMode();
  EXPECT_FLOAT_EQ(rig.walker().JumpSpeed, 13);
  rig.game.Wait(0.6f);
  // Meets the third requirement. Six jump points then give 13 + 6 = 19.
  rig.speed().PurchaseSpeedIAP(60);
  ASSERT_TRUE(rig.rebirth().TryStandardRebirth());
  EXPECT_FLOAT_EQ(rig.walker().JumpSpeed, 19) << "the rebirth's jump, which the toggle leaves alone in Slow mode";
  EXPECT_FLOAT_EQ(rig.walker().MaxStableMoveSpeed, rig.speed().BaseSpeed());
  rig.toggle().SetMaxMode();
  rig.toggle().SetSlowMode();
  EXPECT_FLOAT_EQ(rig.walker().JumpSpeed, 13) << "until the next switch";
}

TEST(SpeedToggle, StartsInMaxAndIgnoresPressesUntilItHasLoaded) {
  SpeedRig rig;
  rig.toggle().ToggleSpeedMode();
  EXPECT_TRUE(rig.toggle().IsMaxMode()) << "too early";
  rig.game.Wait(2.1f);
  EXPECT_TRUE(rig.toggle().isInitialized);
  EXPECT_TRUE(rig.toggle().IsMaxMode());
  EXPECT_FLOAT_EQ(rig.toggle().TransitionProgress(), 1);
  EXPECT_EQ(SpeedRig::Text(Scene::Active().Find<SpeedToggleUI>()->modeText), "MAX");
}

TEST(SpeedToggle, EasesBetweenTheSpeedsAndReversesFromWhereItIs) {
  SpeedRig rig;
  rig.speed().PurchaseSpeedIAP(40);
  rig.game.Frames(3);
  ASSERT_TRUE(rig.toggle().isInitialized);
  // 40 points add 4 to the base 10 in Max mode. The easing curve passes through a half at its
  // middle, so halfway between the modes the speed is 12.
  EXPECT_FLOAT_EQ(rig.toggle().MaxModeSpeed(), 14);
  EXPECT_FLOAT_EQ(rig.toggle().SlowModeSpeed(), 10);
  EXPECT_FLOAT_EQ(SpeedToggleManager::EaseInOutQuad(0.5f), 0.5f);

  Scene::Active().Find<SpeedToggleUI>()->toggleButton->Click();
  EXPECT_FALSE(rig.toggle().IsMaxMode());
  rig.game.Wait(0.25f);
  EXPECT_NEAR(rig.walker().MaxStableMoveSpeed, 12, 0.3f) << "halfway";
  // Progress is 1 when settled in Max and falls on the way to Slow, so climbing back takes 1 -
  // reached of the full duration: from about 0.5, half of it.
  const float reached = rig.toggle().TransitionProgress();
  rig.toggle().ToggleSpeedMode();
  EXPECT_TRUE(rig.toggle().IsMaxMode());
  const float back = Time::Now();
  ASSERT_TRUE(rig.game.WaitUntil([&] { return rig.toggle().TransitionProgress() >= 1; }, 1));
  EXPECT_NEAR(Time::Now() - back, (1 - reached) * rig.toggle().transitionDuration, 0.04f)
      << "the way back takes the time of the distance covered";
  EXPECT_FLOAT_EQ(rig.walker().MaxStableMoveSpeed, 14);

  rig.toggle().SetSlowMode();
  rig.game.Wait(0.6f);
  EXPECT_FLOAT_EQ(rig.walker().MaxStableMoveSpeed, 10);
  rig.game.Restart();
  rig.game.Wait(0.2f);
  EXPECT_FALSE(rig.toggle().IsMaxMode()) << "the mode is kept";
  EXPECT_FLOAT_EQ(rig.walker().MaxStableMoveSpeed, 10);
}

TEST(SpeedToggle, SlowModeKeepsTheBaseSpeedWhenPointsAreBought) {
  SpeedRig rig;
  rig.speed().PurchaseSpeedIAP(20);
  rig.game.Frames(3);
  // SetModeInstant skips the easing, so no waiting is needed. The purchase makes 25 points, worth
  // 12.5, but that speed must not reach the walker until Max returns.
  rig.toggle().SetModeInstant(false);
  rig.SetCoins(1000);
  ASSERT_TRUE(rig.speed().TryPurchaseSpeed(5));
  EXPECT_FLOAT_EQ(rig.walker().MaxStableMoveSpeed, 10) << "the label says SLOW";
  rig.toggle().SetModeInstant(true);
  EXPECT_FLOAT_EQ(rig.walker().MaxStableMoveSpeed, 12.5f);
}

TEST(PlayerSpeed, OperationsThatNothingCallsSpendPointsDescribeTheAnimationAndTakeAController) {
  SpeedRig rig;
  rig.speed().PurchaseSpeedIAP(30);
  // Spending more than the 30 held, or nothing at all, is refused. Spending 10 is saved at once
  // and leaves a speed of 10 + 2.
  EXPECT_FALSE(rig.speed().SpendSpeedPoints(31));
  EXPECT_FALSE(rig.speed().SpendSpeedPoints(0));
  EXPECT_TRUE(rig.speed().SpendSpeedPoints(10));
  EXPECT_EQ(SaveManagerEscape::Instance->LoadPlayerSpeed(), 20);
  EXPECT_FLOAT_EQ(rig.walker().MaxStableMoveSpeed, 12);
  const std::string info = rig.speed().GetAnimationSpeedInfo();
  EXPECT_NE(info.find("  Current Movement Speed: 12.00\n"), std::string::npos) << info;
  EXPECT_NE(info.find("  Final Speed (clamped): 1.200\n"), std::string::npos) << info;
  EXPECT_NE(info.find("  Synced Animators: 1"), std::string::npos) << info;
  // Plants a wrong speed so the next call has something to correct: setting even the same
  // controller applies the current speed to it again.
  rig.walker().MaxStableMoveSpeed = 3;
  rig.speed().SetCharacterController(rig.speed().characterController);
  EXPECT_FLOAT_EQ(rig.walker().MaxStableMoveSpeed, 12);

  rig.panel().TogglePanel();
  EXPECT_TRUE(rig.panel().shopPanel->activeSelf());
  rig.panel().TogglePanel();
  EXPECT_FALSE(rig.panel().shopPanel->activeSelf());
}

}  // namespace
}  // namespace tumble::collect_steal
