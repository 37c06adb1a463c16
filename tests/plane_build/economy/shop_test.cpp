/*
 * Checks the shop's stock: the first filling, random refill amounts, purchases, the countdown and
 * what survives a restart. Tests set the available counts or the stored record directly, then let
 * game time pass or restart the same store. InShop reads the shop's side and BuildSite::Stocked
 * the player's, so a purchase shows as one moving to the other.
 */
#include "plane_build/economy/shop.h"

#include "plane_build/build_site.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"

namespace tumble::plane_build {
namespace {

using testing::BuildSite;

int InShop(const BuildSite& shop, std::string_view key) {
  const int* count = shop.shop->available.Find(std::string(key));
  // -1 tells a kind that the shop does not list from one that is sold out, which gives 0.
  return count ? *count : -1;
}

TEST(ShopManager, TheFirstVisitStocksEveryKindAtOnce) {
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    // Returning only marks the first launch as done. The store has no shop record yet, so the shop
    // still fills itself from nothing, and several seeds vary the random amounts.
    BuildSite shop(BuildSite::Visit::Returning, {.seed = seed});
    for (const ItemRefill& row : ShopManager::DefaultRefills()) {
      const int count = InShop(shop, row.itemType);
      EXPECT_GE(count, row.minAmount) << row.itemType;
      EXPECT_LE(count, row.maxAmount) << row.itemType;
    }
    EXPECT_EQ(InShop(shop, parts::kRocket), 1);
    EXPECT_EQ(InShop(shop, parts::kTurbo), 1);
  }
}

TEST(ShopManager, ARefillAmountLeansTheWayItsChanceSays) {
  // Clearing the rows leaves the shop no refills of its own to disturb the counts.
  support::TestGame game([](Scene& scene) { scene.Add("Shop").Add<ShopManager>().perItemRefill.clear(); });
  const Ref<ShopManager> shop = Scene::Active().Find<ShopManager>();
  const auto average = [&](int chance) {
    double sum = 0;
    for (int i = 0; i < 2000; ++i) {
      shop->ApplyOneRefillFor({"Cube", 1, 0, 10, chance});
      sum += *shop->available.Find("Cube");
    }
    return sum / 2000;
  };
  // Amounts from 0 to 10 deviate by 5 at most, so the mean of 2000 has a standard error of no more
  // than 0.11, well inside 0.4.
  EXPECT_NEAR(average(50), 5, 0.4);
  EXPECT_GT(average(90), 6);
  EXPECT_LT(average(10), 2);
  // With equal limits the chance has no say, even at 0.
  shop->ApplyOneRefillFor({"Cube", 1, 4, 4, 0});
  EXPECT_EQ(*shop->available.Find("Cube"), 4);
}

TEST(ShopManager, BuyingTakesTheCoinsAndARefillReplacesTheStock) {
  BuildSite shop;
  shop.shop->available["Cube"] = 1;
  shop.wallet->AddCurrency(4);
  shop.shop->BuyItem("Cube");
  EXPECT_EQ(shop.Stocked(parts::kCube), 5) << "four coins buy no cube";
  EXPECT_TRUE(shop.wallet->NotEnoughMoney->activeSelf());

  // The fifth coin meets the price exactly, so the balance drops to 0 as one cube moves from the
  // shop to the stock.
  shop.wallet->AddCurrency(1);
  shop.shop->BuyItem("Cube");
  EXPECT_EQ(shop.wallet->Bucks, 0);
  EXPECT_EQ(shop.Stocked(parts::kCube), 6);
  EXPECT_EQ(InShop(shop, parts::kCube), 0);
  shop.shop->BuyItem("Cube");
  EXPECT_EQ(shop.Stocked(parts::kCube), 6) << "sold out";

  // Just past the cubes' two minutes, the same interval that the countdown test sees as 01:59.
  shop.game.Wait(121);
  const int restocked = InShop(shop, parts::kCube);
  EXPECT_GE(restocked, 1);
  EXPECT_LE(restocked, 3) << "set, not added";
}

TEST(ShopManager, TheTimerShowsTheSoonestRefill) {
  BuildSite shop;
  Object& timer = Scene::Active().Add("Timer");
  shop.shop->timerText = timer.Add<Label>();
  shop.game.Wait(1.5f);
  EXPECT_EQ(shop.shop->timerText->text(), "01:59");
}

TEST(ShopManager, ComingBackHoursLaterRefillsEachKindOnce) {
  BuildSite shop;
  shop.Place(parts::kCube, {0, 0, 0});
  // Emptied before saving, so a count of 1 or more after the return can only come from a refill.
  for (auto& [key, count] : shop.shop->available) count = 0;
  shop.record->Save();
  // Three hours hold 90 cube intervals. Staying within maxAmount shows that they do not add up.
  shop.game.clock().Advance(3 * 3600);
  shop.Restart();
  shop.game.Wait(1.5f);
  for (const ItemRefill& row : ShopManager::DefaultRefills()) {
    EXPECT_GE(InShop(shop, row.itemType), 1) << row.itemType;
    EXPECT_LE(InShop(shop, row.itemType), row.maxAmount) << row.itemType;
  }
}

TEST(ShopManager, AStoredStockIsKeptWithinItsLimits) {
  BuildSite shop;
  shop.Place(parts::kCube, {0, 0, 0});
  SaveData record = *SaveData::Parse(Preferences::GetString("SaveData"), "test");
  // One count over the limit, one below zero and one kind without a refill row: 15 becomes 10, -2
  // becomes 0 and 3 stays.
  record.shop = {{"Cube", 15}, {"Benzin 1", -2}, {"Kil 1", 3}};
  shop.RestartWith("SaveData", record.ToJson());
  EXPECT_EQ(InShop(shop, parts::kCube), 10);
  EXPECT_EQ(InShop(shop, parts::kBenzin1), 0);
  EXPECT_EQ(InShop(shop, parts::kKil1), 3) << "a kind without a row keeps its stock";
}

TEST(ShopManager, ComingBackFromAFlightLeavesTheShopsClocksAlone) {
  // Ten frames a second keep the 8.5 minutes of game time down to about 5,100 frames.
  BuildSite shop(BuildSite::Visit::Returning, {.framesPerSecond = 10});
  shop.Place(parts::kCube, {0, 0, 0});
  shop.game.Wait(7.5f * 60);  // the cubes have come round three times meanwhile
  shop.shop->available[std::string(parts::kPropeller1)] = 0;
  shop.record->Save();
  shop.builder->LLL();  // the return from a flight reloads the plane
  // The propellers are due at 8 minutes and this wait ends at 8.5. Had LLL restarted their clock
  // at 7.5, they would not be due until 15.5.
  shop.game.Wait(60);
  EXPECT_GE(InShop(shop, parts::kPropeller1), 1) << "its own eight minutes are up, whatever the cubes did";
}

}  // namespace
}  // namespace tumble::plane_build
