#include "content/scenes/tsunami/tsunami.h"

#include "collect_steal/bots/bot_storage_point.h"
#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/field/brainrot_spawn_manager.h"
#include "collect_steal/field/brainrot_spawner.h"
#include "collect_steal/house/house_manager.h"
#include "collect_steal/house/storage_point.h"
#include "collect_steal/vip/vip.h"
#include "collect_steal/waves/waves.h"
#include "course/player/player_check.h"
#include "shell/wallet/money_manager.h"
#include "support/test_game.h"

#include <set>

namespace tumble::scenes {
namespace {

using namespace collect_steal;

TEST(WaveDash, AFindFetchedFromTheFieldEarnsInTheHouse) {
  support::TestGame game(BuildTsunami, {.size = {1280, 720}});
  game.Wait(3);
  const std::vector<Ref<BrainrotSpawner>> live = BrainrotSpawnManager::Instance->GetActiveSpawners();
  ASSERT_FALSE(live.empty());
  const Ref<BrainrotSpawner> nearest = *std::ranges::min_element(
      live, {}, [](const Ref<BrainrotSpawner>& each) { return each->transform().position().z; });
  HoldManager& hands = *game.Player()->Get<HoldManager>();

  game.PlacePlayer(nearest->transform().position());
  game.Wait(1.5f);
  ASSERT_TRUE(hands.HasBrainrot());
  const std::string id = hands.currentBrainrotId;

  StoragePoint& slot = *HouseManager::Instance->GetStoragePointsOnFloor(1).at(0);
  game.PlacePlayer(slot.transform().position());
  game.Wait(1.5f);
  EXPECT_EQ(slot.installedBrainrotId, id);
  EXPECT_FALSE(hands.HasBrainrot());

  game.PlacePlayer({0, 0, -8});
  game.Wait(5);
  const int before = slot.moneyManager->Bucks;
  game.PlacePlayer(slot.moneyCollectionTrigger->transform().position());
  game.Wait(0.5f);
  EXPECT_GT(slot.moneyManager->Bucks, before) << "its pad in the aisle pays";
}

TEST(WaveDash, AVipWaitsOutAWaveInAnAlcoveAndAnyoneElseInATrench) {
  support::TestGame game(BuildTsunami, {.size = {1280, 720}});
  course::PlayerCheck& player = *game.Player()->Get<course::PlayerCheck>();
  const auto sitOut = [&](Vec3 refuge) {
    game.PlacePlayer(refuge);
    game.Wait(0.5f);
    WaveSpawnManager::Instance->SpawnWave(WaveType::Epic);
    game.Wait(13);  // 240 m at 20 m/s
    return !player.isDead();
  };
  EXPECT_TRUE(sitOut({0, -2.4f, 24})) << "the first trench's floor";
  EXPECT_FALSE(sitOut({0, 0, 9})) << "the open zone";
  game.Wait(2);
  game.Tap("To the start");
  game.Wait(3);
  ASSERT_FALSE(player.isDead());
  VIPManager::Instance->PurchaseVIP();
  EXPECT_TRUE(sitOut({16.2f, 0, 9})) << "behind the gate, which VIP opened";
}

TEST(WaveDash, BotsFetchFindsAndFillTheirHouses) {
  support::TestGame game(BuildTsunami, {.size = {1280, 720}});
  const auto held = [] {
    std::set<std::string> ids;
    for (const auto& slot : Scene::Active().FindNamed("Bot houses")->GetAllBelow<BotStoragePoint>()) {
      if (slot->HasBrainrot()) ids.insert(slot->BrainrotId());
    }
    return ids;
  };
  const std::set<std::string> before = held();
  game.Wait(120);
  std::set<std::string> brought;
  std::ranges::set_difference(held(), before, std::inserter(brought, brought.end()));
  EXPECT_FALSE(brought.empty()) << "what the bots carried home has ids of its own";
}

}  // namespace
}  // namespace tumble::scenes
