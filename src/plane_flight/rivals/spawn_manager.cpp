/*
 * Puts the player on its plot, gives that plot's grid to the builder and brings rivals to life on
 * the remaining spawn points. SetUp runs as a routine: it picks the slot, places the player, lists
 * the candidates and creates rivals with pauses between them. Sppp reaches the same Create after a
 * delay, for one given index. The slot is checked once, in SetUp, and PlacePlayer and
 * RivalCandidates rely on that when they read the player's plot.
 */
#include "plane_flight/rivals/spawn_manager.h"

#include <fmt/format.h>

#include "plane_build/build_grid.h"
#include "plane_build/build_manager.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/rivals/airplane_assembler.h"
#include "plane_flight/rivals/bot_block.h"
#include "plane_flight/rivals/rival_walker.h"
#include "platform/core/random.h"
#include "platform/physics/character_motor.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace tumble::plane_flight {
namespace {

constexpr int kMostSecondsBetweenRivals = 2;

void PlaceAt(Object& who, const Object& where) {
  const Vec3 position = where.transform().position();
  const Quat rotation = where.transform().rotation();
  if (const auto motor = who.Get<CharacterMotor>()) {
    motor->SetPose(position, rotation);
  } else {
    who.transform().SetPose(position, rotation);
  }
}

}  // namespace

// With five points the slot is 2, with two it is 1, and with none it is -1, which SetUp turns
// down. It counts the standing points when there are any, so it can lie beyond the last plot.
int SpawnManager::PlayerSlot() const {
  const int count = controllerSpawnPoints.empty() ? static_cast<int>(playerSpawnZones.size())
                                                  : static_cast<int>(controllerSpawnPoints.size());
  return std::min(count - 1, 2);
}

Routine SpawnManager::SetUp() {
  // The first visit's starter plane is not saved yet: that visit has no rivals.
  if (!Preferences::Has("SaveData") && Preferences::GetInt("FirstLaunchDone") != 1) co_return;

  // Each wait lasts one frame and is not repeated: the set-up then goes on with what it has, which
  // is why the references are tested again before use.
  if (!playerControllerRoot || !playerPlaneRoot || !buildManager) co_await NextFrame();
  if (!playerFlight) {
    playerFlight = Scene::Active().Find<FlightController>();
    if (!playerFlight) co_await NextFrame();
  }
  if (std::ssize(playerSpawnZones) < kPlots || std::ssize(planeSpawnPoints) < kPlots) {
    co_await NextFrame();
    if (!botPrefab) co_await NextFrame();
  }

  const int slot = PlayerSlot();
  if (slot < 0 || slot >= std::ssize(playerSpawnZones) || !playerSpawnZones[slot]) {
    Log::Warning("The player's plot is missing: no rivals.");
    co_return;
  }
  PlacePlayer(slot);
  if (buildManager) {
    if (const auto grid = playerSpawnZones[slot]->Get<plane_build::GridAuthoring>()) {
      buildManager->AssignSpawnZoneRuntime(grid);
    }
  }

  const std::vector<int> candidates = RivalCandidates(slot);
  const int count = std::min(botsToSpawn, static_cast<int>(candidates.size()));
  for (int i = 0; i < count; ++i) {
    Create(candidates[i], false);
    co_await Seconds(static_cast<float>(Random::Int(0, kMostSecondsBetweenRivals + 1)));
  }
}

void SpawnManager::PlacePlayer(int slot) {
  Ref<Object> point = slot < std::ssize(controllerSpawnPoints) ? controllerSpawnPoints[slot] : nullptr;
  if (!point) point = playerSpawnZones[slot];
  // The flag holds back the main walker only; the secondary one moves whatever it says.
  if (moveMainPlayerKcmAtSpawn && playerControllerRoot) PlaceAt(*playerControllerRoot, *point);
  if (playerControllerSecondaryRoot) PlaceAt(*playerControllerSecondaryRoot, *point);
}

std::vector<int> SpawnManager::RivalCandidates(int slot) const {
  const Vec3 plot = playerSpawnZones[slot]->transform().position();
  const Ref<Object> stand = slot < std::ssize(controllerSpawnPoints) ? controllerSpawnPoints[slot] : nullptr;
  std::vector<int> candidates;
  for (const int index : kRivalSpawnIndices) {
    // An index past the end or an empty entry is passed over, so the result can be shorter than
    // the index list, or empty.
    if (index >= std::ssize(planeSpawnPoints) || !planeSpawnPoints[index]) continue;
    const Vec3 at = planeSpawnPoints[index]->transform().position();
    if (Distance(at, plot) < overlapMeters) continue;
    if (stand && Distance(at, stand->transform().position()) < overlapMeters) continue;
    candidates.push_back(index);
  }
  return candidates;
}

// The index is not looked at until the delay is over; Create then ignores one that has no spawn
// point.
Routine SpawnManager::SpawnLater(int spawnIndex, float delay) {
  co_await Seconds(delay);
  SpawnSingleBot(spawnIndex);
}

void SpawnManager::Create(int spawnIndex, bool walkerFirst) {
  if (spawnIndex < 0 || spawnIndex >= std::ssize(planeSpawnPoints) || !planeSpawnPoints[spawnIndex] || !botPrefab) {
    return;
  }
  const Ref<Object> point = planeSpawnPoints[spawnIndex];
  Object& rival =
      Spawn(botPrefab, {.position = point->transform().position(), .rotation = point->transform().rotation()});
  rival.name = fmt::format("BlockBot_{}", spawnIndex);
  const Ref<BotBlock> block = rival.Get<BotBlock>();
  if (block) block->ConfigureSpawnPoints(point, playerFlight);

  const auto meetPlayer = [&] {
    const auto walker = rival.GetBelow<BotConntrollerMovingToPointsBP>(Search::IncludeInactive);
    if (!walker) return;
    if (playerControllerRoot) walker->SetPlayer(playerControllerRoot);
    if (block) block->movementController = walker;
  };
  if (walkerFirst) meetPlayer();
  const auto assembler = rival.GetBelow<AirplaneAssembler>(Search::IncludeInactive);
  if (assembler) {
    assembler->library = planeVariantLibrary;
    // The library and the auto-assembly switch are set before BeginCycle, so that the cycle starts
    // with both. Without a BotBlock the rival still gets its library, but no cycle is started
    // here.
    if (block) {
      block->useAutoAssembly = false;
      block->BeginCycle();
    }
  }
  if (!walkerFirst) meetPlayer();
}

}  // namespace tumble::plane_flight
