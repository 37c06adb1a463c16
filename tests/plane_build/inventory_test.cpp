/*
 * Runs the parts stock and the counters that display it inside small test scenes. Every test but
 * the last goes through a fixture that subscribes to the change event and copies the stock into a
 * list of pairs, so order, counts and notifications can be compared directly. The store tests also
 * read the analytics events recorded by the game. The last test wires the counter texts and badges
 * by hand and checks that they follow the stock.
 */
#include "plane_build/inventory.h"

#include "plane_build/parts.h"
#include "platform/ui/label.h"
#include "support/test_game.h"

namespace tumble::plane_build {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

struct Stock {
  Stock()
      : game([this](Scene& scene) {
          Object& holder = scene.Add("Inventory");
          inventory = holder.Add<InventoryManager>();
          inventory->onInventoryChanged.Subscribe(holder, [this] { ++changes; });
        }) {
    // After this wait the stock is still empty and no change has been reported; the first test
    // relies on both.
    game.Wait(0.1f);
  }

  // Copies the entries in the order the inventory yields them, including those whose count is 0.
  std::vector<std::pair<std::string, int>> Counts() const {
    std::vector<std::pair<std::string, int>> counts;
    for (const auto& [key, count] : inventory->GetInventory()) counts.emplace_back(key, count);
    return counts;
  }

  Ref<InventoryManager> inventory;
  int changes = 0;
  // Has to stay the last member: members are initialised in order of declaration, so the reference
  // and the counter already exist when the set-up lambda uses them, and they outlive the game.
  support::TestGame game;
};

TEST(InventoryManager, TakesOnlyWhatThereIsAndKeepsTheOrderOfFirstWriting) {
  Stock stock;
  stock.inventory->UseItem(parts::kCube);
  EXPECT_EQ(stock.changes, 0) << "nothing to take, nothing to tell";
  EXPECT_FALSE(stock.inventory->CanSpawn(parts::kCube));

  stock.inventory->ReturnItem(parts::kKrilo1);
  stock.inventory->AddItem(parts::kCube, 2);
  stock.inventory->UseItem(parts::kCube);
  // A count of 0 keeps the entry, so Krilo 1 stays ahead of the cube, which was written after it.
  stock.inventory->SetItemCount(parts::kKrilo1, 0);
  EXPECT_THAT(stock.Counts(), ElementsAre(Pair("Krilo 1", 0), Pair("Cube", 1)));
  // Return, add, use and set tell one change each; adding two cubes in one call counts once.
  EXPECT_EQ(stock.changes, 4);
  EXPECT_FALSE(stock.inventory->CanSpawn(parts::kKrilo1));

  stock.inventory->ClearInventory();
  EXPECT_TRUE(stock.Counts().empty());
}

TEST(InventoryManager, ACountStopsAtItsLimit) {
  Stock stock;
  stock.inventory->SetItemCount(parts::kCube, INT_MAX);
  // One more would overflow a signed int, so the count has to stay where it is.
  stock.inventory->AddItem(parts::kCube, 1);
  EXPECT_EQ(stock.inventory->GetItemCount(parts::kCube), INT_MAX);
}

TEST(InventoryManager, TheStartingStockAlwaysHasASeat) {
  Stock stock;
  stock.inventory->initialCubeCount = 5;
  stock.inventory->InitializeStartingInventory();
  const auto counts = stock.Counts();
  ASSERT_EQ(counts.size(), 15u);
  EXPECT_THAT(counts[0], Pair("Cube", 5));
  EXPECT_THAT(counts[3], Pair("Seat", 1)) << "a stock of none still gets its seat";
  // Kinds with no stock are listed too, which is why the size is 15.
  EXPECT_THAT(counts[14], Pair("BotSeat", 0));
}

TEST(InventoryManager, TheRewardedPartsAreReportedAsPurchases) {
  Stock stock;
  stock.inventory->AddBetterPropeller();
  stock.inventory->AddBetterWing();
  stock.inventory->AddCube();
  EXPECT_THAT(stock.Counts(), ElementsAre(Pair("Propeller 2", 1), Pair("Krilo 2", 1), Pair("Cube", 1)));
  EXPECT_THAT(stock.game.Events(),
              ElementsAre(support::AnalyticsEvent{"payment_succeed", R"({ "inapp_id":"qor_BetterPropeller"})"},
                          support::AnalyticsEvent{"payment_succeed", R"({ "inapp_id":"qor_BetterWing"})"},
                          support::AnalyticsEvent{"payment_succeed", R"({ "inapp_id":"qor_Block"})"}));
}

TEST(InventoryManager, EachPartOfTheStoreGrantsOneOfItsKindUnderItsOwnProduct) {
  Stock stock;
  // The grant is a pointer to a member function. A count of 1 after each call also shows that no
  // earlier entry gave the same kind.
  for (const StorePart& part : kStoreParts) {
    ((*stock.inventory).*part.grant)();
    EXPECT_EQ(stock.inventory->GetItemCount(part.itemType), 1) << part.productId;
    EXPECT_EQ(stock.game.Events().back().body, fmt::format(R"({{ "inapp_id":"{}"}})", part.productId));
  }
  EXPECT_EQ(stock.Counts().size(), kStoreParts.size()) << "no grant gives another part";
}

TEST(InventoryUI, ShowsEachCountAndABadgeWhileThereIsAny) {
  Ref<InventoryManager> inventory;
  Ref<InventoryUI> counters;
  support::TestGame game([&](Scene& scene) {
    Object& holder = scene.Add("Build");
    inventory = holder.Add<InventoryManager>();
    counters = holder.Add<InventoryUI>();
    counters->inventoryManager = inventory;
    Object& panel = scene.Add("Panel");
    // Takes both references by reference, so it fills the fields of the UI itself.
    const auto counter = [&](Ref<Label>& text, Ref<Object>& badge) {
      Object& label = panel.AddChild("Count");
      text = label.Add<Label>();
      badge = label.AddChild("Badge");
    };
    counter(counters->cubeCountText, counters->cubeCountTextB);
    counter(counters->propellerCountText1, counters->propellerCountText1B);
    counter(counters->propellerCountText2, counters->propellerCountText2B);
    counter(counters->benzText1, counters->benzText1B);
    counter(counters->benzText2, counters->benzText2B);
    counter(counters->kriloText1, counters->kriloText1B);
    counter(counters->kriloText2, counters->kriloText2B);
    counter(counters->rocketText, counters->rocketTextB);
    counter(counters->SitText, counters->SitTextB);
    counter(counters->turboText, counters->turboTextB);
    // The newer parts' texts may be left out; their badges may not.
    for (Ref<Object>* badge :
         {&counters->benzText3B, &counters->kompTextB, &counters->kilText1B, &counters->kilText2B}) {
      *badge = panel.AddChild("Badge");
    }
  });
  game.Wait(0.1f);
  EXPECT_EQ(counters->cubeCountText->text(), "x0");
  EXPECT_FALSE(counters->cubeCountTextB->activeSelf());

  inventory->AddItem(parts::kCube, 3);
  // Kil 2 has a badge but no text here, so this change also passes through a counter without its
  // text.
  inventory->AddItem(parts::kKil2, 1);
  // No frame runs in between: the text must be right as soon as the stock call returns.
  EXPECT_EQ(counters->cubeCountText->text(), "x3");
  EXPECT_TRUE(counters->cubeCountTextB->activeSelf());
  EXPECT_TRUE(counters->kilText2B->activeSelf());
}

}  // namespace
}  // namespace tumble::plane_build
