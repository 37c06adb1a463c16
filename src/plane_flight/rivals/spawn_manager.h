#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tumble::plane_build {
class Build_Manager;
}

namespace tumble::plane_flight {

class FlightController;
class PlaneVariantLibrary;

/// The row of plots at the scene's start: the player takes the middle one, the builder its grid, and rivals come to
/// life on the others, one after another. It also brings each crashed rival's successor.
class SpawnManager : public Component {
 public:
  std::vector<Ref<Object>> playerSpawnZones{5};       ///< The plots, each with a `GridAuthoring`.
  std::vector<Ref<Object>> planeSpawnPoints{5};       ///< Where each plot's plane stands.
  std::vector<Ref<Object>> controllerSpawnPoints{5};  ///< Where a walker stands on each plot.
  Ref<Object> playerControllerRoot;                   ///< The player's walker, whom the rivals' walkers know.
  Ref<Object> playerControllerSecondaryRoot;          ///< Moved along with it.
  bool moveMainPlayerKcmAtSpawn = false;
  Ref<Object> playerPlaneRoot;  ///< Only awaited.
  Ref<plane_build::Build_Manager> buildManager;
  Ref<FlightController> playerFlight;  ///< Found in the scene when empty.
  Template botPrefab;                  ///< A rival, with a `BotBlock` at its root.
  int botsToSpawn = 4;                 ///< 1 to 4.
  Ref<PlaneVariantLibrary> planeVariantLibrary;
  float overlapMeters = 0.25f;  ///< A spawn point this near the player's plot is not a rival's.

  static constexpr int kPlots = 5;
  static constexpr int kRivalSpawnIndices[]{0, 4, 5};

  /// The set-up once more.
  void DoSpawn() { StartRoutine(SetUp()); }
  /// A crashed rival's successor, after that delay.
  void Sppp(int spawnIndex, float delay) { StartRoutine(SpawnLater(spawnIndex, delay)); }
  void SpawnSingleBot(int spawnIndex) { Create(spawnIndex, true); }
  /// The player's plot, by the standing points or the plots.
  int PlayerSlot() const;

 private:
  void OnStart() override { DoSpawn(); }
  Routine SetUp();
  Routine SpawnLater(int spawnIndex, float delay);
  void PlacePlayer(int slot);
  std::vector<int> RivalCandidates(int slot) const;
  /// The walker learns the player before or after the assembler gets its library: a successor's does first.
  void Create(int spawnIndex, bool walkerFirst);
};

}  // namespace tumble::plane_flight
