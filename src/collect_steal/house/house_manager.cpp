/*
 * Restores the house from the save and sells its growth, floor by floor and slot by slot, through
 * a single button. At the start, `Begin` loads pictures, then the saved state, then builds the
 * floors. A click later asks `CanPurchaseNewFloor` whether a floor or a slot is for sale, charges
 * for it, opens it and saves. The open slots of each floor and `totalUnlockedStorage` have to move
 * together, because the first decide which slot is next and the second sets its price. Slots are
 * opened in list order, so a count is enough to restore them.
 */
#include "collect_steal/house/house_manager.h"

#include <cmath>
#include <limits>
#include <unordered_set>

#include "collect_steal/album/collection.h"
#include "collect_steal/catalogue/brainrot_catalogue.h"
#include "collect_steal/coins.h"
#include "collect_steal/house/storage_point.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/scene_singleton.h"
#include "collect_steal/short_number.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "shell/wallet/money_manager.h"
#include "shell/widgets/button_3d_clicker.h"

namespace tumble::collect_steal {

Ref<StoragePoint> FloorStorageOrder::GetStoragePointAt(int index) const {
  return index < 0 || index >= StorageCount() ? nullptr : orderedStoragePoints[static_cast<size_t>(index)];
}

void HouseManager::OnCreate() { ClaimInstance(*this, Instance); }

Ref<SaveManagerEscape> HouseManager::GetSaveManager() const { return SaveManagerEscape::Resolve(saveManager); }

float HouseManager::NextFloorPrice() const {
  // The exponent is the number of floors bought so far, as the first one is free. With a base of
  // 1000 and a multiplier of 2, the second floor costs 1000 and the fourth 4000.
  return baseFloorPrice * std::pow(floorPriceMultiplier, static_cast<float>(currentFloorCount - 1));
}

int HouseManager::MostFloors() const {
  // A price that never grows would allow any count: the limit keeps it one that can be built.
  constexpr int kFloorsAtMost = 1000;
  // Plays the purchases through with the largest balance an int can hold. With a base of 1000 and
  // a multiplier of 10, prices up to 1,000,000,000 can be paid, which is seven purchases, so the
  // answer is 8.
  int floors = 1;
  while (floors < kFloorsAtMost &&
         CanPay(baseFloorPrice * std::pow(floorPriceMultiplier, static_cast<float>(floors - 1)),
                std::numeric_limits<int>::max())) {
    ++floors;
  }
  return floors;
}

float HouseManager::NextStorageUnlockPrice() const {
  // The total includes the slots of floor 1, which are open from the start. With three of them, a
  // base of 100 and a multiplier of 2, the first slot sold costs 800.
  return baseStorageUnlockPrice * std::pow(storageUnlockPriceMultiplier, static_cast<float>(totalUnlockedStorage));
}

bool HouseManager::CanPurchaseNewFloor() const {
  // Floor 1 has no slots to sell, and a floor without a slot list has none to wait for, so neither
  // holds back the next floor.
  if (!floorStoragePoints.contains(currentUpgradeFloor) || currentUpgradeFloor == 1) return true;
  return GetUnlockedCountOnFloor(currentUpgradeFloor) >= GetTotalStorageOnFloor(currentUpgradeFloor);
}

float HouseManager::CurrentUpgradePrice() const {
  return CanPurchaseNewFloor() ? NextFloorPrice() : NextStorageUnlockPrice();
}

std::string HouseManager::CurrentUpgradeDescription() const {
  if (CanPurchaseNewFloor()) return fmt::format("Floor {}", currentFloorCount + 1);
  const auto unlocked = unlockedStoragePerFloor.find(currentUpgradeFloor);
  // Names the slot that is for sale, not the number already open: with one of four open it reads
  // "Storage 2/4".
  return fmt::format("Storage {}/{}", unlocked == unlockedStoragePerFloor.end() ? 1 : unlocked->second + 1,
                     GetTotalStorageOnFloor(currentUpgradeFloor));
}

int HouseManager::GetUnlockedCountOnFloor(int floorNumber) const {
  const auto found = unlockedStoragePerFloor.find(floorNumber);
  return found == unlockedStoragePerFloor.end() ? 0 : found->second;
}

int HouseManager::GetTotalStorageOnFloor(int floorNumber) const {
  const auto found = floorStoragePoints.find(floorNumber);
  return found == floorStoragePoints.end() ? 0 : static_cast<int>(found->second.size());
}

std::vector<Ref<StoragePoint>> HouseManager::GetStoragePointsOnFloor(int floorNumber) const {
  const auto found = floorStoragePoints.find(floorNumber);
  return found == floorStoragePoints.end() ? std::vector<Ref<StoragePoint>>() : found->second;
}

Ref<Object> HouseManager::GetFloorTemplate(int floorNumber) const {
  // Even floors copy floor 2 and odd ones floor 3, so floor 4 looks like 2 and floor 5 like 3.
  return floorNumber % 2 == 0 ? floor2Template : floor3Template;
}

Ref<Object> HouseManager::GetExistingFloorObject(int floorNumber) const {
  switch (floorNumber) {
    case 1: return floor1Object;
    case 2: return floor2Template;
    case 3: return floor3Template;
    default: return nullptr;
  }
}

// Start.

void HouseManager::OnStart() {
  if (purchaseFloorButton) {
    purchaseFloorButton->object().GetOrAdd<shell::Button3DClicker>();
    // Handlers set earlier are dropped, so one click makes one purchase.
    purchaseFloorButton->onClick.Clear();
    purchaseFloorButton->onClick.Subscribe(*this, &HouseManager::OnPurchaseFloorClicked);
  }
  if (!audioSource) {
    audioSource = object().Add<AudioSource>();
    audioSource->positional = true;
  }
  StartRoutine(Begin());
}

Routine HouseManager::Begin() {
  std::vector<int> ids;
  // Locked slots are switched off, and their pictures are wanted too, hence the inactive ones.
  for (const Ref<StoragePoint>& slot : object().GetAllBelow<StoragePoint>(Search::IncludeInactive)) {
    ids.push_back(slot->storagePointId);
  }
  std::vector<std::string> keys;
  if (const Ref<SaveManagerEscape> store = GetSaveManager()) {
    keys = store->GetImageKeysForPreload(ids);
    // By hash: a damaged album may hold far more entries than there are pictures.
    std::unordered_set<std::string> listed(keys.begin(), keys.end());
    for (const auto& [id, entry] : store->LoadCollectionData()) {
      if (!entry.imageKey.empty() && listed.insert(entry.imageKey).second) keys.push_back(entry.imageKey);
    }
  }
  if (BrainrotAssetManager::Instance && !keys.empty()) {
    // The floors wait for this preload, so the slots that open below find their pictures already
    // requested.
    co_await BrainrotAssetManager::Instance->PreloadSpritesCoroutine(std::move(keys), {});
  }
  LoadState();
  // Set only once the state is in, because it permits `SaveState` to write. Without a save manager
  // the defaults stand.
  loaded_ = true;
  InitializeFloors();
  UpdateUI();
}

void HouseManager::LoadState() {
  const Ref<SaveManagerEscape> store = GetSaveManager();
  if (!store) return;
  currentFloorCount = store->LoadHouseFloors();
  if (currentFloorCount < 1 || currentFloorCount > MostFloors()) {
    Log::Error("[HouseManager] The saved house has {} floors, which cannot be bought; it starts again with one",
               currentFloorCount);
    currentFloorCount = 1;
  }
  HouseUnlocks unlocks = store->LoadHouseUnlockedStorage();
  unlockedStoragePerFloor = std::move(unlocks.perFloor);
  totalUnlockedStorage = unlocks.total;
  currentUpgradeFloor = store->LoadCurrentUpgradeFloor();
  // No stored floor means that upgrades continue on the newest one.
  if (currentUpgradeFloor <= 0) currentUpgradeFloor = currentFloorCount;
  Say("[HouseManager] State loaded: floors={}, totalUnlocked={}, upgradeFloor={}", currentFloorCount,
      totalUnlockedStorage, currentUpgradeFloor);
}

void HouseManager::SaveState() {
  const Ref<SaveManagerEscape> store = GetSaveManager();
  // Before loading it knows only its defaults, which would overwrite the bought house.
  if (!store || !loaded_) return;
  store->SaveHouseFloors(currentFloorCount);
  store->SaveHouseUnlockedStorage(unlockedStoragePerFloor, totalUnlockedStorage);
  store->SaveCurrentUpgradeFloor(currentUpgradeFloor);
  Say("[HouseManager] State saved: floors={}, totalUnlocked={}", currentFloorCount, totalUnlockedStorage);
}

void HouseManager::OnPause(bool paused) {
  // A paused app may be ended by the system without `OnDestroy`, so the state is written here as
  // well.
  if (paused) SaveState();
}

void HouseManager::OnDestroy() { SaveState(); }

void HouseManager::InitializeFloors() {
  if (!floorsContainer) {
    floorsContainer = object().AddChild("FloorsContainer");
  }
  // The first three floors are registered whether bought or not, since later floors are copied
  // from 2 and 3. Those not yet bought are then switched off.
  for (const int floor : {1, 2, 3}) InitializeExistingFloor(floor);
  if (floor1Object) floor1Object->SetActive(true);
  if (floor2Template) floor2Template->SetActive(currentFloorCount > 1);
  if (floor3Template) floor3Template->SetActive(currentFloorCount > 2);
  // Nothing has changed yet, so rebuilding the floors does not save.
  for (int floor = 4; floor <= currentFloorCount; ++floor) SpawnFloor(floor, false);
  // No more can be open than the floors hold; a stored total beyond that would price the next unlock past any balance.
  size_t slots = 0;
  // Every floor must be registered by now, or the sum would be too small and cut a valid total.
  // Floors 2 and 3 count even when not bought. With 12 slots in all, a stored total of 40 becomes
  // 12.
  for (const auto& [floor, points] : floorStoragePoints) slots += points.size();
  totalUnlockedStorage = std::min(totalUnlockedStorage, static_cast<int>(slots));
  // Comes last, because `SpawnFloor` leaves the slots of the copies closed and this opens the
  // bought ones.
  ApplyUnlocks();
  Say("[HouseManager] Initialized with {} floors", currentFloorCount);
}

void HouseManager::InitializeExistingFloor(int floorNumber) {
  const Ref<Object> floor = GetExistingFloorObject(floorNumber);
  if (!floor) return Log::Warning("[HouseManager] Floor {} object is null!", floorNumber);
  std::vector<Ref<StoragePoint>>& slots = floorStoragePoints[floorNumber] = OrderedSlotsOf(floor.Get());
  if (floorNumber == 1) {
    // Whatever the save says, floor 1 is open in full.
    unlockedStoragePerFloor[1] = static_cast<int>(slots.size());
    for (const Ref<StoragePoint>& slot : slots) {
      if (slot) slot->object().SetActive(true);
    }
    // A total of zero means a new house. A stored total already includes these slots, so adding
    // them again would raise the next price.
    if (totalUnlockedStorage == 0) totalUnlockedStorage = static_cast<int>(slots.size());
  } else {
    // Adds a zero only when the save had no entry, so a loaded count survives.
    unlockedStoragePerFloor.try_emplace(floorNumber, 0);
  }
  Say("[HouseManager] Initialized existing floor {} with {} storage points", floorNumber, slots.size());
}

std::vector<Ref<StoragePoint>> HouseManager::OrderedSlotsOf(const Object* floor) const {
  if (!floor) return {};
  // The order of this list is the order of sale. An explicit one takes precedence; an empty one
  // counts as absent.
  if (const Ref<FloorStorageOrder> order = floor->Get<FloorStorageOrder>(); order && order->StorageCount() > 0) {
    Say("[HouseManager] Using FloorStorageOrder for {} ({} points)", floor->name, order->StorageCount());
    return order->orderedStoragePoints;
  }
  Say("[HouseManager] No FloorStorageOrder on {}; its slots in hierarchy order", floor->name);
  return floor->GetAllBelow<StoragePoint>(Search::IncludeInactive);
}

void HouseManager::ApplyUnlocks() {
  for (const auto& [floor, slots] : floorStoragePoints) {
    const int unlocked = GetUnlockedCountOnFloor(floor);
    for (size_t i = 0; i < slots.size(); ++i) {
      // A count of 2 on a floor of five opens the slots at 0 and 1 and closes the other three.
      if (slots[i]) slots[i]->object().SetActive(static_cast<int>(i) < unlocked);
    }
  }
}

void HouseManager::SpawnFloor(int floorNumber, bool save) {
  if (floorNumber <= 0) return;
  if (floorNumber <= 3) {
    const Ref<Object> floor = GetExistingFloorObject(floorNumber);
    if (!floor) return Log::Warning("[HouseManager] Cannot activate floor {} - object is null!", floorNumber);
    floor->SetActive(true);
    // After `InitializeFloors` these floors are normally registered, and their slots and counts
    // are left as they are.
    if (!floorStoragePoints.contains(floorNumber)) {
      std::vector<Ref<StoragePoint>>& slots = floorStoragePoints[floorNumber] = OrderedSlotsOf(floor.Get());
      unlockedStoragePerFloor.try_emplace(floorNumber, 0);
      if (floorNumber > 1) {
        for (const Ref<StoragePoint>& slot : slots) {
          if (slot) slot->object().SetActive(false);
        }
      }
    }
    Say("[HouseManager] Activated existing floor {}", floorNumber);
  } else {
    const Ref<Object> pattern = GetFloorTemplate(floorNumber);
    if (!pattern) return Log::Error("[HouseManager] Floor template is null for floor {}!", floorNumber);
    // Heights are measured from floor 3. With an offset of 4, floor 5 stands 8 above it.
    const Vec3 base = floor3Template ? floor3Template->transform().position() : Vec3();
    // The copy stands at its height before its slots are created, so that they take ids of their own.
    Object& copy =
        Clone(*pattern, {.parent = floorsContainer,
                         .position = base + Vec3(0, floorHeightOffset * static_cast<float>(floorNumber - 3), 0)});
    copy.name = fmt::format("Floor_{}", floorNumber);
    // The pattern may be switched off, and its copy with it.
    copy.SetActive(true);
    spawnedFloors.push_back(copy);
    std::vector<Ref<StoragePoint>>& slots = floorStoragePoints[floorNumber] = OrderedSlotsOf(&copy);
    unlockedStoragePerFloor.try_emplace(floorNumber, 0);
    for (const Ref<StoragePoint>& slot : slots) {
      // The copy may bring along slots that are open in the pattern. All are closed here;
      // `ApplyUnlocks` opens the bought ones on loading, and `TryPurchaseFloor` the first one
      // after a sale.
      if (slot) slot->object().SetActive(false);
    }
    Say("[HouseManager] Spawned floor {} with {} storage points", floorNumber, slots.size());
  }
  if (save) SaveState();
}

// Purchases.

void HouseManager::OnPurchaseFloorClicked() {
  if (CanPurchaseNewFloor()) {
    TryPurchaseFloor();
  } else {
    TryUnlockNextStoragePoint();
  }
}

bool HouseManager::TryPurchaseFloor() {
  if (!CanPurchaseNewFloor()) {
    Say("[HouseManager] Cannot purchase new floor - not all storage points unlocked on current floor");
    return false;
  }
  if (!moneyManager) {
    Log::Error("[HouseManager] MoneyManager is null!");
    return false;
  }
  // Charged after the other checks, so a refusal costs nothing, and before the floor count rises,
  // since the price depends on that count.
  if (!Charge(NextFloorPrice(), "floor")) return false;
  ++currentFloorCount;
  currentUpgradeFloor = currentFloorCount;
  SpawnFloor(currentFloorCount, true);
  const std::vector<Ref<StoragePoint>> slots = GetStoragePointsOnFloor(currentFloorCount);
  int& unlocked = unlockedStoragePerFloor[currentFloorCount];
  // A new floor comes with its first slot free. The free slot still counts in the total, so it
  // raises the price of the next one.
  if (!slots.empty() && unlocked == 0) {
    if (slots[0]) slots[0]->object().SetActive(true);
    unlocked = 1;
    ++totalUnlockedStorage;
    // `SpawnFloor` saved before this slot was opened, so the counts are written again.
    SaveState();
  }
  Play(purchaseFloorSound);
  UpdateUI();
  Say("[HouseManager] Purchased floor {}", currentFloorCount);
  return true;
}

bool HouseManager::Charge(float price, std::string_view what) {
  // Needs a `moneyManager`, which both callers check first. The exact price is compared: 100.4 is
  // refused with 100 coins although it would round to 100.
  if (!CanPay(price, moneyManager->Bucks)) {
    Say("[HouseManager] Not enough money for {}. Need: {}, Have: {}", what, price, moneyManager->Bucks);
    return false;
  }
  moneyManager->RemoveCurrency(RoundToInt(price));
  return true;
}

bool HouseManager::TryUnlockNextStoragePoint() {
  if (!moneyManager) {
    Log::Error("[HouseManager] MoneyManager is null!");
    return false;
  }
  if (!floorStoragePoints.contains(currentUpgradeFloor)) {
    Say("[HouseManager] No storage points found on floor {}", currentUpgradeFloor);
    return false;
  }
  const std::vector<Ref<StoragePoint>> slots = GetStoragePointsOnFloor(currentUpgradeFloor);
  // The number of open slots is also the index of the next one: with 2 open, the slot at index 2,
  // the third, is sold.
  const int index = GetUnlockedCountOnFloor(currentUpgradeFloor);
  if (index >= static_cast<int>(slots.size())) {
    Say("[HouseManager] All storage points on floor {} are already unlocked", currentUpgradeFloor);
    return false;
  }
  // The price must be taken before the total rises below, or the buyer would pay for the slot
  // after this one.
  if (!Charge(NextStorageUnlockPrice(), "storage unlock")) return false;
  if (const Ref<StoragePoint>& slot = slots[static_cast<size_t>(index)]) slot->object().SetActive(true);
  unlockedStoragePerFloor[currentUpgradeFloor] = index + 1;
  ++totalUnlockedStorage;
  Play(unlockStorageSound);
  SaveState();
  UpdateUI();
  Say("[HouseManager] Unlocked storage point {}/{} on floor {}", index + 1, slots.size(), currentUpgradeFloor);
  return true;
}

void HouseManager::Play(const Ref<AudioClip>& clip) {
  if (clip && audioSource) audioSource->PlayOnce(clip);
}

void HouseManager::UpdateUI() {
  if (floorPriceText) floorPriceText->SetText("$" + ShortNumber(CurrentUpgradePrice(), 0));
  if (nextFloorNumberText) nextFloorNumberText->SetText(CurrentUpgradeDescription());
  // The button stays active even when the balance is too small; `Charge` then refuses the
  // purchase.
  if (purchaseFloorButton) purchaseFloorButton->SetInteractable(true);
}

void HouseManager::OnFrame() {
  if (!enableBillboard || !canvasBillboardTarget) return;
  if (const Ref<Camera> camera = Camera::Main()) {
    // Takes over the camera's rotation instead of aiming at it, so the canvas stays parallel to
    // the screen wherever it stands.
    canvasBillboardTarget->transform().SetRotation(camera->transform().rotation());
  }
}

}  // namespace tumble::collect_steal
