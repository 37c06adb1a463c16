/*
 * Lets a bot carry a picked-up brainrot until a bot slot takes it. `PickupBrainrot` records what
 * was picked up and asks for its sprite; `CreateVisual` runs when the sprite comes, and until then
 * `HasBrainrot` stays false. After that, each frame watches the controller's target for signs of
 * arrival, and `OnTargetReached` offers the load to a slot. Separately, `RewritePoints` edits the
 * controller's `Points` at intervals, which is how this class influences where the bot walks.
 */
#include "collect_steal/bots/bot_hold_manager.h"

#include <algorithm>

#include "collect_steal/bots/bot_storage_point.h"
#include "collect_steal/field/brainrot_spawn_manager.h"
#include "collect_steal/field/brainrot_spawner.h"
#include "course/bots/bot_controller.h"
#include "platform/navigation/navigation.h"

namespace tumble::collect_steal {
namespace {

// A path that ends farther than this from a pickup does not reach its trigger.
constexpr float kReach = 3;

}  // namespace

void BotHoldManager::OnCreate() {
  // Each use tests this: without a controller the bot can still pick things up, but it neither
  // delivers nor has its points rewritten.
  botController = object().Get<course::BotConntrollerMovingToPoints>();
  HandVisual::FillHoldPoints(holdPoints, object(), "BotHoldPoint_Skin");
}

void BotHoldManager::OnStart() {
  // Without it a pickup is recorded but no sprite is asked for, so `HasBrainrot` stays false.
  assetManager = BrainrotAssetManager::Instance;
  if (!assetManager) Log::Error("[BotHoldManager] BrainrotAssetManager.Instance is null!");
}

void BotHoldManager::OnDestroy() { visual_.Destroy(); }

void BotHoldManager::Say(std::string_view text) const {
  if (enableLogging) Log::Info("[BotHoldManager] {}", text);
}

void BotHoldManager::OnFrame() {
  FollowSkin();
  TestDelivery();
  // Measured from the last rewrite, not from a fixed beat: with an interval of 1, a rewrite at
  // 1.02 puts the next at 2.02 or later.
  if (manageSpawnerPoints && Time::Now() - lastSpawnerCheckTime >= spawnerCheckInterval) {
    RewritePoints();
    lastSpawnerCheckTime = Time::Now();
  }
}

void BotHoldManager::FollowSkin() {
  const std::optional<int> before =
      visual_.FollowSkin(botSkins, holdPoints, object(), currentSkinIndex_, canvasRotationOffset);
  if (before && enableLogging) Log::Info("[BotHoldManager] Skin changed from {} to {}", *before, currentSkinIndex_);
}

void BotHoldManager::TestDelivery() {
  if (!HasBrainrot() || !isMovingToTarget || !botController) return;
  const Ref<Object> target = botController->target;
  if (target != lastTarget) {
    // A roaming bot picks its next point the moment it arrives, so a change of target means it got there.
    if (lastTarget) OnTargetReached(lastTarget);
    lastTarget = target;
  }
  // The other sign of arrival: a bot that waits at its point keeps the same target. `HasBrainrot`
  // is asked again because the delivery above may have emptied the hands. This repeats each frame
  // of the wait, so a slot that is freed meanwhile can still take the load.
  if (botController->isWaiting && HasBrainrot() && botController->target) OnTargetReached(botController->target);
}

void BotHoldManager::OnTargetReached(Ref<Object> point) {
  if (!point || !HasBrainrot()) return;
  if (enableLogging) Log::Info("[BotHoldManager] Bot {} reached target point: {}", object().name, point->name);
  if (const auto slot = point->Get<BotStoragePoint>()) {
    if (enableLogging) Log::Info("[BotHoldManager] Bot {} delivering brainrot to BotStoragePoint", object().name);
    // The hands are emptied only after the slot accepts; on a refusal the bot carries on and
    // offers the same load at the next slot it reaches.
    if (slot->InstallBrainrotFromBot(currentRarity, currentImageKey, currentIncomePerSecond)) {
      Say("Brainrot successfully installed to BotStoragePoint");
      RemoveBrainrot();
    } else {
      Say("BotStoragePoint already has brainrot - keeping in hands");
    }
    return;
  }
  // Only the log text differs from here on: neither a pickup nor an ordinary point changes what is
  // carried.
  if (point->Get<BrainrotSpawner>()) {
    Say("Target is BrainrotSpawner - keeping brainrot in hands");
    return;
  }
  if (enableLogging)
    Log::Info("[BotHoldManager] Target is regular point ({}) - keeping brainrot in hands", point->name);
}

bool BotHoldManager::Wanted(const BrainrotSpawner& spawner) const {
  // Compares by enum order, so it holds only while Common, Uncommon and Rare come before the other
  // rarities.
  return !onlyFirstThreeRarityZones || spawner.GetRarity() <= BrainrotRarity::Rare;
}

bool BotHoldManager::HasCompletePath(Vec3 point) const {
  // A bot that is off the mesh has no start for a path, so new pickups wait for a later rewrite.
  if (!botController || !botController->agent || !botController->agent->IsOnMesh()) return false;
  const NavPath path = Navigation::FindPath(botController->transform().position(), point);
  if (path.status != PathStatus::Complete || path.corners.empty()) return false;
  const Vec3 end = path.corners.back().position;
  // Height is left out, as a pickup may sit above the mesh. A path ending at x 10, z 4 for a
  // pickup at x 12, z 5 is about 2.2 away and passes; one ending 4 away does not.
  return Length(Vec2(end.x - point.x, end.z - point.z)) <= kReach;
}

void BotHoldManager::RewritePoints() {
  const auto manager = BrainrotSpawnManager::Instance;
  if (!botController || !manager) return;
  // A reference to the controller's own list, so the new one is built aside and moved in only if
  // it differs.
  std::vector<Ref<Object>>& current = botController->Points;
  std::vector<Ref<Object>> points;
  for (const Ref<Object>& entry : current) {
    if (!entry) continue;
    // Only pickups are filtered; ordinary points and slots stay, in their old order.
    if (const auto spawner = entry->Get<BrainrotSpawner>()) {
      if (!entry->IsActive() || !Wanted(*spawner)) continue;
    }
    points.push_back(entry);
  }
  for (const Ref<BrainrotSpawner>& spawner : manager->GetActiveSpawners()) {
    // A pickup without an image key is left out because `PickupBrainrot` would refuse it.
    if (!spawner || !spawner->object().IsActive() || spawner->GetImageKey().empty() || !Wanted(*spawner)) continue;
    const Ref<Object> entry = spawner->object();
    // One already listed stays whatever its path, so only a new one costs a path search.
    if (std::ranges::find(points, entry) != points.end()) continue;
    if (checkNavMeshPathBeforeAdding && !HasCompletePath(spawner->transform().position())) continue;
    points.push_back(entry);
    if (enableLogging) {
      Log::Info("[BotHoldManager] Added new spawner to Points: {} with imageKey: {}", RarityName(spawner->GetRarity()),
                spawner->GetImageKey());
    }
  }
  // Kept entries come first in their old order and new ones go to the end, so an equal list means
  // that nothing changed.
  if (points == current) return;
  current = std::move(points);
  if (enableLogging) Log::Info("[BotHoldManager] Updated Points array. Total points: {}", current.size());
}

void BotHoldManager::PickupBrainrot(BrainrotSpawner* spawner) {
  if (!spawner) {
    if (enableLogging) Log::Warning("[BotHoldManager] Spawner is null!");
    return;
  }
  const BrainrotRarity rarity = spawner->GetRarity();
  const float income = spawner->GetIncomePerSecond();
  // A copy, since the sprite callback needs the key after this call and perhaps after the spawner
  // is gone.
  const std::string key = spawner->GetImageKey();
  // An empty key is how `HasBrainrot` knows empty hands, so this pickup is refused and the current
  // load stays untouched.
  if (key.empty()) {
    if (enableLogging) Log::Warning("[BotHoldManager] Image key from spawner is empty!");
    return;
  }
  if (enableLogging) {
    Log::Info("[BotHoldManager] Bot {} picking up brainrot: {}_{}, income: {}/s", object().name, RarityName(rarity),
              key, income);
  }
  SpawnPickupVisual(spawner->transform().position(), key);
  if (HasBrainrot()) {
    if (enableLogging) Log::Info("[BotHoldManager] Replacing current brainrot with {}_{}", RarityName(rarity), key);
  }
  // Has to follow the test above, which depends on the visual. The old load is replaced for good,
  // and `HasBrainrot` is false until the new sprite comes, or stays so if loading fails.
  visual_.Destroy();
  currentRarity = rarity;
  currentImageKey = key;
  currentIncomePerSecond = income;
  if (assetManager) {
    assetManager->LoadBrainrotSprite(key, WhileAlive(*this, [this, key](const std::optional<Sprite>& sprite) {
                                       if (!sprite) {
                                         if (enableLogging) {
                                           Log::Warning("[BotHoldManager] Failed to load sprite for key: {}", key);
                                         }
                                         return;
                                       }
                                       // A picture for what the bot no longer carries shows nothing.
                                       if (currentImageKey != key) return;
                                       CreateVisual(*sprite);
                                     }));
  }
  if (botController) {
    // The target at pickup is the baseline for `TestDelivery`; an older one left here would look
    // like an arrival.
    lastTarget = botController->target;
    isMovingToTarget = true;
  }
}

void BotHoldManager::CreateVisual(const Sprite& sprite) {
  // Looked up now and not at pickup, as the skin may have changed while the sprite was loading.
  const int skin = HandVisual::CurrentSkin(botSkins);
  const HandLooks looks{.skins = &botSkins,
                        .holdPoints = &holdPoints,
                        .visualPrefab = &brainrotVisualPrefab,
                        .visualScale = visualScale,
                        .rotationOffset = canvasRotationOffset,
                        .rootName = "BotBrainrotVisualCanvas",
                        .missingImageWarning = "[BotHoldManager] Image component not found in visual prefab!"};
  visual_.Create(looks, HandVisual::HoldPoint(holdPoints, skin, object()), sprite);
  currentSkinIndex_ = skin;
  if (enableLogging) Log::Info("[BotHoldManager] Visual created for bot {} at skin {}", object().name, skin);
}

void BotHoldManager::SpawnPickupVisual(Vec3 position, const std::string& key) {
  SpawnPickupPopUp(*this, assetManager, position, key, spawnVisualPrefab, spawnVisualDuration);
}

void BotHoldManager::RemoveBrainrot() {
  if (enableLogging) Log::Info("[BotHoldManager] Bot {} removing brainrot", object().name);
  visual_.Destroy();
  currentImageKey.clear();
  lastTarget = nullptr;
  currentRarity = BrainrotRarity::Common;
  currentIncomePerSecond = 0;
  // Stops `TestDelivery` until the next pickup, which also replaces the `lastTarget` that
  // `TestDelivery` writes right after a delivery.
  isMovingToTarget = false;
}

}  // namespace tumble::collect_steal
