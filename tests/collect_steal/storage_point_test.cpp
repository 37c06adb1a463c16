/*
 * Tests a storage slot through its life: a carried find is installed, earns coins up to a cap, is
 * upgraded, sold, taken back or swapped, and is read from the store after a restart. HouseSite
 * supplies the slots, the player's hands and the wallet, and lets a test place the player and pass
 * time. Where the way in does not matter, a test installs straight on the slot at a chosen level.
 * The restart tests plant a record, rebuild the scene and fetch the slot again by its place in the
 * house.
 */
#include <climits>

#include "collect_steal/coins.h"
#include "collect_steal/house/slot_shared.h"
#include "collect_steal/house_site.h"
#include "collect_steal/rebirth/rebirth_manager.h"
#include "platform/ui/label.h"

namespace tumble::collect_steal {
namespace {

using testing::HouseSite;

constexpr int64_t kNow = support::VirtualClock::kNewYearNoon2027;

TEST(StoragePoint, TakesItsIdFromWhereItStands) {
  // The expected ids fit a value that starts at 17 and, for x, y and z in turn, is multiplied by
  // 31 and increased by the coordinate in hundredths, with the sign dropped at the end. For x =
  // 0.125 the 12.5 rounds to the even 12: 17 x 29791 + 12 x 961 = 517979. Records are stored under
  // the id, so a slot that is moved no longer finds its own.
  const std::pair<Vec3, int> cases[] = {
      {{1.5f, 0, -2.25f}, 650372}, {{-10, 0, 0}, 454553}, {{0.125f, 0, 0}, 517979}, {{0.135f, 0, 0}, 519901}};
  for (const auto& [position, id] : cases) EXPECT_EQ(StoragePointIdAt(position), id) << position.x;
}

TEST(StoragePoint, InstallsEarnsUpToItsCapAndPaysOnAVisit) {
  HouseSite site;
  StoragePoint& slot = site.Slot(1, 0);
  site.Carry(BrainrotRarity::Common, "sock", 2);
  site.Stay(slot);
  EXPECT_EQ(slot.installedBrainrotId, "Common_sock");
  EXPECT_FALSE(site.hands().HasBrainrot());
  EXPECT_TRUE(CollectionUIManager::Instance->HasBrainrot("Common_sock"));
  // The cap is 300 seconds of income, here 300 x 2, so the 400 seconds further down, worth 800,
  // stop at 600.
  EXPECT_EQ(slot.MaxAccumulatedMoney(), 600);
  EXPECT_EQ(slot.CurrentUpgradePrice(), 100);

  site.game.Wait(10);
  EXPECT_NEAR(slot.accumulatedMoney, 20, 2);
  const float waiting = slot.accumulatedMoney;
  site.Touch(slot);
  EXPECT_EQ(site.wallet().Bucks, RoundToInt(waiting));
  EXPECT_EQ(slot.accumulatedMoney, 0);
  site.game.Wait(400);
  EXPECT_EQ(slot.accumulatedMoney, 600);
  EXPECT_TRUE(site.hands().HasBrainrot() == false) << "a short visit takes nothing back";
}

TEST(StoragePoint, WalkingInWithoutAPadCollectsOnceTheFeetAreInTheZone) {
  HouseSite site;
  StoragePoint& slot = site.Slot(1, 0);
  slot.InstallBrainrot("Common_sock", BrainrotRarity::Common, "sock", 2, 1);
  site.game.Wait(10);
  const int waiting = RoundToInt(slot.accumulatedMoney);
  ASSERT_GT(waiting, 0);
  // The body meets the sphere while the feet are still outside it.
  const Vec3 middle = slot.transform().position();
  // Small steps rather than one jump let contact with the sphere and the arrival of the feet fall
  // at different moments. The slot goes on earning meanwhile, so the balance may pass the amount
  // noted.
  for (float off = 2.4f; off >= 0; off -= 0.2f) site.Place(middle + Vec3(off, 0, 0));
  EXPECT_GE(site.wallet().Bucks, waiting) << "what waited, and what the walk in earned";
  EXPECT_LT(slot.accumulatedMoney, 1);
  site.Place(HouseSite::kAway);
}

TEST(StoragePoint, UpgradesForItsPriceAndSellsForFiveMinutesOfIncome) {
  HouseSite site;
  StoragePoint& slot = site.Slot(1, 1);
  slot.InstallBrainrot("Common_sock", BrainrotRarity::Common, "sock", 2, 3);
  // Income grows by 1.5 a level and the upgrade price by 1.8: level 3 earns 2 x 1.5 x 1.5 = 4.5
  // and asks 100 x 1.8 x 1.8 = 324.
  EXPECT_FLOAT_EQ(slot.CurrentIncomePerSecond(), 4.5f);
  EXPECT_FLOAT_EQ(slot.CurrentUpgradePrice(), 324);
  site.SetCoins(323);
  EXPECT_FALSE(slot.TryUpgrade());
  site.SetCoins(324);
  EXPECT_TRUE(slot.TryUpgrade());
  EXPECT_EQ(site.wallet().Bucks, 0);
  EXPECT_EQ(slot.currentLevel, 4);

  slot.accumulatedMoney = 10;
  EXPECT_TRUE(slot.TrySell());
  // 300 seconds of level 4 income make 2025, and the 10 waiting coins are paid along with the
  // sale.
  EXPECT_EQ(site.wallet().Bucks, RoundToInt(300 * 2 * 1.5f * 1.5f * 1.5f) + 10);
  EXPECT_FALSE(slot.HasBrainrot());
  slot.InstallBrainrot("Common_sock", BrainrotRarity::Common, "sock", 2, 0);
  EXPECT_EQ(slot.currentLevel, 1);
}

TEST(StoragePoint, ARebirthRaisesTheIncomeOfEverySlotAtOnce) {
  HouseSite site;
  StoragePoint& slot = site.Slot(1, 1);
  slot.InstallBrainrot("Common_common_a", BrainrotRarity::Common, "common_a", 2, 1);
  EXPECT_EQ(slot.incomePerSecondText->text(), "$2.0/s");
  // The multiplier has to be in the store before the event is raised, because the slots take it
  // from there when they hear of the rebirth.
  site.store().SaveRebirthMultiplier(1.5f);
  RebirthManager::OnGlobalRebirthCompleted().Raise();
  EXPECT_EQ(slot.incomePerSecondText->text(), "$3.0/s");
  EXPECT_EQ(slot.SellPrice(), 900);
}

TEST(StoragePoint, NoPriceOrPayOutGoesPastTheLargestBalance) {
  HouseSite site;
  StoragePoint& slot = site.Slot(1, 0);
  slot.InstallBrainrot("Secret_lynx", BrainrotRarity::Secret, "lynx", 300, 40);
  site.SetCoins(INT_MAX - 5);
  // As a float, INT_MAX becomes 2147483648, so a greater price lies past what an int balance can
  // hold.
  EXPECT_GT(slot.CurrentUpgradePrice(), static_cast<float>(INT_MAX));
  EXPECT_FALSE(slot.TryUpgrade()) << "a price beyond any balance is refused, not rounded down to it";
  EXPECT_EQ(site.wallet().Bucks, INT_MAX - 5);
  EXPECT_TRUE(slot.TrySell());
  EXPECT_EQ(site.wallet().Bucks, INT_MAX);
}

TEST(StoragePoint, ATapOnItsButtonBuysOneLevelUnlessAScreenPanelCoversIt) {
  HouseSite site;
  StoragePoint& slot = site.Slot(1, 0);
  slot.InstallBrainrot("Common_common_a", BrainrotRarity::Common, "common_a", 2, 1);
  site.SetCoins(1000);
  site.game.Frames();
  site.game.Tap("Upgrade");
  EXPECT_EQ(slot.currentLevel, 2) << "one tap, one level, though it is both a touch and a click";
  EXPECT_EQ(site.wallet().Bucks, 900);

  // The button's place on the screen is noted before the panel is added, so the second tap goes to
  // the same spot and meets the panel instead.
  const Vec2 upgrade = Vec2(Camera::Main()->ToScreen(slot.upgradeButton->transform().position()));
  art::ui::AddCard(*CollectionUIManager::Instance->gridContainer, "Open panel", Spot::Fill());
  site.game.Frames();
  site.game.Tap(upgrade);
  EXPECT_EQ(slot.currentLevel, 2);
  EXPECT_EQ(site.wallet().Bucks, 900);
}

TEST(StoragePoint, TakingBackOrSwappingLeavesTheWaitingCoins) {
  HouseSite site;
  StoragePoint& slot = site.Slot(1, 0);
  Object& pad = Scene::Active().Add("Pad", {50, 0, 50});
  pad.Add<BoxCollider>(Vec3(1.2f, 0.2f, 1.2f)).SetTrigger(true);
  // With a pad linked, standing in the slot moves finds but pays nothing; the coins are handed out
  // on the pad.
  slot.moneyCollectionTrigger = pad.Add<MoneyCollectionTrigger>();
  slot.moneyCollectionTrigger->storagePoint = slot;
  slot.InstallBrainrot("bot_1a2b3c4d", BrainrotRarity::Rare, "yak", 7, 2);
  slot.accumulatedMoney = 50;
  site.Stay(slot);
  EXPECT_EQ(site.hands().currentBrainrotId, "bot_1a2b3c4d");
  EXPECT_EQ(site.hands().currentLevel, 2);
  EXPECT_EQ(site.hands().currentIncomePerSecond, 7);
  EXPECT_FALSE(slot.HasBrainrot());
  EXPECT_EQ(site.wallet().Bucks, 0) << "the pad was not walked on";

  slot.InstallBrainrot("Common_sock", BrainrotRarity::Common, "sock", 2, 1);
  site.Stay(slot);
  EXPECT_EQ(slot.installedBrainrotId, "bot_1a2b3c4d");
  EXPECT_EQ(slot.currentLevel, 2);
  EXPECT_EQ(site.hands().currentBrainrotId, "Common_sock");
  EXPECT_TRUE(CollectionUIManager::Instance->HasBrainrot("Rare_yak")) << "filed by rarity and picture";
  slot.accumulatedMoney = 30;
  site.Place(pad.transform().position());
  EXPECT_EQ(site.wallet().Bucks, 30) << "collected on the pad";
}

TEST(StoragePoint, CatchesUpOnTimeAwayToItsCapAndNeverFromAClockSetBack) {
  HouseSite site;
  const int id = site.Slot(1, 0).storagePointId;
  // Plants a record with 100 coins and an income of 2, restarts, and returns what the slot then
  // holds.
  const auto storeWith = [&](int64_t savedAt) {
    site.RestartAfter([&] { site.store().SaveStoragePointFull(id, "Common_sock", 1, 100, "sock", 0, 2, savedAt); });
    return site.Slot(1, 0).accumulatedMoney;
  };
  // 100 + 60 x 2 = 220. Ten minutes away would make 1300 and is cut to the cap of 600. A time in
  // the future adds nothing and takes nothing, and a missing one counts the same way.
  EXPECT_NEAR(storeWith(kNow - 60), 220, 2);
  EXPECT_EQ(storeWith(kNow - 600), 600);
  EXPECT_EQ(storeWith(kNow + 3600), 100) << "saved in what is now the future";
  site.RestartAfter([&] {
    Preferences::SetString(fmt::format("RuvoriZozerer_StoragePointFull_{}", id), "Common_sock|1|100|sock|0|2");
  });
  EXPECT_EQ(site.Slot(1, 0).accumulatedMoney, 100) << "the form without a time";
}

TEST(StoragePoint, ARecordBeyondWhatPlayCouldReachReadsAsTheMostItCould) {
  HouseSite site;
  const int id = site.Slot(1, 0).storagePointId;
  site.RestartAfter([&] {
    Preferences::SetString(fmt::format("RuvoriZozerer_StoragePointFull_{}", id),
                           fmt::format("Common_common_a|2147483647|1e30|common_a|0|1e30|{}", kNow));
  });
  StoragePoint& slot = site.Slot(1, 0);
  // The highest level that coins can still reach. At 100 times 1.8 a level, leaving level 29 costs
  // about 1.4 billion and leaving level 30 about 2.5 billion, more than INT_MAX.
  const int most = slot::MostLevel(slot.baseUpgradePrice, slot.upgradePriceMultiplier);
  EXPECT_EQ(slot.currentLevel, most);
  EXPECT_LT(most, SaveManagerEscape::kMostSlotLevel) << "the default prices pass the largest balance far sooner";
  EXPECT_TRUE(CanPay(slot::UpgradePrice(slot.baseUpgradePrice, slot.upgradePriceMultiplier, most - 1), INT_MAX));
  EXPECT_EQ(slot.baseIncomePerSecond, 2) << "the top of a common find's income";
  EXPECT_EQ(slot.accumulatedMoney, slot.MaxAccumulatedMoney());
  // With the wallet full, no further earning could make the upgrade payable.
  site.SetCoins(INT_MAX);
  EXPECT_FALSE(slot.TryUpgrade());
  EXPECT_EQ(slot.currentLevel, most);
}

TEST(StoragePoint, AMalformedRecordLogsAndCostsNothingElse) {
  HouseSite site;
  // A good neighbour, saved before the restart, shows that the broken level in the other record
  // harms that slot alone.
  site.Slot(1, 1).InstallBrainrot("Rare_yak", BrainrotRarity::Rare, "yak", 7, 1);
  const int id = site.Slot(1, 0).storagePointId;
  site.RestartAfter(
      [&] { Preferences::SetString(fmt::format("RuvoriZozerer_StoragePointFull_{}", id), "Rare_yak|x|1|yak|2|7|1"); });
  EXPECT_TRUE(site.game.Logged("Error loading storage point full"));
  EXPECT_FALSE(site.Slot(1, 0).HasBrainrot());
  EXPECT_EQ(site.Slot(1, 1).installedBrainrotId, "Rare_yak");
  site.game.TakeFaults();
}

}  // namespace
}  // namespace tumble::collect_steal
