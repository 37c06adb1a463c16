/*
 * Collects the plane, the stock and the shop into one record in the preferences and rebuilds the
 * game from it. A save reads the live objects and writes JSON; a load parses that text, drops what
 * cannot be rebuilt, empties the grid and the inventory, and respawns the parts over several
 * frames. `isLoading` spans that time and holds back saves and further loads, so that a half-built
 * plane is not stored. `lastPlane_` stands in when a save finds the platform empty.
 */
#include "plane_build/saving/save_manager.h"

#include "plane_build/build_manager.h"
#include "plane_build/economy/plane_wallet.h"
#include "plane_build/economy/shop.h"
#include "plane_build/inventory.h"
#include "plane_build/plane_mesh_combiner.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/plane_camera.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"
#include "platform/storage/preferences.h"

namespace tumble::plane_build {

namespace {

constexpr std::string_view kRecordKey = "SaveData";
constexpr std::string_view kFirstLaunchKey = "FirstLaunchDone";
constexpr int kPartsPerFrame = 25;
constexpr double kSecondsPerFrame = 0.002;

// Either key is enough. `ResetSave` deletes the record but leaves the launch flag, so a player who
// has reset still counts as a returning one.
bool HasBeenHereBefore() { return Preferences::Has(kRecordKey) || Preferences::Has(kFirstLaunchKey); }

}  // namespace

// What the record holds.

std::vector<PlanePart> SaveManager::PartsOf(const Build_Manager& builder) {
  std::vector<PlanePart> parts;
  for (const Object* child : builder.planeParent->children()) {
    if (child->tag == tags::kFlightCamera) continue;
    const Ref<PlacedPart> marker = child->Get<PlacedPart>();
    // A child without the marker has no cell to store, and one without a config could not be
    // rebuilt from its type.
    if (!marker || !builder.GetItemConfig(*child)) continue;
    parts.push_back({marker->minIndex.x, marker->minIndex.y, marker->minIndex.z, marker->itemType});
  }
  return parts;
}

std::vector<InventoryItem> SaveManager::ItemsOf(const InventoryManager& inventory) {
  std::vector<InventoryItem> items;
  for (const auto& [key, count] : inventory.GetInventory()) items.push_back({key, count});
  return items;
}

void SaveManager::HoldOnPlatform(Build_Manager& builder, Object& holder) {
  const Vec3 platform = builder.spawnZone->transform().position();
  holder.transform().SetPose(platform, Quat());
  auto& body = holder.GetOrAdd<Body>();
  body.usesGravity = false;
  body.SetKinematic(true);
  body.velocity = Vec3(0);
  body.angularVelocity = Vec3(0);
  body.frozenPosition = glm::bvec3(true);
  body.frozenRotation = glm::bvec3(true);
  body.continuous = false;
  // The body gets the same pose as the transform, so that both agree on where the plane stands
  // once its old motion has been cleared.
  body.MoveTo(platform);
  body.TurnTo(Quat());
  builder.MakePlaneCollidersSolid();
}

namespace {

/// Parts of a kind that the catalogue lacks cannot be rebuilt. A part off the grid, as a larger grid may have left it,
/// stands where it was stored: dropped, it would be lost at the next save.
void DropWhatCannotStand(SaveData& record, const Build_Manager& builder, std::string_view source) {
  // A kind without a prefab goes too, since there is nothing to spawn for it. The stock below
  // needs only a known kind.
  std::erase_if(record.parts, [&](const PlanePart& part) {
    const Ref<ItemConfig> config = builder.ConfigOf(part.itemType);
    if (config && config->prefab) return false;
    Log::Error("The plane record in {} holds a part of no known kind: \"{}\"", source, part.itemType);
    return true;
  });
  std::erase_if(record.items, [&](const InventoryItem& item) {
    const bool unknown = !builder.ConfigOf(item.itemType);
    if (unknown) Log::Error("The plane record in {} stocks a part of no known kind: \"{}\"", source, item.itemType);
    return unknown;
  });
  // A stored count below zero, say -3, becomes 0 before it reaches the inventory.
  for (InventoryItem& item : record.items) item.count = std::max(item.count, 0);
}

}  // namespace

std::optional<SaveData> SaveManager::ReadRecord(std::string_view key, const Build_Manager& builder) {
  const std::string text = Preferences::GetString(key);
  if (text.empty()) return std::nullopt;
  std::optional<SaveData> record = SaveData::Parse(text, key);
  if (record) DropWhatCannotStand(*record, builder, key);
  return record;
}

// Saving.

void SaveManager::Save() {
  // Between the launch and the reload the plane may be scattered, or short of what it lost.
  if (flightController && (flightController->isFlying || flightController->planeAway)) return;
  // During a load the grid holds only the parts spawned so far, and a save would put that fragment
  // in place of the full plane.
  if (isLoading) return;
  if (flightController && flightController->CrushUi && flightController->CrushUi->IsActive()) return;
  try {
    SaveData record;
    record.items = ItemsOf(*inventoryManager);
    if (shopManager) {
      for (const auto& [key, count] : shopManager->GetAllAvailabilities()) record.shop.push_back({key, count});
      record.shopLastRefillTicks = shopManager->lastRefillTicks;
    }
    record.parts = PartsOf(*buildManager);
    if (record.parts.empty()) {
      // The plane that stood there last comes back at the next start: the stock must not hold its parts twice.
      const std::optional<SaveData> stored = lastPlane_.empty() ? ReadRecord(kRecordKey, *buildManager) : std::nullopt;
      // The plane remembered in this session wins; the stored one is read only when there is none.
      // With neither, the save ends here and the earlier record stays as it was.
      record.parts = stored ? stored->parts : lastPlane_;
      if (record.parts.empty()) return;
      for (const PlanePart& part : record.parts) {
        const auto item = std::ranges::find(record.items, part.itemType, &InventoryItem::itemType);
        // With 5 of a kind in stock and 2 of them in the restored plane, the loop runs twice for
        // that kind and stores 3. The count stops at 0, and a kind that the stock does not list is
        // passed over.
        if (item != record.items.end()) item->count = std::max(item->count - 1, 0);
      }
    }
    std::string text = record.ToJson();
    // A text of exactly 30,000 bytes is still written; a longer one leaves the previous record in
    // place.
    if (text.size() > kMaxRecordBytes) return;
    Preferences::SetString(kRecordKey, std::move(text));
    Preferences::Flush();
  } catch (const std::exception&) {
    Log::Info("");
  }
}

void SaveManager::KeepThePlaneOnThePlatform() {
  // An empty platform does not overwrite the remembered plane, so a second call after the parts
  // have gone does no harm to it.
  if (std::vector<PlanePart> standing = PartsOf(*buildManager); !standing.empty()) lastPlane_ = std::move(standing);
}

void SaveManager::SaveUnlessBusy() {
  // Stricter than `Save`, which goes ahead without a flight controller; here its absence is a
  // reason not to save.
  if (isLoading || !flightController || flightController->isFlying || flightController->planeAway) return;
  Save();
}

void SaveManager::OnPause(bool paused) {
  if (paused) SaveUnlessBusy();
}

void SaveManager::OnQuit() { SaveUnlessBusy(); }

// Loading.

void SaveManager::OnStart() {
  if (!buildManager || !inventoryManager || !flightController) return;
  if (!planeParent) planeParent = buildManager->planeParent;
  if (!Preferences::Has(kRecordKey)) {
    // The flag without a record means that the first run is over and the record has gone since, as
    // after `ResetSave`. The player gets the starting stock again, but neither the starter pack
    // nor the coins.
    if (Preferences::GetInt(kFirstLaunchKey) == 1) {
      inventoryManager->InitializeStartingInventory();
    } else {
      FirstRun();
    }
    // The shop is live from here on: nothing stored can be older than it.
    shopRestored_ = true;
  }
  if (shopManager) StartRoutine(St());
}

void SaveManager::FirstRun() {
  Build_Manager& builder = *buildManager;
  if (builder.gridAuthoring) builder.AssignSpawnZoneRuntime(builder.gridAuthoring);
  planeParent->transform().SetLocalScale(Vec3(1));
  HoldOnPlatform(builder, *planeParent);
  planeRb = planeParent->Get<Body>();
  inventoryManager->InitializeStartingInventory();
  builder.SpawnStarterPack();
  // Comes after the starter pack, so that the first record already holds the first plane.
  Save();
  if (moneyManagerBP) moneyManagerBP->AddCurrency(10);
  Preferences::SetInt(kFirstLaunchKey, 1);
  Preferences::Flush();
}

Routine SaveManager::St() {
  co_await NextFrame();
  // If the first run has just written its record, this loads it a frame later. The shop's stock is
  // left alone then, because `OnStart` has already set `shopRestored_`.
  if (Preferences::Has(kRecordKey)) Load();
}

void SaveManager::Load() {
  // Tests and raises the flag in one step: a second call during a load returns without touching
  // the first.
  if (std::exchange(isLoading, true)) return;
  Build_Manager& builder = *buildManager;
  if (builder.gridAuthoring) builder.AssignSpawnZoneRuntime(builder.gridAuthoring);
  bool respawning = false;
  try {
    if (HasBeenHereBefore()) {
      // A record that cannot be read changes nothing: the plane and the stock stay as they are.
      if (const std::optional<SaveData> record = ReadRecord(kRecordKey, builder)) respawning = Apply(*record);
    } else {
      planeParent = builder.planeParent;
      HoldOnPlatform(builder, *planeParent);
      builder.ClearGrid();
      inventoryManager->InitializeStartingInventory();
    }
  } catch (const std::exception& error) {
    Log::Error("The plane could not be loaded: {}", error.what());
  }
  // When parts are on their way, the spawner's callback lowers the flag after the last one.
  // Otherwise it falls here, also after an exception or an unreadable record.
  if (!respawning) isLoading = false;
}

bool SaveManager::Apply(const SaveData& record) {
  Build_Manager& builder = *buildManager;
  // Raised before the deletion, because emptying the platform is a step of the load and not a
  // change to keep.
  builder.suppressSaveOnce = true;
  builder.DeleteAllItems();
  builder.ClearGrid();
  // Cleared after the deletion and before the counts are set, so the stock ends up as the record
  // lists it, whatever the deletion did to it.
  inventoryManager->ClearInventory();
  HoldOnPlatform(builder, *builder.planeParent);
  planeRb = builder.planeParent->Get<Body>();
  for (const InventoryItem& item : record.items) inventoryManager->SetItemCount(item.itemType, item.count);
  StartRoutine(SpawnPartsGradually(buildManager, record.parts,
                                   "[SaveManager] MeshCombiner не найден, объединение мешей пропущено",
                                   [self = Ref(*this)] {
                                     if (self) self->isLoading = false;
                                   }));
  if (shopManager) {
    // Only the scene's first load: later ones would set every clock back to the last save's.
    if (!std::exchange(shopRestored_, true)) {
      // A record saved without a shop has an empty list, and there is nothing to restore from it.
      if (!record.shop.empty()) {
        shopManager->RestoreFromSave(record.shop, record.shopLastRefillTicks);
      } else {
        shopManager->InitIfNeeded();
      }
    }
    shopManager->RefreshShopUI();
  }
  inventoryManager->TriggerInventoryChanged();
  return true;
}

// The parts are taken by value because the routine runs on for frames after the caller's record is
// gone.
Routine SaveManager::SpawnPartsGradually(Ref<Build_Manager> builder, std::vector<PlanePart> parts,
                                         std::string_view noBatcherWarning, std::function<void()> done) {
  const Ref<PlaneMeshCombiner> batcher = builder->meshCombiner;
  if (!batcher) Log::Warning("{}", noBatcherWarning);
  std::vector<Ref<Object>> batch;
  // The first batch combines everything under the holder. Once the combiner reports a combined
  // plane, later batches are only added to it, which spares a full rebuild each time.
  const auto flush = [&] {
    if (batcher && !batch.empty()) {
      if (batcher->isCombined) {
        for (const Ref<Object>& part : batch) {
          if (part) batcher->AddPartToSegments(*part);
        }
      } else {
        batcher->CombinePlaneParts(*builder->planeParent);
      }
    }
    batch.clear();
  };
  double start = Time::PreciseReal();
  for (size_t handled = 1; handled <= parts.size(); ++handled) {
    const PlanePart& part = parts[handled - 1];
    if (const Ref<Object> spawned =
            builder->SpawnSavedItemWithoutInventoryCheck({part.x, part.y, part.z}, part.itemType)) {
      batch.push_back(spawned);
    }
    // The count runs over the whole plane, not from the last pause: if time runs out at part 10,
    // the next pause comes at part 25 at the latest, after 15 more. The clock restarts after each
    // pause.
    if (handled % kPartsPerFrame == 0 || Time::PreciseReal() - start >= kSecondsPerFrame) {
      flush();
      co_await NextFrame();
      start = Time::PreciseReal();
    }
  }
  // Takes the parts left since the last pause; with an empty batch it does nothing.
  flush();
  builder->EnforceSingleSeatTotal();
  co_await NextFrame();
  done();
}

// Starting over.

void SaveManager::ResetSave() {
  Preferences::Delete(kRecordKey);
  inventoryManager->ClearInventory();
  // Nothing of the plane is kept: an emptied platform must not bring it back.
  buildManager->suppressSaveOnce = true;
  buildManager->DeleteAllItems();
  // Must follow the deletion, which may have had the standing plane remembered as its parts left.
  lastPlane_.clear();
  buildManager->ClearGrid();
  buildManager->planeParent->transform().SetPose(buildManager->spawnZone->transform().position(), Quat());
  inventoryManager->InitializeStartingInventory();
  if (flightController && flightController->cameraController) flightController->cameraController->ResetCamera();
}

}  // namespace tumble::plane_build
