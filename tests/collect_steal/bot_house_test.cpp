/*
 * Builds a yard with one bot house and checks how floors are raised, how slots are filled and what
 * they earn, and how a player steals from them. The options steer the random draw: equal floor
 * limits fix the number of floors, and a chance of 0 leaves the slots empty for tests that install
 * their own brainrot. Managers are reached through their instances, so a yard must be alive while
 * its house or hands are used. Theft is driven by placing the player on a slot and letting time
 * pass.
 */
#include "collect_steal/bots/bot_house.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "collect_steal/bots/bot_hold_manager.h"
#include "collect_steal/bots/bot_storage_point.h"
#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/catalogue_fixture.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "content/art/ui_theme.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "support/test_game.h"

namespace tumble::collect_steal {
namespace {

// Tests override single fields with designated initialisers and keep the other defaults. Such
// initialisers must follow the order of declaration, so reordering these fields breaks the
// callers.
struct YardOptions {
  int floors = 3;
  int minFloors = 1, maxFloors = 3;
  float chance = 0.7f;
  float minFill = 0.8f, maxFill = 1;
  bool ordered = true;  ///< Each floor lists its slots.
  uint64_t seed = 1;
};

/// One bot house of floors of four slots, its manager, the store, the catalogue and the player's hands far off.
struct BotYard {
  // The two frames give the manager time to raise and fill the house, so tests can read the result
  // straight after construction.
  explicit BotYard(YardOptions options = {})
      : game([options](Scene& scene) { Build(scene, options); }, {.seed = options.seed}) {
    game.Frames(2);
  }

  // Static because it runs while the game member is still being constructed; it works from the
  // scene and options alone.
  static void Build(Scene& scene, const YardOptions& options) {
    scene.Add("Saves").Add<SaveManagerEscape>().enableLogging = false;
    TestCatalogue::Add(scene);
    Object& root = scene.Add("Bot houses");
    auto& manager = root.Add<BotHouseManager>();
    manager.enableLogging = false;
    manager.minFloorCount = options.minFloors;
    manager.maxFloorCount = options.maxFloors;
    manager.brainrotSpawnChance = options.chance;
    manager.minFillPercentage = options.minFill;
    manager.maxFillPercentage = options.maxFill;
    Object& houseObject = root.AddChild("House", {20, 0, -24});
    auto& house = houseObject.Add<BotHouse>();
    for (int floor = 0; floor < options.floors; ++floor) {
      Object& level = houseObject.AddChild(fmt::format("Floor {}", floor + 1), {0, 5.0f * floor, 0});
      std::vector<Ref<BotStoragePoint>> slots;
      for (int i = 0; i < 4; ++i) {
        Object& slot = level.AddChild(fmt::format("Slot {}", i), {3.0f * i, 0, 0});
        // Spheres 2.4 m wide at 3 m spacing do not overlap, so the centre of one slot lies outside
        // its neighbours.
        slot.Add<SphereCollider>(1.2f).SetTrigger(true);
        auto& point = slot.Add<BotStoragePoint>();
        point.brainrotImage =
            art::ui::AddPicture(art::ui::AddSign(slot, "Panel", {0, 2, 0}, {200, 200}), "Picture", Spot::Fill());
        slots.push_back(point);
      }
      // The list is the reverse of the hierarchy, so Slot 3 comes first. That makes a floor's own
      // order distinguishable from the order of its children.
      if (options.ordered) level.Add<BotFloorStorageOrder>().orderedStoragePoints = {slots.rbegin(), slots.rend()};
      house.floors.push_back(level);
    }
    manager.botHouses = {house};
    AddWalker(scene, "Player", kAway).Add<HoldManager>().enableLogging = false;
  }

  BotHouse& house() const { return *BotHouseManager::Instance->GetBotHouse(0); }
  HoldManager& hands() const { return *Scene::Active().FindNamed("Player")->Get<HoldManager>(); }
  // Moves the player at once, then runs two frames so that entering or leaving a trigger is
  // noticed before the caller goes on.
  void Place(Vec3 at) {
    Scene::Active().FindNamed("Player")->transform().SetPosition(at);
    game.Frames(2);
  }

  static constexpr Vec3 kAway{0, 0, 60};
  support::TestGame game;
};

TEST(BotHouse, RaisesTheDrawnFloorsAndFillsMostOfTheirSlots) {
  // The fill is random, so several seeds are tried. Two floors of four slots give 8, and a least
  // share of 0.8 asks for 6.4, so 7 is the smallest whole count that meets it.
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    BotYard yard({.minFloors = 2, .maxFloors = 2, .chance = 1, .seed = seed});
    BotHouse& house = yard.house();
    EXPECT_EQ(house.ActiveFloorCount(), 2);
    EXPECT_TRUE(house.floors[1]->IsActive());
    EXPECT_FALSE(house.floors[2]->IsActive());
    EXPECT_EQ(house.ActiveStoragePoints().size(), 8u);
    EXPECT_EQ(house.ActiveStoragePoints().front()->object().name, "Slot 3") << "in the floor's own order";
    EXPECT_GE(house.GetBrainrotCount(), 7);
    for (const Ref<BotStoragePoint>& slot : house.ActiveStoragePoints()) {
      // A share below 1 may leave a slot empty, and an empty one has no id, rarity or level to
      // check.
      if (!slot->HasBrainrot()) continue;
      EXPECT_THAT(slot->BrainrotId(), ::testing::MatchesRegex("bot_[0-9a-f]{8}"));
      EXPECT_LE(static_cast<int>(slot->Rarity()), static_cast<int>(BrainrotRarity::Legendary));
      EXPECT_TRUE(slot->Level() >= 1 && slot->Level() <= 5);
    }
  }
}

TEST(BotHouse, FillsExactlyTheHigherShareWhenTheSharesCrossAndNothingWithoutFloors) {
  {
    // The maximum decides when it lies below the minimum: 4 slots * 0.5 = 2, whereas the minimum
    // of 0.9 would ask for 3.6.
    BotYard crossed({.floors = 1, .minFloors = 1, .maxFloors = 1, .chance = 1, .minFill = 0.9f, .maxFill = 0.5f});
    EXPECT_EQ(crossed.house().GetBrainrotCount(), 2);
  }
  BotYard bare({.floors = 0, .chance = 1});
  EXPECT_TRUE(bare.game.Logged("[BotHouse] House: No floors assigned!"));
  EXPECT_EQ(bare.house().GetBrainrotCount(), 0);
  bare.game.TakeFaults();
}

TEST(BotHouse, AFloorWithoutAnOrderGivesItsActiveSlotsInHierarchyOrder) {
  BotYard yard({.floors = 1, .minFloors = 1, .maxFloors = 1, .chance = 1, .ordered = false});
  BotHouse& house = yard.house();
  house.floors[0]->Find("Slot 1")->SetActive(false);
  // Raising the floors again after switching a slot off gathers the list anew: four slots less the
  // inactive one leave three, with no gap in the indices.
  house.SetActiveFloors(1);
  ASSERT_EQ(house.ActiveStoragePoints().size(), 3u);
  EXPECT_EQ(house.ActiveStoragePoints()[0]->object().name, "Slot 0");
  EXPECT_EQ(house.ActiveStoragePoints()[1]->object().name, "Slot 2");
}

TEST(BotHouse, ShuffleListReordersAListOfAnyKindAndLeavesShortOnesAsTheyAre) {
  const std::vector<std::string> names = {"a", "b", "c", "d", "e"};
  std::set<std::vector<std::string>> orders;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Random random(seed);
    std::vector<std::string> shuffled = names;
    ShuffleList(shuffled);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), names.begin(), names.end()));
    orders.insert(shuffled);
  }
  // Five names have 120 orders, so 20 shuffles may repeat a few; more than 10 different ones shows
  // that the order really varies.
  EXPECT_GT(orders.size(), 10u);

  Random random(1);
  std::vector<std::string> one = {"only"}, none;
  ShuffleList(one);
  ShuffleList(none);
  EXPECT_EQ(one, std::vector<std::string>{"only"});
  EXPECT_TRUE(none.empty());
}

TEST(BotStoragePoint, EarnsWithThePlayersRebirthMultiplier) {
  // A chance of 0 leaves the slots empty, and at least one floor still rises, so the first active
  // slot exists and is free to install into.
  BotYard yard({.chance = 0});
  SaveManagerEscape::Instance->SaveRebirthMultiplier(1.5f);
  BotStoragePoint& slot = *yard.house().ActiveStoragePoints()[0];
  ASSERT_TRUE(slot.InstallBrainrotFromBot(BrainrotRarity::Rare, "rare_a", 2));
  slot.incomeMultiplier = 1.5f;  // as a house fill at level 2 leaves it
  // The base income of 2 is multiplied by the slot's 1.5 and the player's rebirth 1.5: 2 * 1.5 *
  // 1.5 = 4.5. The cap below is 300 seconds of that: 4.5 * 300 = 1350.
  EXPECT_FLOAT_EQ(slot.CurrentIncomePerSecond(), 4.5f);
  EXPECT_FLOAT_EQ(slot.MaxAccumulatedMoney(), 1350);
  EXPECT_FALSE(slot.InstallBrainrotFromBot(BrainrotRarity::Common, "common_a", 1)) << "a full slot keeps its own";

  slot.Clear();
  // An income of 0 is not taken as it stands: the slot draws a base income for the rarity instead.
  ASSERT_TRUE(slot.InstallBrainrotFromBot(BrainrotRarity::Rare, "rare_b", 0));
  EXPECT_TRUE(slot.BaseIncomePerSecond() >= 3 && slot.BaseIncomePerSecond() <= 6) << "rolled for the rarity";
  EXPECT_EQ(slot.Level(), 1);
}

TEST(BotStoragePoint, APictureThatComesAfterTheSlotChangedHandsIsDropped) {
  BotYard yard({.chance = 0});
  std::optional<Sprite> current;
  // Loading this picture beforehand puts it in the cache, so that below the second request is
  // answered before the first, and gives the texture to compare with.
  BrainrotAssetManager::Instance->LoadBrainrotSprite("mystic_b",
                                                     [&](std::optional<Sprite> sprite) { current = sprite; });
  yard.game.Frames(3);
  ASSERT_TRUE(current);

  BotStoragePoint& slot = *yard.house().ActiveStoragePoints()[0];
  slot.InstallBrainrotFromBot(BrainrotRarity::Rare, "rare_a", 1);  // on its way
  slot.Clear();
  slot.InstallBrainrotFromBot(BrainrotRarity::Mystic, "mystic_b", 1);  // at once, from the cache
  // Leaves time for the Rare picture to arrive late; were it not dropped, it would overwrite the
  // Mystic one here.
  yard.game.Frames(5);
  EXPECT_EQ(slot.brainrotImage->sprite().texture, current->texture);
}

TEST(BotStoragePoint, IsStolenAfterASecondAndKeptWhenThePlayerLeavesEarly) {
  BotYard yard({.chance = 0});
  BotStoragePoint& slot = *yard.house().ActiveStoragePoints()[0];
  slot.SetupWithBrainrot(BrainrotRarity::Uncommon);
  // Id and level are read before the theft, because the slot is empty afterwards.
  const std::string id = slot.BrainrotId();
  const int level = slot.Level();
  yard.hands().SetHeldBrainrot("Common_common_a", BrainrotRarity::Common, "common_a", 1, 1);

  yard.Place(slot.transform().position());
  // Stays short of the full second even with the two frames that placing the player takes.
  yard.game.Wait(0.9f);
  yard.Place(BotYard::kAway);
  EXPECT_TRUE(slot.HasBrainrot());
  EXPECT_FALSE(yard.hands().isProgressActive);

  yard.Place(slot.transform().position());
  // Long enough for a whole second within this visit, without counting time from the first one.
  yard.game.Wait(1.1f);
  EXPECT_FALSE(slot.HasBrainrot());
  EXPECT_EQ(yard.hands().currentBrainrotId, id) << "what was carried is replaced";
  EXPECT_EQ(yard.hands().currentLevel, level);
  EXPECT_EQ(yard.hands().currentRarity, BrainrotRarity::Uncommon);
}

}  // namespace
}  // namespace tumble::collect_steal
