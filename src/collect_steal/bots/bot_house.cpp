/*
 * Opens a random number of floors in each bot house and fills a random share of its slots. For
 * each house the manager sets the floors first, which rebuilds `activeStoragePoints`, then works
 * out the fill from the size of that list and lets the house deal it out over shuffled slots.
 * Counting and resetting use the same list. Rolling again needs a reset first, because a house
 * that fails its spawn chance keeps whatever its slots hold.
 */
#include "collect_steal/bots/bot_house.h"

#include "collect_steal/bots/bot_storage_point.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/scene_singleton.h"
#include "platform/core/random.h"

namespace tumble::collect_steal {

Ref<BotStoragePoint> BotFloorStorageOrder::GetStoragePointAt(int index) const {
  // An index outside the list gives null, and so does an entry left empty in it.
  return index < 0 || index >= StorageCount() ? nullptr : orderedStoragePoints[static_cast<size_t>(index)];
}

// A house.

void BotHouse::OnCreate() {
  for (size_t i = 0; i < floors.size(); ++i) {
    if (!floors[i]) continue;
    const Ref<BotFloorStorageOrder> order = floors[i]->Get<BotFloorStorageOrder>();
    if (!order) continue;
    // Keyed by the index in `floors`, so a floor without an order leaves a gap in the keys.
    floorStorageOrders[static_cast<int>(i)] = order;
    Say("[BotHouse] {}: Found BotFloorStorageOrder on floor {} with {} points", object().name, i,
        order->StorageCount());
  }
  if (autoCollectStoragePoints) CollectAll();
}

void BotHouse::CollectAll() {
  allStoragePoints.clear();
  for (int i = 0; i < TotalFloorCount(); ++i) {
    for (const Ref<BotStoragePoint>& slot : GetOrderedStoragePointsOnFloor(i)) allStoragePoints.push_back(slot);
  }
  // For a house whose floors yield no slots: takes every slot below the house, hidden ones too.
  if (allStoragePoints.empty()) allStoragePoints = object().GetAllBelow<BotStoragePoint>(Search::IncludeInactive);
  Say("[BotHouse] {}: Collected {} storage points", object().name, allStoragePoints.size());
}

std::vector<Ref<BotStoragePoint>> BotHouse::GetOrderedStoragePointsOnFloor(int floorIndex) const {
  if (floorIndex < 0 || floorIndex >= TotalFloorCount() || !floors[static_cast<size_t>(floorIndex)]) return {};
  const Object& floor = *floors[static_cast<size_t>(floorIndex)];
  // The designer's list wins even when it is empty, and may hold empty entries, which
  // `CollectActiveStoragePoints` skips.
  if (const Ref<BotFloorStorageOrder> order = floor.Get<BotFloorStorageOrder>()) return order->orderedStoragePoints;
  return floor.GetAllBelow<BotStoragePoint>(Search::IncludeInactive);
}

void BotHouse::SetActiveFloors(int floorCount) {
  // Returns before the clamp, whose upper bound would be 0, below its lower bound of 1.
  if (floors.empty()) return Log::Warning("[BotHouse] {}: No floors assigned!", object().name);
  // In a house of 3 floors, 0 becomes 1 and 5 becomes 3.
  activeFloorCount = Clamp(floorCount, 1, TotalFloorCount());
  for (int i = 0; i < TotalFloorCount(); ++i) {
    if (floors[static_cast<size_t>(i)]) floors[static_cast<size_t>(i)]->SetActive(i < activeFloorCount);
  }
  // Has to follow the switching of floors, since only slots whose object is active are taken.
  CollectActiveStoragePoints();
  Say("[BotHouse] {}: Set {} active floors, {} storage points", object().name, activeFloorCount,
      activeStoragePoints.size());
}

void BotHouse::CollectActiveStoragePoints() {
  activeStoragePoints.clear();
  const auto take = [&](const std::vector<Ref<BotStoragePoint>>& slots) {
    for (const Ref<BotStoragePoint>& slot : slots) {
      if (slot && slot->object().IsActive()) activeStoragePoints.push_back(slot);
    }
  };
  // A house without floors still has `activeFloorCount` 1; the floor lookup answers with an empty
  // list, and the fallback below takes over.
  for (int i = 0; i < activeFloorCount; ++i) take(GetOrderedStoragePointsOnFloor(i));
  if (activeStoragePoints.empty()) {
    if (allStoragePoints.empty()) CollectAll();
    take(allStoragePoints);
  }
  Say("[BotHouse] {}: {} active storage points", object().name, activeStoragePoints.size());
}

void BotHouse::InitializeWithBrainrots(int brainrotCount, BrainrotRarity minRarity, BrainrotRarity maxRarity) {
  if (activeStoragePoints.empty()) CollectActiveStoragePoints();
  if (activeStoragePoints.empty()) return Log::Warning("[BotHouse] {}: No active storage points found!", object().name);
  const int n = static_cast<int>(activeStoragePoints.size());
  std::vector<int> indices(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) indices[static_cast<size_t>(i)] = i;
  // Shuffles indices and not the slots, so `activeStoragePoints` keeps its order. With 4 slots, a
  // count of 3 and the order 2, 0, 3, 1, slots 2, 0 and 3 are filled and slot 1 is emptied.
  ShuffleList(indices);
  // More than the slots can hold fills them all; zero or less empties them all.
  const int count = std::min(brainrotCount, n);
  // The two rarities may come in either order.
  const int low = std::min(static_cast<int>(minRarity), static_cast<int>(maxRarity));
  const int high = std::max(static_cast<int>(minRarity), static_cast<int>(maxRarity));
  for (int i = 0; i < n; ++i) {
    BotStoragePoint& slot = *activeStoragePoints[static_cast<size_t>(indices[static_cast<size_t>(i)])];
    if (i < count) {
      // `Random::Int` leaves out its upper bound, hence the + 1 that lets the highest rarity come
      // up.
      slot.SetupWithBrainrot(static_cast<BrainrotRarity>(Random::Int(low, high + 1)));
    } else {
      slot.Clear();
    }
  }
  isInitialized = true;
  Say("[BotHouse] {}: Initialized with {} brainrots (min: {}, max: {})", object().name, count, RarityName(minRarity),
      RarityName(maxRarity));
}

void BotHouse::ResetHouse() {
  // Slots are emptied before the floors change, because `SetActiveFloors` rebuilds this list and
  // slots on the floors it hides would drop out of it still full.
  for (const Ref<BotStoragePoint>& slot : activeStoragePoints) {
    if (slot) slot->Clear();
  }
  SetActiveFloors(1);
  isInitialized = false;
  Say("[BotHouse] {}: Reset", object().name);
}

int BotHouse::GetBrainrotCount() const {
  return static_cast<int>(
      std::ranges::count_if(activeStoragePoints, [](const auto& slot) { return slot && slot->HasBrainrot(); }));
}

// The manager.

void BotHouseManager::OnCreate() { ClaimInstance(*this, Instance); }

Ref<SaveManagerEscape> BotHouseManager::GetSaveManager() const { return SaveManagerEscape::Resolve(saveManager); }

Ref<BotHouse> BotHouseManager::GetBotHouse(int index) const {
  return index < 0 || index >= HouseCount() ? nullptr : botHouses[static_cast<size_t>(index)];
}

int BotHouseManager::GetTotalBrainrotCount() const {
  int total = 0;
  for (const Ref<BotHouse>& house : botHouses) total += house ? house->GetBrainrotCount() : 0;
  return total;
}

void BotHouseManager::ReinitializeAllHouses() {
  for (const Ref<BotHouse>& house : botHouses) {
    // `InitializeBotHouse` touches no slot when the spawn chance fails, so without this reset such
    // a house would keep its old contents.
    if (house) house->ResetHouse();
  }
  InitializeAllHouses();
  if (enableLogging) Log::Info("[BotHouseManager] All houses reinitialized");
}

void BotHouseManager::InitializeAllHouses() {
  if (botHouses.empty()) return Log::Warning("[BotHouseManager] No bot houses assigned!");
  for (const Ref<BotHouse>& house : botHouses) {
    // Entries may be empty, as the default list is four empty ones.
    if (house) InitializeBotHouse(*house);
  }
  if (enableLogging) Log::Info("[BotHouseManager] Initialized {} bot houses", botHouses.size());
}

void BotHouseManager::InitializeBotHouse(BotHouse& house) {
  // If the maximum is below the minimum, the minimum is used; otherwise both ends can come up, so
  // 1 and 3 give 1, 2 or 3 floors.
  const int floors = maxFloorCount < minFloorCount ? minFloorCount : Random::Int(minFloorCount, maxFloorCount + 1);
  house.SetActiveFloors(floors);
  // The floors are already set here, so a house that fails still gets its height. `isInitialized`
  // is not set on this path.
  if (Random::Value() > brainrotSpawnChance) {
    if (enableLogging) {
      Log::Info("[BotHouseManager] {}: {} floors, no brainrots (spawn chance failed)", house.object().name, floors);
    }
    return;
  }
  const int n = static_cast<int>(house.ActiveStoragePoints().size());
  if (n == 0) {
    if (enableLogging) {
      Log::Info("[BotHouseManager] {}: {} floors, no storage points available", house.object().name, floors);
    }
    return;
  }
  // Rounded up, so even a house with one slot gets one at a share of 0.8. With 6 slots, 0.8 gives
  // 5 and 1 gives 6, so the count is 5 or 6.
  const int low = CeilToInt(minFillPercentage * static_cast<float>(n));
  const int high = CeilToInt(maxFillPercentage * static_cast<float>(n));
  // If the shares are the wrong way round, the upper one decides: 0.9 and 0.5 of 10 slots give 9
  // and 5, and the count is then 5.
  const int count = Random::Int(std::min(low, high), high + 1);
  house.InitializeWithBrainrots(count, minRarity, maxRarity);
  if (enableLogging) {
    // The early return for no slots keeps this division from having a zero divisor.
    Log::Info("[BotHouseManager] {}: {} floors, {}/{} brainrots ({:.0f}%)", house.object().name, floors, count, n,
              100.0f * static_cast<float>(count) / static_cast<float>(n));
  }
}

}  // namespace tumble::collect_steal
