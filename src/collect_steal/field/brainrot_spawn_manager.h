#pragma once

#include <array>
#include <deque>
#include <vector>

#include "collect_steal/catalogue/brainrot_catalogue.h"

namespace tumble {
class Camera;
}

namespace tumble::collect_steal {

class BrainrotSpawner;
class HoldManager;

/// Keeps the field stocked: up to `maxActiveSpawners` pickups over eight rarity zones, each rarity under its own cap.
/// Pickups that are taken or expire are switched off and reused. Only the nearest pickups in front of the camera show
/// their panels.
class BrainrotSpawnManager : public Component {
 public:
  static inline Ref<BrainrotSpawnManager> Instance;

  Template brainrotSpawnerPrefab;  ///< Must carry a `BrainrotSpawner`.
  /// One parent a rarity, Common to Secret; each direct child is a spawn point.
  Ref<Object> commonSpawnZone, uncommonSpawnZone, rareSpawnZone, mysticSpawnZone;
  Ref<Object> legendarySpawnZone, cosmicSpawnZone, mythicalSpawnZone, secretSpawnZone;
  bool enableSpawning = true;
  int maxActiveSpawners = 10;
  float minDistanceBetweenSpawners = 5;  ///< Metres from every live pickup.
  int maxCommonSpawners = 15, maxUncommonSpawners = 10, maxRareSpawners = 8, maxMysticSpawners = 5;
  int maxLegendarySpawners = 3, maxCosmicSpawners = 2, maxMythicalSpawners = 1, maxSecretSpawners = 1;
  Ref<Object> playerTransform;  ///< While unset, no pickup expires and no panel turns.
  Ref<HoldManager> holdManager;
  bool billboardOnlyY = true;
  int maxVisibleSpawners = 10;
  float cameraFovDotThreshold = 0.2f;      ///< Least cosine, on the ground plane, between the view and a pickup.
  float maxVisibilityDistance = 80;        ///< Metres.
  float visibilityUpdateInterval = 0.15f;  ///< Seconds, read when the pass starts.
  Ref<Camera> cullingCamera;               ///< Unset means the main camera.
  bool enableLogging = true;

  void StartSpawning();
  void StopSpawning();
  /// A pickup leaves the field. Only one that was live is queued for reuse.
  void OnSpawnerDespawned(BrainrotSpawner* spawner);
  /// A copy, after dropping what has gone.
  std::vector<Ref<BrainrotSpawner>> GetActiveSpawners();
  const std::vector<Ref<BrainrotSpawner>>& VisibleSpawners() const { return visibleSpawners; }
  int ActiveCount(BrainrotRarity rarity) const { return activeSpawnersCountByRarity[static_cast<int>(rarity)]; }

  /// Turns a panel so that its forward axis points from the viewer to it: about the vertical alone, or fully.
  static void TurnPanel(Transform& panel, Vec3 viewer, bool onlyY);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void InitializeSpawnPoints();
  void ValidateSettings();
  Routine SpawnLoop();
  Routine VisibilityLoop();
  void UpdateVisibility();
  void SpawnRandomBrainrot();
  BrainrotRarity GetRandomRarity() const;
  bool CanSpawnRarity(BrainrotRarity rarity) const;
  Ref<Object> GetRandomSpawnPoint(BrainrotRarity rarity) const;
  bool IsPositionValid(Vec3 position) const;
  BrainrotSpawner* GetOrCreateSpawner();
  void CleanupDestroyedSpawners();
  static bool IsLive(const Ref<BrainrotSpawner>& spawner);

  std::vector<Ref<BrainrotSpawner>> activeSpawners;
  std::vector<Ref<BrainrotSpawner>> visibleSpawners;
  std::deque<Ref<BrainrotSpawner>> despawnedSpawners;
  std::array<std::vector<Ref<Object>>, kRarityCount> spawnPointsByRarity;
  std::array<int, kRarityCount> maxSpawnersByRarity{};
  std::array<int, kRarityCount> activeSpawnersCountByRarity{};
  RoutineHandle spawnLoop_, visibilityLoop_;
  bool pointsReady_ = false;
};

}  // namespace tumble::collect_steal
