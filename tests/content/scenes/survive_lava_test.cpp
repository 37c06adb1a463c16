#include "content/scenes/survive_lava/survive_lava.h"

#include "collect_steal/house/house_manager.h"
#include "collect_steal/house/storage_point.h"
#include "collect_steal/rebirth/rebirth_manager.h"
#include "collect_steal/vip/vip.h"
#include "collect_steal/waves/waves.h"
#include "content/scenes/collect_steal_scene.h"
#include "course/player/player_check.h"
#include "course_modes/lava/lava_cycle.h"
#include "shell/wallet/money_manager.h"

namespace tumble::scenes {
namespace {

using namespace collect_steal;
using course_modes::LavaManager;
using Phase = LavaManager::LavaPhase;

TEST(LavaLooters, AFindFetchedFromTheFieldEarnsWhenThePlayerStepsIntoItsSlot) {
  support::TestGame game(BuildSurviveLava, {.size = {1280, 720}});
  HoldManager& hands = FetchTheNearestFind(game);
  ASSERT_TRUE(hands.HasBrainrot());

  StoragePoint& slot = *HouseManager::Instance->GetStoragePointsOnFloor(1).at(0);
  EXPECT_FALSE(slot.moneyCollectionTrigger) << "no pads here";
  game.PlacePlayer(slot.transform().position());
  game.Wait(1.5f);
  ASSERT_TRUE(slot.HasBrainrot());
  game.PlacePlayer({0, 0, -8});
  game.Wait(5);
  const int before = slot.moneyManager->Bucks;
  game.PlacePlayer(slot.transform().position());
  game.Wait(0.3f);
  EXPECT_GT(slot.moneyManager->Bucks, before);
}

/// Waits for the flood of the zone nearest the player, at its highest.
void WaitForFlood(support::TestGame& game, LavaManager& lava) {
  ASSERT_TRUE(game.WaitUntil([&] { return lava.GetCurrentPhase() == Phase::LavaUpHold; }, 90));
  game.Wait(1);
}

TEST(LavaLooters, AFloodBurnsTheFieldAndTheTowerTopsStayDry) {
  support::TestGame game(BuildSurviveLava, {.size = {1280, 720}});
  LavaManager& lava = *Scene::Active().Find<LavaManager>();
  lava.lavaHeightPercentEasy = lava.lavaHeightPercentMedium = 1;  // every flood its highest
  course::PlayerCheck& player = *game.Player()->Get<course::PlayerCheck>();
  // The top tread of each of the first five towers: 4 m for the first two zones, 6 m for the next three.
  const std::pair<int, float> towers[] = {{0, 4}, {1, 4}, {2, 6}, {4, 6}};
  for (const auto& [zone, top] : towers) {
    const float z = 30.0f * static_cast<float>(zone) + 27;
    game.PlacePlayer({0, top, z});
    WaitForFlood(game, lava);
    EXPECT_EQ(lava.PlayerModule(), lava.lavaModules.at(static_cast<size_t>(zone)));
    EXPECT_FALSE(player.isDead()) << "on the tower of zone " << zone;
    game.PlacePlayer({-10, 0, z});  // the lane beside it
    game.Wait(0.5f);
    EXPECT_TRUE(player.isDead()) << "beside the tower of zone " << zone;
    game.Wait(3);
    game.Tap("To the start");
    game.Wait(1);
    ASSERT_TRUE(game.WaitUntil([&] { return lava.GetCurrentPhase() == Phase::Wait; }, 30));
  }
}

TEST(LavaLooters, TheLastTowersAskForRebirthsAndTheWalkwayForVip) {
  support::TestGame game(BuildSurviveLava, {.size = {1280, 720}});
  RebirthManager& rebirth = *RebirthManager::Instance;
  WaveSpawnManager::Instance->StopAllSpawning();  // no surge to hop while the jumps are measured
  WaveSpawnManager::Instance->DestroyAllWaves();
  // A running jump at the first tread of a tower, from 4 m before it: the height where it ends.
  const auto jumpAt = [&](int zone) {
    game.PlacePlayer({0, 0, 30.0f * static_cast<float>(zone) + 14});
    game.Stick({0, 1});
    game.Wait(0.2f);
    game.Press(Key::Space);
    game.Wait(1.2f);
    game.Stick({});
    return game.Player()->transform().position().y;
  };
  EXPECT_NEAR(jumpAt(0), 2, 0.1f) << "the first towers' treads take a plain jump";
  for (int zone = 5; zone < 8; ++zone) {
    EXPECT_LT(jumpAt(zone), 1) << "zone " << zone << " before its rebirth";
    rebirth.requiredSpeedForRebirth = 0;
    ASSERT_TRUE(rebirth.TryPremiumRebirth());
    game.Frames(2);
    EXPECT_GT(jumpAt(zone), 3) << "zone " << zone << " after it";
  }
  EXPECT_EQ(rebirth.JumpPoints(), 6);

  // Up the walkway's ramp onto its landing, then along the path, which the gate closes to all but VIPs.
  const auto walkAlong = [&] {
    game.PlacePlayer({39, 0.1f, -2});
    game.Stick({-1, 0});
    game.Wait(2.6f);
    game.Stick({0, 1});
    game.Wait(2);
    game.Stick({});
    return game.Player()->transform().position();
  };
  EXPECT_LT(walkAlong().z, 0) << "the gate holds";
  VIPManager::Instance->PurchaseVIP();
  const Vec3 along = walkAlong();
  EXPECT_GT(along.z, 10);
  EXPECT_NEAR(along.y, 8, 0.2f) << "high above the zones";
}

}  // namespace
}  // namespace tumble::scenes
