/*
 * Checks two timed prizes, the roulette wheel and the gift box, each of which measures its wait
 * from a time stamp kept in the preferences. Tests move that stamp into the past with SetAgo
 * instead of sitting out the wait, then let about a second pass so that the labels catch up. Wheel
 * extends the Workshop with a rigged draw, a wait for the end of the spin and a reading of the
 * sector at the pointer. The box is collected by walking into it, and payment is read from the
 * wallet.
 */
#include "plane_build/economy/prizes.h"

#include "plane_build/workshop.h"
#include "platform/core/math.h"
#include "services/ads/ad_service.h"

namespace tumble::plane_build {
namespace {

constexpr const char* kLastSpin = "LastRouletteSpinTime";

struct Wheel : Workshop {
  using Workshop::Workshop;

  // With every other weight at zero the draw can only land on this sector. Call it before the spin
  // starts, with an index from 0 to kSectors - 1.
  void Rig(int sector) const {
    wheel->sectorWeights = {};
    wheel->sectorWeights[sector] = 1;
  }
  // A failed ASSERT here leaves only this helper, and the calling test runs on to its own checks.
  void WaitForPrize() {
    ASSERT_TRUE(game.WaitUntil([&] { return !wheel->isSpinning(); }, 20));
  }
  /// The sector under the top pointer: sector i is drawn i x 45 degrees clockwise from it.
  int SectorUnderPointer() const {
    const float angle = EulerAngles(wheel->rectTransform->transform().localRotation()).z;
    // A turn of 135 degrees gives sector 3. Just short of a full turn, 359.9 rounds to 8, and the
    // remainder brings it back to sector 0.
    return RoundToInt(Repeat(angle, 360) / shell::PrizeWheel::kSectorAngle) % shell::PrizeWheel::kSectors;
  }
};

TEST(RouletteControllerBP, StopsOnThePrizeThatItPaysAndOffersTheCloseAfterEach) {
  Wheel shop;
  for (int sector = 0; sector < shell::PrizeWheel::kSectors; ++sector) {
    shop.wheel->butclose->SetActive(false);
    const int coins = shop.wallet->Bucks;
    // The part's name is empty for a sector without a part, and then the stock count must stay as
    // it was. Coins and parts are compared with their values before the spin, since prizes pile up
    // over the loop.
    const std::string_view part = RouletteControllerBP::PartOf(sector);
    const int parts = shop.stock->GetItemCount(part);
    shop.Rig(sector);
    shop.wheel->ForceSpin("Test");
    shop.WaitForPrize();
    EXPECT_EQ(shop.SectorUnderPointer(), sector);
    EXPECT_EQ(shop.wallet->Bucks - coins, RouletteControllerBP::CoinsOf(sector)) << sector;
    EXPECT_EQ(shop.stock->GetItemCount(part), parts + (part.empty() ? 0 : 1)) << sector;
    EXPECT_TRUE(shop.wheel->butclose->activeSelf()) << sector;
  }
  EXPECT_EQ(RouletteControllerBP::PartOf(0), parts::kTurbo);
  EXPECT_EQ(RouletteControllerBP::PartOf(3), parts::kRocket);
  EXPECT_EQ(RouletteControllerBP::PartOf(5), parts::kBenzin3);
  EXPECT_TRUE(shop.game.Logged("Приз: Бензин 3"));
  EXPECT_FALSE(Preferences::Has(kLastSpin)) << "only the free spin waits";

  shop.wheel->inventoryManager = nullptr;
  shop.wheel->butclose->SetActive(false);
  shop.Rig(3);
  shop.wheel->ForceSpin("Test");
  shop.WaitForPrize();
  // The one rocket is from sector 3 in the loop above. Without a stock the prize is lost, but the
  // player must still be offered the way out.
  EXPECT_EQ(shop.stock->GetItemCount(parts::kRocket), 1) << "no stock, no part";
  EXPECT_TRUE(shop.wheel->butclose->activeSelf());
}

TEST(RouletteControllerBP, TheFreeSpinWaitsFourHoursOnBothWheelsAndIsForfeitWhenTheWheelCloses) {
  // Four hours are 14,400 seconds, so a stamp 14,399 seconds old leaves one second to wait.
  Wheel shop({.prepare = [] { Workshop::SetAgo(kLastSpin, 14'399); }});
  EXPECT_EQ(shop.wheel->cooldownText->text(), "00:00:01");
  EXPECT_FALSE(shop.wheel->spinButton->interactable());
  shop.wheel->SpinRoulette();
  EXPECT_FALSE(shop.wheel->isSpinning());
  shop.game.Wait(1.1f);
  EXPECT_EQ(shop.wheel->cooldownText->text(), "");
  EXPECT_TRUE(shop.wheel->spintxt->activeSelf() && !shop.wheel->tt->activeSelf());

  // Five seconds make sure that the one-second wait below ends in the middle of the spin.
  shop.wheel->spinDuration = 5;
  shop.wheel->spin1Button->Click();
  ASSERT_TRUE(shop.wheel->isSpinning());
  EXPECT_EQ(Preferences::GetInt(kLastSpin), Workshop::Now()) << "stamped as it starts";
  shop.game.Wait(1);
  shop.wheel->SetEnabled(false);
  shop.wheel->SetEnabled(true);
  // Together with the second before, this runs past the spin's five seconds, so a spin that had
  // survived the closing would have paid by now.
  shop.game.Wait(6);
  EXPECT_EQ(shop.wallet->Bucks, 0) << "closed mid-spin, it pays nothing";
  EXPECT_FALSE(shop.wheel->butclose->activeSelf());
  EXPECT_EQ(EulerAngles(shop.wheel->rectTransform->transform().localRotation()).z, 0);
  // About 7 seconds of the four hours are gone, which leaves some 03:59:53. The prefix allows for
  // a few frames either way.
  EXPECT_THAT(shop.wheel->cooldownText->text(), ::testing::StartsWith("03:59:5"));
}

TEST(RouletteControllerBP, APaidSpinNeedsItsPriceAndAnEarnedOneFollowsIt) {
  Wheel shop({.prepare = [] {
    // One coin short of the price: 349 is refused, and 350 leaves a balance of 0. The stamp a
    // minute old rules out a free spin.
    Preferences::SetInt("Bucks", 349);
    Workshop::SetAgo(kLastSpin, 60);
  }});
  const int stamp = Preferences::GetInt(kLastSpin);
  shop.wheel->ForceSpinMON("Paid");
  EXPECT_TRUE(shop.wallet->NotEnoughMoney->activeSelf());
  EXPECT_FALSE(shop.wheel->isSpinning());

  shop.Rig(6);
  shop.wallet->AddCurrency(1);
  shop.wheel->ForceSpinMON("Paid");
  EXPECT_EQ(shop.wallet->Bucks, 0);
  services::AdMobService::Instance->OnUserEarnedReward.Raise(shell::reward::kSpin);
  // One wait covers both spins, so isSpinning must not read false between the paid spin and the
  // earned one that follows.
  shop.WaitForPrize();
  EXPECT_EQ(shop.wallet->Bucks, 200) << "two prizes of 100: the earned spin waited for the paid one";
  EXPECT_EQ(Preferences::GetInt(kLastSpin), stamp) << "neither touches the wait";
}

TEST(RouletteControllerBP, StaysInertWhenAPartIsMissing) {
  Wheel shop({.prepare = [] { Workshop::SetAgo(kLastSpin, 60); },
              .after = [](Workshop& workshop) { workshop.wheel->prizeText = nullptr; }});
  EXPECT_EQ(shop.game.TakeFaults(), 1);
  EXPECT_TRUE(shop.game.Logged("Один или несколько компонентов не назначены в инспекторе!"));
  shop.game.Wait(1.1f);
  EXPECT_EQ(shop.wheel->cooldownText->text(), "") << "no countdown runs";
  // Without a stamp the free spin would be due, so the wait cannot be what stops the click below.
  Preferences::Delete(kLastSpin);
  shop.wheel->spinButton->Click();
  EXPECT_FALSE(shop.wheel->isSpinning()) << "no button is wired";
}

constexpr const char* kLastGift = "LastGiftTime";
constexpr const char* kStoredGift = "CurrentReward";

TEST(GiftBoxCooldown, AFreshBoxWaitsTwentyMinutesAndKeepsItsAmountAcrossARestart) {
  Workshop shop;
  EXPECT_EQ(shop.box->_offline_money->text(), "0");
  EXPECT_THAT(shop.box->_time->text(), ::testing::AnyOf("20:00", "19:59"));
  EXPECT_NEAR(Preferences::GetInt(kLastGift), Workshop::Now(), 1);

  Workshop::SetAgo(kLastGift, 1200);
  shop.game.Wait(1.1f);
  const std::string amount = shop.box->_offline_money->text();
  EXPECT_THAT(std::stoi(amount), ::testing::AllOf(::testing::Ge(1), ::testing::Le(549)));
  // A single space marks a gift ready to collect, while "00:00" appears just after collecting,
  // until the next refresh.
  EXPECT_EQ(shop.box->_time->text(), " ");

  shop.game.Restart();
  shop.game.Wait(0.1f);
  // The draw is random, so the same amount after a restart has to come from the store.
  EXPECT_EQ(shop.box->_offline_money->text(), amount);
}

TEST(GiftBoxCooldown, PaysWhatItHoldsEvenBeforeItsTextHasCaughtUp) {
  Workshop shop;
  shop.WalkIntoTheBox();
  EXPECT_EQ(shop.wallet->Bucks, 0) << "still counting down";

  Preferences::SetInt(kStoredGift, 77);
  // The gift is now 100 seconds overdue, but no frame has refreshed the label. Payment must follow
  // the stored stamp and amount, not the text.
  Workshop::SetAgo(kLastGift, 1300);
  shop.WalkIntoTheBox();
  EXPECT_EQ(shop.wallet->Bucks, 77);
  EXPECT_EQ(shop.box->_offline_money->text(), "0");
  EXPECT_EQ(shop.box->_time->text(), "00:00");
  EXPECT_FALSE(Preferences::Has(kStoredGift));
  EXPECT_TRUE(shop.game.Logged("Награда выдана: 77!"));
  shop.game.Wait(1.1f);
  EXPECT_THAT(shop.box->_time->text(), ::testing::AnyOf("20:00", "19:59"));

  // Ready a moment ago: the box still shows its countdown and has drawn nothing.
  Workshop::SetAgo(kLastGift, 1200);
  // Guards the case under test: a space here would mean that the box had already refreshed and
  // drawn its amount.
  ASSERT_NE(shop.box->_time->text(), " ");
  shop.WalkIntoTheBox();
  const int paid = shop.wallet->Bucks - 77;
  EXPECT_THAT(paid, ::testing::AllOf(::testing::Ge(1), ::testing::Le(549)));
  EXPECT_NE(paid, 77) << "drawn as it is collected, not the last gift again";
  EXPECT_NEAR(Preferences::GetInt(kLastGift), Workshop::Now(), 1);
}

}  // namespace
}  // namespace tumble::plane_build
