/*
 * Exercises the save slots of a running workshop: which slots are open, what opening one costs,
 * and what a save or a load does to the platform, the stock and the store. A test builds its own
 * `BuildSite`, calls `shop.slots` directly and compares the placed parts and stock with what
 * `Preferences` holds. A load is spread over frames, so tests step the game before they look at
 * the plane. `Restart` shows what survived in the store alone.
 */
#include "plane_build/saving/save_slots.h"

#include "plane_build/build_site.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"

namespace tumble::plane_build {
namespace {

using testing::BuildSite;
using ::testing::ElementsAre;
using ::testing::Pair;

TEST(SaveSlotManager, OpensTheSlotsThatTheStoreSays) {
  BuildSite shop;
  // Three entries stand for four slots here. Slot 0 opens although its entry is 0, and slot 3,
  // which has no entry, stays shut.
  Preferences::SetString("SaveSlotsUnlocked", "0,1,0");
  shop.Restart();
  EXPECT_THAT(shop.slots->slotsUnlocked, ElementsAre(true, true, false, false));
}

TEST(SaveSlotManager, ASlotIsBoughtOnceAndOnlyWithEnoughCoins) {
  BuildSite shop;
  // One coin short: 24,999 is refused, and the single coin added below makes 25,000, which the
  // purchase takes down to exactly 0.
  shop.wallet->AddCurrency(24'999);
  shop.slots->BuySlot(2);
  EXPECT_FALSE(shop.slots->slotsUnlocked[2]);
  EXPECT_TRUE(shop.wallet->NotEnoughMoney->activeSelf());

  shop.wallet->AddCurrency(1);
  shop.slots->BuySlot(2);
  EXPECT_TRUE(shop.slots->slotsUnlocked[2]);
  EXPECT_EQ(shop.wallet->Bucks, 0);
  EXPECT_EQ(Preferences::GetString("SaveSlotsUnlocked"), "1,0,1,0");

  // Enough to pay the 25,000 a second time, so an unchanged balance proves that an open slot is
  // noticed before anything is charged.
  shop.wallet->AddCurrency(30'000);
  shop.slots->BuySlot(2);
  EXPECT_EQ(shop.wallet->Bucks, 30'000) << "an open slot costs nothing more";

  shop.slots->BuySlot(3);
  EXPECT_TRUE(shop.slots->slotsUnlocked[3]);
  EXPECT_EQ(shop.game.Events().back(), (support::AnalyticsEvent{"payment_succeed", R"({ "inapp_id":"qor_saveslot"})"}));
}

TEST(SaveSlotManager, SavingClearsThePlatformAndLoadingBringsThePlaneBack) {
  BuildSite shop;
  shop.Place(parts::kCube, {0, 0, 0});
  shop.Place(parts::kBenzin1, {1, 0, 0});
  shop.slots->SaveToSlotUI(0);
  EXPECT_TRUE(shop.PlacedParts().empty());
  EXPECT_EQ(shop.Stocked(parts::kCube), 5);
  EXPECT_EQ(shop.Stocked(parts::kBenzin1), 1);
  EXPECT_TRUE(Preferences::Has("SaveSlot_0"));

  // A cube that is not in the slot. The load has to remove it and return it to the stock: 5 - 1 =
  // 4 now, 5 once it is cleared, and 4 again when the slot's own cube stands.
  shop.Place(parts::kCube, {4, 0, 4});
  shop.slots->LoadFromSlot(0);
  EXPECT_TRUE(shop.record->isLoading) << "no autosave and no other load meanwhile";
  // Asked for while the first load is still running, this one must be ignored, or parts could come
  // back twice.
  shop.slots->LoadFromSlot(0);
  shop.game.Frames(3);
  EXPECT_FALSE(shop.record->isLoading);
  EXPECT_THAT(shop.PlacedParts(), ElementsAre(Pair("Cube", IVec3(0, 0, 0)), Pair("Benzin 1", IVec3(1, 0, 0))));
  EXPECT_EQ(shop.Stocked(parts::kCube), 4) << "the stock as it was saved";
  EXPECT_EQ(shop.Stocked(parts::kBenzin1), 0);
}

// A slot's plane is not autosaved as it comes back: emptying the platform then keeps that plane, not the one before.
TEST(SaveSlotManager, EmptyingThePlatformAfterASlotKeepsTheSlotsPlaneAndTheStockThatWentWithIt) {
  BuildSite shop;
  shop.Place(parts::kCube, {0, 0, 0});
  shop.Place(parts::kBenzin1, {1, 0, 0});
  shop.slots->SaveToSlotUI(0);
  shop.Place(parts::kCube, {4, 0, 4});
  shop.slots->LoadFromSlot(0);
  shop.game.Frames(3);
  // Had the emptied platform been recorded, the restart would find no parts, with 5 cubes and 1
  // tank in stock.
  shop.builder->DeleteAllItems();
  shop.Restart();
  EXPECT_THAT(shop.PlacedParts(), ElementsAre(Pair("Cube", IVec3(0, 0, 0)), Pair("Benzin 1", IVec3(1, 0, 0))));
  EXPECT_EQ(shop.Stocked(parts::kCube), 4);
  EXPECT_EQ(shop.Stocked(parts::kBenzin1), 0);
}

TEST(SaveSlotManager, SavingWithoutClearingKeepsThePlaneWhereItIs) {
  BuildSite shop;
  shop.Place(parts::kCube, {1, 0, 1});
  shop.slots->SaveToSlot(0);
  EXPECT_EQ(shop.PlacedParts().size(), 1u);
  const auto stored = SaveData::Parse(Preferences::GetString("SaveSlot_0"), "test");
  // An assertion that stops the test, because the lines below dereference the parsed record.
  ASSERT_TRUE(stored);
  ASSERT_EQ(stored->parts.size(), 1u);
  EXPECT_TRUE(stored->shop.empty()) << "a slot holds no shop";
  shop.slots->SaveToSlot(2);
  EXPECT_FALSE(Preferences::Has("SaveSlot_2")) << "a locked slot";
}

TEST(SaveSlotManager, AnEmptyPlaneIsSavedOnlyOnceThePlayerSaysSo) {
  BuildSite shop;
  shop.slots->ApplUi[1] = Scene::Active().Add("Ask");
  shop.slots->ApplUi[1]->SetActive(false);
  // Opened directly, without a purchase, since a locked slot would refuse the save before the
  // question is asked.
  shop.slots->slotsUnlocked[1] = true;
  shop.slots->SaveToSlotUI(1);
  EXPECT_TRUE(shop.slots->ApplUi[1]->activeSelf()) << "the plane's camera is no part of it";
  EXPECT_FALSE(Preferences::Has("SaveSlot_1"));
  shop.slots->SaveToSlotUIFinsh(1);
  EXPECT_TRUE(Preferences::Has("SaveSlot_1"));
}

TEST(SaveSlotManager, ASlotThatCannotBeReadCostsNothing) {
  BuildSite shop;
  shop.Place(parts::kCube, {0, 0, 0});
  // The JSON breaks off inside its first item. The text must be parsed before the platform is
  // cleared, or the standing cube would be lost.
  Preferences::SetString("SaveSlot_0", R"({"items":[{"itemType":"Cube",)");
  shop.slots->LoadFromSlot(0);
  shop.game.Frames(2);
  EXPECT_TRUE(shop.game.Logged("cannot be read"));
  EXPECT_THAT(shop.PlacedParts(), ElementsAre(Pair("Cube", IVec3(0, 0, 0))));
  EXPECT_EQ(shop.Stocked(parts::kCube), 4);
}

TEST(SaveSlotManager, TheButtonsFollowTheSlots) {
  BuildSite shop;
  Object& panel = Scene::Active().Add("Slots");
  for (int i = 0; i < SaveSlotManager::kSlots; ++i) {
    shop.slots->saveButtons[i] = panel.AddChild("Save").Add<Button>();
    shop.slots->loadButtons[i] = panel.AddChild("Load").Add<Button>();
    // Slot 0 has no buy button, so the list is one shorter and slot i is found at i - 1.
    if (i > 0) shop.slots->buyButtons[i - 1] = panel.AddChild("Buy").Add<Button>();
  }
  // The buttons were assigned after the site had started, so the first refresh is asked for by
  // hand. The save further down refreshes them itself.
  shop.slots->UpdateSlotUI();
  EXPECT_TRUE(shop.slots->saveButtons[0]->object().activeSelf());
  EXPECT_FALSE(shop.slots->loadButtons[0]->object().activeSelf()) << "nothing saved yet";
  EXPECT_FALSE(shop.slots->saveButtons[1]->object().activeSelf());
  EXPECT_TRUE(shop.slots->buyButtons[0]->object().activeSelf());
  shop.Place(parts::kCube, {0, 0, 0});
  shop.slots->SaveToSlotUI(0);
  EXPECT_TRUE(shop.slots->loadButtons[0]->object().activeSelf());
}

}  // namespace
}  // namespace tumble::plane_build
