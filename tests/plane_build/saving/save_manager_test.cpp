/*
 * Checks that the plane, the stock and the shop survive being stored and read back, from the JSON
 * text up to a whole build scene. The record tests handle the text alone. The scene tests place
 * parts on a build site, restart it and compare the platform, the stock and the grid. Several also
 * read or replace the text stored under the SaveData key, which separates what was really stored
 * from what is only in memory.
 */
#include "plane_build/saving/save_manager.h"

#include "plane_build/build_site.h"
#include "platform/storage/preferences.h"

namespace tumble::plane_build {
namespace {

using testing::BuildSite;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

TEST(SaveData, WritesCompactJsonInItsOwnOrderAndReadsAnyOrder) {
  SaveData record;
  record.items = {{"Cube", 3}, {"Seat", 1}};
  record.parts = {{0, 0, 1, "Benzin 1"}, {-3, 0, 2, "Krilo 1"}};
  record.shop = {{"Cube", 2}};
  // This value needs 64 bits; a 32-bit integer could not hold it.
  record.shopLastRefillTicks = 638700000000000000;
  const std::string text = record.ToJson();
  EXPECT_EQ(text, R"({"items":[{"itemType":"Cube","count":3},{"itemType":"Seat","count":1}],)"
                  R"("parts":[{"x":0,"y":0,"z":1,"itemType":"Benzin 1"},{"x":-3,"y":0,"z":2,"itemType":"Krilo 1"}],)"
                  R"("shop":[{"itemType":"Cube","available":2}],"shopLastRefillTicks":638700000000000000})");

  // The keys come in another order, and items, shop and y are absent: missing lists read as empty
  // and a missing cell number as 0.
  const auto read = SaveData::Parse(R"({"shopLastRefillTicks":5,"parts":[{"itemType":"Cube","z":2,"x":1}]})", "test");
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->items.empty());
  ASSERT_EQ(read->parts.size(), 1u);
  EXPECT_EQ(read->parts[0].x, 1);
  EXPECT_EQ(read->parts[0].y, 0);
  EXPECT_EQ(read->shopLastRefillTicks, 5);
}

TEST(SaveData, RefusesWhatItCannotTrust) {
  // One malformed entry refuses the whole record. A well-formed entry of an unknown kind does not;
  // a later test covers that.
  const std::string_view bad[] = {
      R"({"items":[{"itemType":"Cube","count":3})",              // cut short
      "not a plane",                                             //
      R"([1, 2])",                                               // not an object
      R"({"items":[{"itemType":7,"count":3}]})",                 // a key that is no text
      R"({"parts":[{"x":"0","y":0,"z":1,"itemType":"Cube"}]})",  // a cell that is no number
      R"({"parts":[{"x":1.5,"y":0,"z":1,"itemType":"Cube"}]})",  // nor a whole one
      R"({"parts":[{"x":99999999999,"y":0,"z":1,"itemType":"Cube"}]})",
      R"({"parts":{"x":1}})",
  };
  // Parsing works without a game, as the test above shows; this one is here to collect the log.
  support::TestGame game([](Scene&) {});
  for (const std::string_view text : bad) {
    EXPECT_FALSE(SaveData::Parse(text, "test")) << text;
  }
  EXPECT_TRUE(game.Logged("The plane record in test cannot be read"));
}

TEST(SaveManager, TheFirstVisitBuildsTheFirstPlaneAndGivesTenCoins) {
  BuildSite shop(BuildSite::Visit::First);
  EXPECT_THAT(shop.PlacedParts(), ElementsAre(Pair("Benzin 1", IVec3(0, 0, 1)), Pair("Krilo 1", IVec3(-3, 0, 2)),
                                              Pair("Krilo 1", IVec3(1, 0, 2)), Pair("Seat", IVec3(0, 0, 2)),
                                              Pair("Propeller 1", IVec3(0, 0, 3))));
  EXPECT_EQ(Preferences::GetInt("FirstLaunchDone"), 1);
  EXPECT_EQ(shop.wallet->Bucks, 10);
  EXPECT_EQ(shop.Stocked(parts::kCube), 5);
  EXPECT_EQ(shop.Stocked(parts::kSeat), 0) << "the seat is on the plane";
  EXPECT_THAT(Preferences::GetString("SaveData"), HasSubstr(R"({"x":0,"y":0,"z":3,"itemType":"Propeller 1"})"));
  // The suffix marks a spawned copy. The search finds the first wing, whose cells start at x = -3.
  const Ref<Object> wing = shop.plane->Find("Krilo 1(Clone)");
  // Cells -3, -2 and -1 have their middle at x = -2; the half cell is added to y and z, giving 0.5
  // and 2.5.
  EXPECT_EQ(wing->transform().position() - BuildSite::kPlatform, Vec3(-2, 0.5f, 2.5f))
      << "a wing stands half a cell higher and further forward than its cells";
}

TEST(SaveManager, ThePlaneTheStockAndTheShopComeBackAfterARestart) {
  BuildSite shop;
  shop.Place(parts::kCube, {0, 0, 0});
  shop.Place(parts::kBenzin1, {0, 0, 2});
  shop.shop->available["Cube"] = 7;
  shop.record->Save();
  shop.Restart();
  EXPECT_THAT(shop.PlacedParts(), ElementsAre(Pair("Cube", IVec3(0, 0, 0)), Pair("Benzin 1", IVec3(0, 0, 2))));
  // The starting stock has five cubes and one of them is on the plane, so the restart must not
  // hand it back as well.
  EXPECT_EQ(shop.Stocked(parts::kCube), 4);
  EXPECT_EQ(shop.Stocked(parts::kBenzin1), 0);
  EXPECT_EQ(*shop.shop->available.Find("Cube"), 7);
  EXPECT_TRUE(shop.builder->grid().IsOccupied({0, 0, 2}));
}

TEST(SaveManager, AnEmptiedPlatformKeepsTheStoredPlaneWithoutCountingItsPartsTwice) {
  BuildSite shop;
  shop.Place(parts::kCube, {0, 0, 0});
  shop.Place(parts::kCube, {2, 0, 0});
  shop.builder->DeleteAllItems();
  EXPECT_EQ(shop.Stocked(parts::kCube), 5);
  shop.stock->AddItem(parts::kCube, 1);  // bought meanwhile
  // The platform is empty here, so this save must keep the stored plane and yet take in the new
  // stock.
  shop.record->Save();
  shop.Restart();
  EXPECT_EQ(shop.PlacedParts().size(), 2u) << "the last plane that had parts";
  // The load puts two cubes back on the plane, so they have to come off the 5 + 1 owned; otherwise
  // each such restart would create two cubes from nothing.
  EXPECT_EQ(shop.Stocked(parts::kCube), 4) << "six in all, two of them on the plane";
}

TEST(SaveManager, StartingOverForgetsThePlaneAndRefillsTheStartingStock) {
  BuildSite shop;
  shop.Place(parts::kCube, {0, 0, 0});
  shop.stock->AddItem(parts::kKrilo1, 4);
  // No save was called: placing a part has already stored the plane.
  ASSERT_TRUE(Preferences::Has("SaveData"));
  shop.record->ResetSave();
  // The reset removes the parts by the end of a frame, so the platform is checked after one.
  shop.game.Frames(1);
  EXPECT_FALSE(Preferences::Has("SaveData"));
  EXPECT_TRUE(shop.PlacedParts().empty());
  EXPECT_EQ(shop.Stocked(parts::kCube), 5);
  EXPECT_EQ(shop.Stocked(parts::kKrilo1), 2);
  EXPECT_EQ(shop.builder->grid().OccupiedCount(), 0);
}

TEST(SaveManager, WhatIsGrantedIsStoredAtOnce) {
  BuildSite shop;
  shop.Place(parts::kCube, {0, 0, 0});
  shop.stock->AddCube();  // a purchase, just before the player leaves for the menu
  shop.stock->GrantItem(parts::kKil2, 1);
  // Read straight from the preferences without a save call, so the grants themselves must have
  // stored it.
  const auto stored = SaveData::Parse(Preferences::GetString("SaveData"), "test");
  ASSERT_TRUE(stored);
  const auto count = [&](std::string_view key) {
    return std::ranges::find(stored->items, key, &InventoryItem::itemType)->count;
  };
  // Five to start with, one placed and one bought make five again.
  EXPECT_EQ(count("Cube"), 5);
  EXPECT_EQ(count("Kil 2"), 1);
}

TEST(SaveManager, NothingIsStoredInFlightOrWhileTheCrashPanelShows) {
  BuildSite shop;
  shop.Place(parts::kCube, {0, 0, 0});
  const std::string before = Preferences::GetString("SaveData");
  shop.flight->isFlying = true;
  shop.stock->AddItem(parts::kCube, 3);
  // Going to the background stores the plane in the build view, but must not do so in flight.
  shop.game.Background(1);
  EXPECT_EQ(Preferences::GetString("SaveData"), before);
  shop.flight->isFlying = false;
  // The flight is over at this point, so the visible panel alone has to hold back the save.
  shop.flight->CrushUi = Scene::Active().Add("Crash");
  shop.record->Save();
  EXPECT_EQ(Preferences::GetString("SaveData"), before);
  shop.flight->CrushUi->SetActive(false);
  shop.game.Background(1);
  // The three cubes added in flight are what makes the new text differ from the old.
  EXPECT_NE(Preferences::GetString("SaveData"), before) << "pausing in the build view stores the plane";
}

TEST(SaveManager, ALargePlaneComesBackTwentyFivePartsAFrame) {
  BuildSite shop;
  SaveData record;
  // Sixty different cells: x runs from -10 to 9 in three layers of twenty.
  for (int i = 0; i < 60; ++i) record.parts.push_back({i % 20 - 10, i / 20, 0, "Cube"});
  Preferences::SetString("SaveData", record.ToJson());
  shop.record->Load();
  EXPECT_TRUE(shop.record->isLoading);
  std::vector<size_t> counts;
  for (int frame = 0; frame < 4; ++frame) {
    // Counted before the frame runs, so the first number is what the load placed within its own
    // call: 25, then 50, and the last ten make 60.
    counts.push_back(shop.PlacedParts().size());
    shop.game.Frames(1);
  }
  EXPECT_THAT(counts, ElementsAre(25, 50, 60, 60));
  EXPECT_FALSE(shop.record->isLoading);
  shop.record->Load();
  EXPECT_TRUE(shop.record->isLoading) << "a load may start again once the last one ended";
}

TEST(SaveManager, ABadRecordLeavesAUsableScene) {
  const std::string_view records[] = {
      R"({"items":[{"itemType":"Cube","count":3}],"parts":[{"x":0,"y":0,)",
      "rubbish",
      R"({"items":[{"itemType":"Cube","count":"many"}]})",
  };
  for (const std::string_view text : records) {
    BuildSite shop;
    shop.Place(parts::kCube, {0, 0, 0});
    shop.wallet->AddCurrency(100);
    // Puts the broken text in place of the stored record and starts the scene again.
    shop.RestartWith("SaveData", std::string(text));
    EXPECT_TRUE(shop.game.Logged("cannot be read")) << text;
    // The coins do not depend on the plane record and outlive its loss.
    EXPECT_EQ(shop.wallet->Bucks, 100) << text;
    shop.Place(parts::kCube, {3, 0, 3});
    // Only the new cube stands there; the one placed before the restart went with the record.
    EXPECT_EQ(shop.PlacedParts().size(), 1u) << "building goes on: " << text;
  }
}

TEST(SaveManager, UnknownPartsAreDroppedAndPartsOffTheGridStandAsStored) {
  BuildSite shop;
  SaveData record;
  record.items = {{"Cube", 2}, {"Anvil", 4}, {"Seat", -3}};
  // One part of each sort: inside the grid, of an unknown kind, far outside, and a wing that
  // starts in the last column and reaches over the edge.
  record.parts = {{0, 0, 0, "Cube"}, {1, 0, 0, "Anvil"}, {500, 0, 0, "Cube"}, {9, 0, 0, "Krilo 1"}};
  shop.RestartWith("SaveData", record.ToJson());
  const auto kept =
      ElementsAre(Pair("Cube", IVec3(0, 0, 0)), Pair("Cube", IVec3(500, 0, 0)), Pair("Krilo 1", IVec3(9, 0, 0)));
  EXPECT_THAT(shop.PlacedParts(), kept) << "a wing over the edge and a crate off the grid stand as they were stored";
  EXPECT_TRUE(shop.game.Logged("no known kind: \"Anvil\""));
  EXPECT_EQ(shop.Stocked("Anvil"), 0);
  EXPECT_EQ(shop.Stocked(parts::kSeat), 1) << "none below nothing, and the seat rule gives one";
  // Only the cells inside the grid are taken, and the next save keeps every part.
  EXPECT_FALSE(shop.builder->grid().IsAreaFree({9, 0, 0}, {1, 1, 1}));
  // The neighbouring cell is free, so the wing was not moved inwards to make it fit.
  EXPECT_TRUE(shop.builder->grid().IsAreaFree({8, 0, 0}, {1, 1, 1}));
  // Placing a part stores the plane again, so the restart reads a record written from the loaded
  // parts and not the one given above.
  shop.Place(parts::kCube, {-5, 0, -5});
  shop.Restart();
  EXPECT_THAT(shop.PlacedParts(),
              UnorderedElementsAre(Pair("Cube", IVec3(-5, 0, -5)), Pair("Cube", IVec3(0, 0, 0)),
                                   Pair("Cube", IVec3(500, 0, 0)), Pair("Krilo 1", IVec3(9, 0, 0))));
}

}  // namespace
}  // namespace tumble::plane_build
