/*
 * Plays the wave scene twice: a find is carried from the field to a house slot until it pays, and
 * waves are sat out in three places. The player is placed rather than walked, so the waits have to
 * cover pick-up, storing, earning and the passing of a wave.
 */
#include "content/scenes/tsunami/tsunami.h"

#include "collect_steal/house/house_manager.h"
#include "collect_steal/house/storage_point.h"
#include "collect_steal/vip/vip.h"
#include "collect_steal/waves/waves.h"
#include "content/scenes/collect_steal_scene.h"
#include "course/player/player_check.h"
#include "shell/wallet/money_manager.h"

namespace tumble::scenes {
namespace {

using namespace collect_steal;

TEST(WaveDash, AFindFetchedFromTheFieldEarnsInTheHouse) {
  support::TestGame game(BuildTsunami, {.size = {1280, 720}});
  HoldManager& hands = FetchTheNearestFind(game);
  ASSERT_TRUE(hands.HasBrainrot());
  // Copied now, because the hands must be empty by the time the slot is compared with it.
  const std::string id = hands.currentBrainrotId;

  StoragePoint& slot = *HouseManager::Instance->GetStoragePointsOnFloor(1).at(0);
  game.PlacePlayer(slot.transform().position());
  game.Wait(1.5f);
  EXPECT_EQ(slot.installedBrainrotId, id);
  EXPECT_FALSE(hands.HasBrainrot());

  game.PlacePlayer({0, 0, -8});
  game.Wait(5);
  // Read after the five seconds away, so that the rise below comes from stepping on the pad.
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
    // The crossing takes 12 s, which leaves one second to spare.
    game.Wait(13);  // 240 m at 20 m/s
    return !player.isDead();
  };
  EXPECT_TRUE(sitOut({0, -2.4f, 24})) << "the first trench's floor";
  EXPECT_FALSE(sitOut({0, 0, 9})) << "the open zone";
  // The open zone has killed the player, who must be alive again before the next refuge can prove
  // anything.
  game.Wait(2);
  game.Tap("To the start");
  game.Wait(3);
  ASSERT_FALSE(player.isDead());
  VIPManager::Instance->PurchaseVIP();
  EXPECT_TRUE(sitOut({16.2f, 0, 9})) << "behind the gate, which VIP opened";
}

}  // namespace
}  // namespace tumble::scenes
