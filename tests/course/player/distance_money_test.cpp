/*
 * Checks that distance along a 150 m line turns into money, progress texts and a stored best
 * percentage. Each test builds its own yard, puts the runner at chosen x positions, lets game time
 * pass, and then reads the labels, the wallet or the preferences. No input or physics moves the
 * runner, so each outcome depends on the positions alone. The expected sums rest on 10 coins a
 * metre unless a test sets another rate.
 */
#include "course/player/distance_money.h"
#include "content/kits/wallet_kit.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "shell/wallet/money_manager.h"
#include "support/test_game.h"

namespace tumble::course {
namespace {

/// A runner carried by hand along a 150 m line, paid by a real wallet.
struct DistanceYard {
  DistanceYard()
      : game([this](Scene& scene) {
          wallet = kits::AddWallet(scene);
          runner = scene.Add("Runner");
          Object& labels = scene.Add("Labels");
          tracker = labels.Add<PlayerProgressionTracker>();
          tracker->player = runner;
          tracker->startPointX = 0;
          tracker->endPointX = 150;
          tracker->moneyManager = wallet;
          tracker->accumulatedMoneyText = labels.AddChild("Money").Add<Label>();
          tracker->accumulatedMoneyText2 = labels.AddChild("MoneyOnReturn").Add<Label>();
          tracker->progressText = labels.AddChild("Percent").Add<Label>();
          tracker->distanceText = labels.AddChild("Distance").Add<Label>();
        }) {
    // Time for the tracker to run before a test reads a label or moves the runner.
    game.Wait(0.2f);
  }

  // Jumps straight to the position, then waits so that the tracker has seen it before the caller
  // reads anything. The points between are never visited.
  void RunTo(float x, float y = 0) {
    runner->transform().SetPosition({x, y, 0});
    game.Wait(0.3f);
  }
  const std::string& money() const { return tracker->accumulatedMoneyText->text(); }
  bool moneyShown() const { return tracker->accumulatedMoneyText->object().activeSelf(); }
  int coins() const { return wallet->Bucks; }

  Ref<shell::MoneyManager> wallet;
  Ref<Object> runner;
  Ref<PlayerProgressionTracker> tracker;
  // Declared last: members are built in this order, so the Refs that the scene callback fills
  // already exist when game receives it.
  support::TestGame game;
};

TEST(DistanceMoney, PaysTheWholeCourseOnceOrTwice) {
  // A new yard for each way of paying, since either one empties the sum. At 170 m the distance is
  // cut to 150, and 150 times 10 gives 1500 or, doubled, 3000.
  for (const int times : {1, 2}) {
    DistanceYard yard;
    const int before = yard.coins();
    yard.RunTo(75);
    EXPECT_EQ(yard.tracker->progressText->text(), "50%");
    EXPECT_EQ(yard.tracker->distanceText->text(), "75.0m / 150.0m");
    yard.RunTo(170);  // Beyond the end counts as the end.
    EXPECT_EQ(yard.money(), "+1500");
    EXPECT_EQ(yard.tracker->accumulatedMoneyText2->text(), "+1500");

    times == 1 ? yard.tracker->GiveAccumulatedMoney() : yard.tracker->GiveAccumulatedMoneyX2();
    EXPECT_EQ(yard.coins() - before, 1500 * times);
    EXPECT_EQ(yard.money(), "");
    EXPECT_EQ(yard.tracker->GetAccumulatedMoney(), 0);
    EXPECT_EQ(yard.moneyShown(), times == 1) << "the doubled pay hides the label";
    EXPECT_EQ(Preferences::GetFloat(PlayerProgressionTracker::kBestKey), 100);
  }
}

TEST(DistanceMoney, KeepsWhatWasEarnedUntilThePlayerStepsBehindTheLine) {
  DistanceYard yard;
  yard.RunTo(40);
  yard.RunTo(12);
  EXPECT_EQ(yard.money(), "+400") << "walking back";
  yard.RunTo(12, -30);
  EXPECT_EQ(yard.money(), "+400") << "fallen";
  EXPECT_TRUE(yard.moneyShown());
  yard.RunTo(-2);
  EXPECT_EQ(yard.money(), "");
  EXPECT_FALSE(yard.moneyShown());
  yard.tracker->GiveAccumulatedMoney();
  EXPECT_EQ(yard.coins(), 0);

  // Counting starts afresh after the step behind the line: 3 m pay 30, not the earlier 400 and
  // more.
  yard.RunTo(3);
  EXPECT_TRUE(yard.moneyShown()) << "it comes back as soon as there is money again";
  EXPECT_EQ(yard.money(), "+30");
  EXPECT_FLOAT_EQ(Preferences::GetFloat(PlayerProgressionTracker::kBestKey), 40 / 1.5f) << "the best stays";
}

TEST(DistanceMoney, RoundsHalfCoinsToTheEvenNeighbour) {
  // 25 m at 0.5 a metre are 12.5 coins, paid as 12; 27 m are 13.5, paid as 14. Plain rounding up
  // would pay 13 for the first.
  for (const auto& [metres, paid] : {std::pair{25.0f, 12}, {27.0f, 14}}) {
    DistanceYard yard;
    yard.tracker->moneyPerMeter = 0.5f;
    yard.RunTo(metres);
    yard.tracker->GiveAccumulatedMoney();
    EXPECT_EQ(yard.coins(), paid) << metres;
  }
}

TEST(DistanceMoney, MeasuresNothingBetweenEqualLines) {
  DistanceYard yard;
  // The start is 0 too, so the line has no length to divide by, and 50 m must still count as
  // nothing.
  yard.tracker->SetEndPoint(0);
  yard.RunTo(50);
  EXPECT_EQ(yard.tracker->GetProgressPercentage(), 0);
  EXPECT_EQ(yard.tracker->GetAccumulatedMoney(), 0);
}

TEST(DistanceMoney, AResetForgetsTheBest) {
  DistanceYard yard;
  // Stored by hand so that the reset has a key to remove.
  Preferences::SetFloat(PlayerProgressionTracker::kProgressKey, 30);
  yard.RunTo(60);
  yard.tracker->ResetProgress();
  EXPECT_EQ(PlayerProgressionTracker::GetMaxDistancePercentage(), 0);
  EXPECT_FALSE(Preferences::Has(PlayerProgressionTracker::kProgressKey));
  EXPECT_FALSE(yard.moneyShown());
}

}  // namespace
}  // namespace tumble::course
