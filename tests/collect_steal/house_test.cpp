/*
 * Checks how the house grows by purchases and how it comes back from its stored values. Each
 * purchase opens the next step: a new floor arrives with its first slot, and the second slot is
 * bought before the next floor is offered. Floors above the third are copies, and their slots must
 * get the same ids after a restart to find their records again. The later tests restart the game
 * early or with inconsistent stored values and check that the house is still whole.
 */
#include <climits>
#include <cmath>

#include "collect_steal/house_site.h"
#include "platform/ui/label.h"

namespace tumble::collect_steal {
namespace {

using testing::HouseSite;

std::string PriceText(const HouseSite& site) { return site.house().floorPriceText->text(); }

// An empty reference counts as not shown.
bool Shown(const Ref<StoragePoint>& slot) { return slot && slot->object().IsActive(); }

TEST(House, AFirstStartOwnsFloorOneAndOffersFloorTwo) {
  HouseSite site;
  EXPECT_TRUE(std::ranges::all_of(site.Slots(1), Shown));
  EXPECT_FALSE(site.house().floor2Template->IsActive() || site.house().floor3Template->IsActive());
  EXPECT_EQ(site.house().nextFloorNumberText->text(), "Floor 2");
  EXPECT_EQ(PriceText(site), "$1.0K");
  EXPECT_EQ(site.house().totalUnlockedStorage, 2);
}

TEST(House, GrowsSlotBySlotAndFloorByFloorForTheExactPrice) {
  HouseSite site;
  site.SetCoins(999);
  EXPECT_FALSE(site.house().TryPurchaseFloor());
  EXPECT_EQ(site.wallet().Bucks, 999);

  site.SetCoins(1000);
  site.house().OnPurchaseFloorClicked();
  EXPECT_EQ(site.wallet().Bucks, 0);
  EXPECT_TRUE(site.house().floor2Template->IsActive());
  EXPECT_TRUE(Shown(site.Slots(2)[0]));
  EXPECT_FALSE(Shown(site.Slots(2)[1]));
  EXPECT_EQ(site.house().nextFloorNumberText->text(), "Storage 2/2");
  // Three slots are unlocked, so the next costs 100 x 1.5^3.
  EXPECT_EQ(PriceText(site), "$338");

  site.SetCoins(338);
  site.house().OnPurchaseFloorClicked();
  EXPECT_EQ(site.wallet().Bucks, 0) << "337.5 rounds to the even 338";
  EXPECT_TRUE(Shown(site.Slots(2)[1]));
  EXPECT_EQ(site.house().nextFloorNumberText->text(), "Floor 3");
  EXPECT_EQ(site.house().NextFloorPrice(), 2000);
}

TEST(House, CopiesTheUpperFloorsAboveFloorThreeAndRebuildsThemWithTheirIds) {
  HouseSite site;
  site.SetCoins(1'000'000);
  for (int i = 0; i < 6; ++i) site.house().OnPurchaseFloorClicked();  // floors 2 to 4, each with its second slot
  EXPECT_EQ(site.house().CurrentFloorCount(), 4);
  // Floors 1 to 3 belong to the scene, so the first entry among the spawned floors is floor 4.
  const Ref<Object> copy = site.house().spawnedFloors.at(0);
  EXPECT_EQ(copy->name, "Floor_4");
  EXPECT_EQ(copy->transform().position().y - site.house().floor3Template->transform().position().y,
            HouseSite::kFloorHeight);
  StoragePoint& high = site.Slot(4, 0);
  site.game.Frames(2);
  const int id = high.storagePointId;
  EXPECT_NE(id, site.Slot(2, 0).storagePointId);
  // The id follows from the position, so a copy 5 m higher differs from its template, and the same
  // floor rebuilt in the same place gets its old id.
  EXPECT_EQ(id, StoragePointIdAt(high.transform().position()));
  site.Carry(BrainrotRarity::Rare, "yak", 7);
  site.Stay(high);
  ASSERT_TRUE(high.HasBrainrot());

  site.Restart();
  EXPECT_EQ(site.house().CurrentFloorCount(), 4);
  // `high` belongs to the scene before the restart, so the slot is looked up again.
  EXPECT_EQ(site.Slot(4, 0).storagePointId, id);
  EXPECT_EQ(site.Slot(4, 0).installedBrainrotId, "Rare_yak");
  EXPECT_TRUE(Shown(site.Slots(4)[1]));
}

TEST(House, LeavingInTheFirstFrameKeepsTheBoughtHouseAndTheSlots) {
  HouseSite site;
  site.SetCoins(1'000'000);
  for (int i = 0; i < 3; ++i) site.house().OnPurchaseFloorClicked();
  site.Carry(BrainrotRarity::Common, "sock", 2);
  site.Stay(site.Slot(2, 0));
  const std::string record =
      Preferences::GetString(fmt::format("RuvoriZozerer_StoragePointFull_{}", site.Slot(2, 0).storagePointId));

  // The slot's picture has to load first, so the house and the slots are still waiting when the game quits.
  site.game.Restart();
  // The first restart ends without a frame being run, so this one quits a house that has not
  // finished loading. Saving its unfinished state would replace the good values checked below.
  site.game.Restart();
  EXPECT_EQ(Preferences::GetInt("RuvoriZozerer_HouseFloors"), 3);
  // Pairs of floor and unlocked slots. The three purchases were floor 2, its second slot and floor
  // 3, which leaves floor 3 with one.
  EXPECT_EQ(Preferences::GetString("RuvoriZozerer_HouseUnlockedStorage"), "1:2,2:2,3:1");
  site.game.Frames(3);
  EXPECT_EQ(site.house().CurrentFloorCount(), 3);
  EXPECT_EQ(site.Slot(2, 0).installedBrainrotId, "Common_sock");
  EXPECT_THAT(record, ::testing::StartsWith("Common_sock|1|"));
}

TEST(House, AStoredTotalBeyondTheSlotsItHoldsPricesTheNextUnlockWithinReach) {
  HouseSite site;
  // The price of a slot grows by a factor of 1.5 with each one unlocked, so this total taken as it
  // stands would push it to infinity.
  site.RestartAfter([] { Preferences::SetInt("RuvoriZozerer_HouseTotalUnlocked", INT_MAX); });
  size_t slots = 0;
  for (const int floor : {1, 2, 3}) slots += site.Slots(floor).size();
  EXPECT_LE(site.house().totalUnlockedStorage, static_cast<int>(slots));
  EXPECT_TRUE(std::isfinite(site.house().NextStorageUnlockPrice()));
}

TEST(House, AStoredMapWithoutFloorOneStillShowsAllOfIt) {
  HouseSite site;
  site.RestartAfter([] {
    // Only floor 2 is listed, with one slot; floor 1 must still open with both of its own.
    Preferences::SetString("RuvoriZozerer_HouseUnlockedStorage", "2:1");
    Preferences::SetInt("RuvoriZozerer_HouseFloors", 2);
    Preferences::SetInt("RuvoriZozerer_CurrentUpgradeFloor", 0);
  });
  EXPECT_TRUE(std::ranges::all_of(site.Slots(1), Shown));
  EXPECT_TRUE(Shown(site.Slots(2)[0]));
  EXPECT_EQ(site.house().GetCurrentUpgradeFloor(), 2) << "an upgrade floor of 0 becomes the floor count";
}

}  // namespace
}  // namespace tumble::collect_steal
