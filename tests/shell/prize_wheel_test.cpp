/*
 * Plays the prize wheel in a simulated game with a chosen number of coins. Tests usually fix the
 * sector first, start a spin by button or by call, wait until the wheel is still, and compare the
 * wallet, the stored goods and the time of the last free spin.
 */
#include "shell/prizes/prize_wheel.h"

#include "platform/ui/label.h"
#include "support/plaza_game.h"

namespace tumble::shell {
namespace {

constexpr const char* kLastSpin = "LastRouletteSpinTime";

class WheelGame : public support::PlazaGame {
 public:
  explicit WheelGame(int coins) : PlazaGame(coins) { TapWhenThere("OpenWheel"); }

  static RouletteController& wheel() { return The<RouletteController>(); }
  // Only one weight is left above zero, so the draw can end in that sector alone.
  static void Rig(int sector) {
    wheel().sectorWeights = {};
    wheel().sectorWeights[sector] = 1;
  }
  void WaitForPrize() {
    ASSERT_TRUE(WaitUntil([] { return !wheel().isSpinning(); }, 20));
  }
  // The pointer is at the top of the wheel, so the caption under it is the highest label once the
  // wheel has stopped.
  static std::string CaptionUnderPointer() {
    const auto captions = wheel().rectTransform->object().GetAllBelow<Label>();
    return std::ranges::max(captions, {}, [](const auto& label) { return label->transform().position().y; })->text();
  }
};

TEST(PrizeWheel, StopsOnThePrizeThatItPays) {
  struct Case {
    const char* caption;
    int coins;
    const char* owned;
  };
  // Listed in sector order, since the loop rigs sector 0 for the first case and counts up. Coin
  // prizes leave owned null, which the check below tests before it reads a preference.
  const Case cases[] = {{"Speed", 0, "s"}, {"50", 50},       {"1000", 1000}, {"Carpet", 0, "k"},
                        {"2500", 2500},    {"Hand", 0, "r"}, {"100", 100},   {"250", 250}};
  WheelGame game(0);
  game.wheel().spinDuration = 0.2f;
  const size_t events = game.Events().size();
  for (int sector = 0; const auto& [caption, coins, owned] : cases) {
    const int before = game.wallet().Bucks;
    game.Rig(sector++);
    game.wheel().ForceSpin();
    game.WaitForPrize();
    EXPECT_EQ(game.CaptionUnderPointer(), caption);
    EXPECT_EQ(game.wallet().Bucks - before, coins);
    EXPECT_TRUE(!owned || Preferences::GetInt(owned) == 1) << caption;
  }
  EXPECT_EQ(game.Events().size(), events) << "a prize is not a purchase";
}

TEST(PrizeWheel, TheFreeSpinOutlastsItsPanelAndComesBackAfterFourHours) {
  WheelGame game(0);
  game.Rig(1);
  game.TapWhenThere("Free spin");
  // The panel closes while the wheel is turning, and the 50 coins must still be paid.
  game.TapWhenThere("Close");
  game.WaitForPrize();
  EXPECT_EQ(game.wallet().Bucks, 50);

  game.Restart();
  game.Enter();
  game.TapWhenThere("OpenWheel");
  EXPECT_FALSE(game.CanTap("Free spin") || game.CanTap("Hub"));
  const auto spinsAfter = [&](int seconds) {
    // Moves the last free spin into the past instead of waiting for hours.
    Preferences::SetInt(kLastSpin, static_cast<int>(RouletteController::GetUnixTimestamp()) - seconds);
    game.wheel().SpinRoulette();
    return game.wheel().isSpinning();
  };
  // 3725 seconds remain, which is 1 hour, 2 minutes and 5 seconds.
  EXPECT_FALSE(spinsAfter(14'400 - 3725));
  EXPECT_TRUE(game.Shows("01:02:05"));
  // One second short is refused; after the wait the button returns by itself. Exactly 14400 is
  // enough.
  EXPECT_FALSE(spinsAfter(14'399));
  game.Wait(2.1f);
  EXPECT_TRUE(game.CanTap("Free spin") && game.CanTap("Hub"));
  EXPECT_TRUE(spinsAfter(14'400));
}

TEST(PrizeWheel, APaidSpinNeedsItsPriceAndIsChargedOnce) {
  WheelGame game(349);
  game.TapWhenThere("Spin 350");
  EXPECT_TRUE(game.Shows("Not enough coins"));
  EXPECT_FALSE(game.wheel().isSpinning());
  game.wallet().NotEnoughMoney->SetActive(false);

  game.Rig(1);
  game.wallet().AddCurrency(1);
  game.TapWhenThere("Spin 350");
  EXPECT_EQ(game.wallet().Bucks, 0);
  game.wallet().AddCurrency(350);
  game.TapWhenThere("Spin 350");
  // Both taps come during the spin and must do nothing: the 350 coins stay, and no free spin is
  // recorded.
  game.TapWhenThere("Free spin");
  game.WaitForPrize();
  EXPECT_EQ(game.wallet().Bucks, 350 + 50);
  EXPECT_FALSE(Preferences::Has(kLastSpin));
}

TEST(PrizeWheel, ASpinEarnedDuringAnotherFollowsIt) {
  WheelGame game(350);
  game.Rig(6);
  game.TapWhenThere("Spin 350");
  game.WatchAd("Extra spin");
  EXPECT_EQ(game.wallet().Bucks, 0) << "the first is still turning";
  // The wheel counts as spinning until the second spin is over too, so both prizes of 100 are in
  // the wallet.
  game.WaitForPrize();
  EXPECT_EQ(game.wallet().Bucks, 200);
  EXPECT_EQ(game.Events().back().body, R"({"ad_type":"reward", "placement":"roulette_spin"})");
  EXPECT_FALSE(Preferences::Has(kLastSpin));
}

}  // namespace
}  // namespace tumble::shell
