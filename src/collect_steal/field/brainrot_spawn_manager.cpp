/*
 * Fills the field with pickups, hides the panels that do not count and takes pickups back when
 * they leave. Two routines run beside the frame: one spawns, the other chooses which panels show,
 * while `OnFrame` counts down the timers and turns the chosen panels. A pickup goes from the reuse
 * queue or the prefab into `activeSpawners`, and returns through `OnSpawnerDespawned`, which the
 * pickup itself calls. The counts by rarity must follow that list, because they decide what may
 * spawn next. The spawn points have to be gathered before anything can spawn.
 */
#include "collect_steal/field/brainrot_spawn_manager.h"

#include <algorithm>

#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/field/brainrot_spawner.h"
#include "collect_steal/scene_singleton.h"
#include "platform/core/random.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace tumble::collect_steal {

void BrainrotSpawnManager::OnCreate() { ClaimInstance(*this, Instance); }

void BrainrotSpawnManager::OnStart() {
  InitializeSpawnPoints();
  ValidateSettings();
  if (enableSpawning) StartSpawning();
  visibilityLoop_ = StartRoutine(VisibilityLoop());
}

void BrainrotSpawnManager::OnDestroy() {
  spawnLoop_.Stop();
  visibilityLoop_.Stop();
}

void BrainrotSpawnManager::InitializeSpawnPoints() {
  // The order must be that of the `BrainrotRarity` numbers, since zones and caps are looked up by
  // that number from here on.
  const std::array<Ref<Object>, kRarityCount> zones{commonSpawnZone,   uncommonSpawnZone,  rareSpawnZone,
                                                    mysticSpawnZone,   legendarySpawnZone, cosmicSpawnZone,
                                                    mythicalSpawnZone, secretSpawnZone};
  // The caps are copied once, so a cap field changed after the start has no effect, whereas
  // `maxActiveSpawners` is read at each pass of the loop.
  maxSpawnersByRarity = {maxCommonSpawners,    maxUncommonSpawners, maxRareSpawners,     maxMysticSpawners,
                         maxLegendarySpawners, maxCosmicSpawners,   maxMythicalSpawners, maxSecretSpawners};
  for (int rarity = 0; rarity < kRarityCount; ++rarity) {
    spawnPointsByRarity[rarity] = zones[rarity] ? zones[rarity]->Children() : std::vector<Ref<Object>>();
    activeSpawnersCountByRarity[rarity] = 0;
  }
  pointsReady_ = true;
}

void BrainrotSpawnManager::ValidateSettings() {
  if (!brainrotSpawnerPrefab) Log::Error("[BrainrotSpawnManager] Brainrot spawner prefab is not assigned!");
  for (int rarity = 0; rarity < kRarityCount; ++rarity) {
    // This only warns. A rarity without points stays out of the draw in `GetRandomRarity`, and the
    // others spawn as usual.
    if (spawnPointsByRarity[rarity].empty()) {
      Log::Warning("[BrainrotSpawnManager] No spawn points assigned for {} rarity!",
                   RarityName(static_cast<BrainrotRarity>(rarity)));
    }
  }
}

void BrainrotSpawnManager::StartSpawning() {
  // Stopping the earlier loop first keeps a second call from running two loops, which would spawn
  // at twice the pace.
  spawnLoop_.Stop();
  enableSpawning = true;
  spawnLoop_ = StartRoutine(SpawnLoop());
  if (enableLogging) Log::Info("[BrainrotSpawnManager] Spawning started");
}

void BrainrotSpawnManager::StopSpawning() {
  // Pickups already in the field stay, and go on counting down in `OnFrame`.
  enableSpawning = false;
  spawnLoop_.Stop();
  if (enableLogging) Log::Info("[BrainrotSpawnManager] Spawning stopped");
}

Routine BrainrotSpawnManager::SpawnLoop() {
  // The opening fill tries every half second until the field is full; after that the loop tops up
  // every two seconds. An attempt may place nothing, so filling ten places can take more than ten
  // tries.
  while (std::ssize(activeSpawners) < maxActiveSpawners && enableSpawning) {
    SpawnRandomBrainrot();
    co_await Seconds(0.5f);
  }
  while (enableSpawning) {
    // The cleanup comes before the comparison, so that pickups which were destroyed or switched
    // off do not hold a place.
    CleanupDestroyedSpawners();
    if (std::ssize(activeSpawners) < maxActiveSpawners) SpawnRandomBrainrot();
    co_await Seconds(2);
  }
}

bool BrainrotSpawnManager::IsLive(const Ref<BrainrotSpawner>& spawner) {
  return spawner && spawner->object().IsActive();
}

void BrainrotSpawnManager::SpawnRandomBrainrot() {
  // `StartSpawning` is public and may come before `OnStart`; until the points are gathered, an
  // attempt does nothing.
  if (!brainrotSpawnerPrefab || !pointsReady_) return;
  const BrainrotRarity rarity = GetRandomRarity();
  // `GetRandomRarity` answers Common when no rarity is open, so its answer is checked again here.
  // Without this, a full field would go over the cap for Common.
  if (!CanSpawnRarity(rarity) || spawnPointsByRarity[static_cast<int>(rarity)].empty()) return;
  const Ref<Object> point = GetRandomSpawnPoint(rarity);
  if (!point || !IsPositionValid(point->transform().position())) return;
  BrainrotSpawner* spawner = GetOrCreateSpawner();
  if (!spawner) return;
  // The pose is set while the object is still off, so that a reused pickup does not appear at its
  // old place.
  spawner->transform().SetPose(point->transform().position(), point->transform().rotation());
  spawner->object().SetActive(true);
  spawner->InitializeSpawner(rarity);
  if (!holdManager && enableLogging) Log::Warning("[BrainrotSpawnManager] HoldManager is not assigned in Inspector!");
  spawner->SetHoldManager(holdManager);
  activeSpawners.emplace_back(*spawner);
  // Shown at once; the next visibility pass may hide it again if it is behind the camera or too
  // far off.
  spawner->SetVisible(true);
  const int index = static_cast<int>(rarity);
  ++activeSpawnersCountByRarity[index];
  if (enableLogging) {
    const Vec3 at = point->transform().position();
    Log::Info("[BrainrotSpawnManager] Spawned {} brainrot at ({}, {}, {}) (Count: {}/{})", RarityName(rarity), at.x,
              at.y, at.z, activeSpawnersCountByRarity[index], maxSpawnersByRarity[index]);
  }
}

BrainrotRarity BrainrotSpawnManager::GetRandomRarity() const {
  std::vector<BrainrotRarity> open;
  for (int rarity = 0; rarity < kRarityCount; ++rarity) {
    // Every open rarity has the same chance, whatever its cap. With Common at 15 of 15 and the
    // rest open, the draw is among seven.
    if (activeSpawnersCountByRarity[rarity] < maxSpawnersByRarity[rarity] && !spawnPointsByRarity[rarity].empty()) {
      open.push_back(static_cast<BrainrotRarity>(rarity));
    }
  }
  return open.empty() ? BrainrotRarity::Common : Random::Pick(open);
}

bool BrainrotSpawnManager::CanSpawnRarity(BrainrotRarity rarity) const {
  // A negative number turns into a huge one in this cast, so the one comparison below refuses both
  // ends of the range.
  const auto index = static_cast<size_t>(rarity);
  return index < kRarityCount && activeSpawnersCountByRarity[index] < maxSpawnersByRarity[index];
}

Ref<Object> BrainrotSpawnManager::GetRandomSpawnPoint(BrainrotRarity rarity) const {
  std::vector<Ref<Object>> usable;
  for (const Ref<Object>& point : spawnPointsByRarity[static_cast<int>(rarity)]) {
    // Crowded points are dropped before the draw, so one free point among many is still found at
    // the first try.
    if (point && IsPositionValid(point->transform().position())) usable.push_back(point);
  }
  return usable.empty() ? nullptr : Random::Pick(usable);
}

bool BrainrotSpawnManager::IsPositionValid(Vec3 position) const {
  return std::ranges::none_of(activeSpawners, [&](const Ref<BrainrotSpawner>& spawner) {
    // The bound itself is allowed: with 5 metres, a live pickup at 4.9 blocks the point and one at
    // exactly 5 does not.
    return IsLive(spawner) && Distance(spawner->transform().position(), position) < minDistanceBetweenSpawners;
  });
}

BrainrotSpawner* BrainrotSpawnManager::GetOrCreateSpawner() {
  // Queued pickups may have been destroyed while they waited; those entries are dropped until a
  // living one turns up.
  while (!despawnedSpawners.empty()) {
    const Ref<BrainrotSpawner> reused = despawnedSpawners.front();
    despawnedSpawners.pop_front();
    if (reused) return reused.Get();
  }
  Object& copy = Spawn(brainrotSpawnerPrefab);
  // Kept off until the caller has placed it, as a reused pickup is.
  copy.SetActive(false);
  const Ref<BrainrotSpawner> spawner = copy.Get<BrainrotSpawner>();
  if (!spawner) Log::Error("[BrainrotSpawnManager] The spawner prefab carries no BrainrotSpawner!");
  return spawner.Get();
}

void BrainrotSpawnManager::OnSpawnerDespawned(BrainrotSpawner* spawner) {
  if (!spawner) return;
  std::erase_if(visibleSpawners, [&](const Ref<BrainrotSpawner>& each) { return each.Get() == spawner; });
  spawner->SetVisible(false);
  const auto listed = std::ranges::find_if(activeSpawners, [&](const auto& each) { return each.Get() == spawner; });
  // Only a live pickup joins the queue, so that no object waits in it twice.
  if (listed != activeSpawners.end()) {
    activeSpawners.erase(listed);
    // The pickup still carries the rarity it was counted under, since that changes only in
    // `InitializeSpawner`, at its next spawn.
    int& count = activeSpawnersCountByRarity[static_cast<int>(spawner->GetRarity())];
    count = std::max(0, count - 1);
    // Without respawn, `Despawn` destroys the object right after this call, so it must not be
    // queued.
    if (spawner->respawnAfterDespawn) despawnedSpawners.emplace_back(*spawner);
  }
  if (enableLogging) Log::Info("[BrainrotSpawnManager] Spawner despawned: {}", RarityName(spawner->GetRarity()));
}

void BrainrotSpawnManager::CleanupDestroyedSpawners() {
  // Counted afresh rather than adjusted, which also corrects the count for pickups that vanished
  // without reporting. The same test decides the count and the removal, so both agree.
  activeSpawnersCountByRarity.fill(0);
  for (const Ref<BrainrotSpawner>& spawner : activeSpawners) {
    if (IsLive(spawner)) ++activeSpawnersCountByRarity[static_cast<int>(spawner->GetRarity())];
  }
  std::erase_if(activeSpawners, [](const Ref<BrainrotSpawner>& spawner) { return !IsLive(spawner); });
}

std::vector<Ref<BrainrotSpawner>> BrainrotSpawnManager::GetActiveSpawners() {
  CleanupDestroyedSpawners();
  return activeSpawners;
}

Routine BrainrotSpawnManager::VisibilityLoop() {
  const float interval = visibilityUpdateInterval;
  for (;;) {
    // The wait comes first, so the first pass runs one interval after the start.
    co_await Seconds(interval);
    UpdateVisibility();
  }
}

void BrainrotSpawnManager::UpdateVisibility() {
  const Ref<Camera> camera = cullingCamera ? cullingCamera : Camera::Main();
  if (!camera || activeSpawners.empty()) return;
  Vec3 forward = camera->transform().forward();
  forward.y = 0;
  // A camera looking almost straight up or down has no heading on the ground. The pass is skipped
  // and the panels stay as they were.
  if (LengthSquared(forward) < 0.01f) return;
  forward = Normalized(forward);
  const Vec3 eye = camera->transform().position();
  std::vector<std::pair<float, Ref<BrainrotSpawner>>> candidates;
  for (const Ref<BrainrotSpawner>& spawner : activeSpawners) {
    if (!IsLive(spawner)) continue;
    const Vec3 offset = spawner->transform().position() - eye;
    const float distance = Length(offset);
    if (distance > maxVisibilityDistance) continue;
    Vec3 flat{offset.x, 0, offset.z};
    // A pickup almost directly above or below the camera has no direction to compare, so it
    // passes. For the others, a threshold of 0.2 admits about 78 degrees to either side.
    if (LengthSquared(flat) >= 0.01f && Dot(Normalized(flat), forward) < cameraFovDotThreshold) continue;
    candidates.emplace_back(distance, spawner);
  }
  // Nearest first, so the limit below cuts the farthest: of 12 candidates with a limit of 10, the
  // last two are hidden.
  std::ranges::stable_sort(candidates, {}, &std::pair<float, Ref<BrainrotSpawner>>::first);
  visibleSpawners.clear();
  for (int index = 0; index < std::min<int>(maxVisibleSpawners, std::ssize(candidates)); ++index) {
    visibleSpawners.push_back(candidates[index].second);
  }
  for (const Ref<BrainrotSpawner>& spawner : activeSpawners) {
    if (IsLive(spawner)) spawner->SetVisible(std::ranges::find(visibleSpawners, spawner) != visibleSpawners.end());
  }
}

void BrainrotSpawnManager::TurnPanel(Transform& panel, Vec3 viewer, bool onlyY) {
  Vec3 direction = viewer - panel.position();
  direction.y = 0;
  // A viewer straight above or below gives no direction to turn to, so the panel keeps its
  // rotation.
  if (LengthSquared(direction) < 1e-10f) return;
  if (onlyY) {
    panel.SetRotation(LookRotation(-direction));
  } else {
    panel.LookAt(viewer);
  }
}

void BrainrotSpawnManager::OnFrame() {
  if (!playerTransform) return;
  // `TickTimer` may despawn a pickup, which erases it from this list. Going backwards keeps the
  // entries still to come in place: when index 2 goes, 0 and 1 do not move.
  for (int index = std::ssize(activeSpawners) - 1; index >= 0; --index) {
    // Guards against a tick that removed more than its own entry.
    if (index >= std::ssize(activeSpawners)) continue;
    const Ref<BrainrotSpawner> spawner = activeSpawners[index];
    if (IsLive(spawner)) spawner->TickTimer(Time::Delta());
  }
  const Vec3 player = playerTransform->transform().position();
  // Walks a copy, so that a change to the list during the loop cannot invalidate it.
  for (const Ref<BrainrotSpawner>& spawner : std::vector(visibleSpawners)) {
    if (!IsLive(spawner)) continue;
    const Ref<Canvas> canvas = spawner->GetCanvas();
    if (canvas && canvas->enabled()) TurnPanel(canvas->transform(), player, billboardOnlyY);
  }
}

}  // namespace tumble::collect_steal
