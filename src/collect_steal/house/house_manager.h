#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
class AudioSource;
class Button;
class Canvas;
class Label;
}  // namespace tumble

namespace tumble::shell {
class MoneyManager;
}

namespace tumble::collect_steal {

class SaveManagerEscape;
class StoragePoint;

/// On a floor object: its slots, in the order in which they are unlocked.
class FloorStorageOrder : public Component {
 public:
  std::vector<Ref<StoragePoint>> orderedStoragePoints;

  const std::vector<Ref<StoragePoint>>& GetOrderedStoragePoints() const { return orderedStoragePoints; }
  int StorageCount() const { return static_cast<int>(orderedStoragePoints.size()); }
  /// None out of range.
  Ref<StoragePoint> GetStoragePointAt(int index) const;
};

/// The player's house, which grows floor by floor. Floor 1 and its slots are owned from the start; each purchase
/// unlocks the next slot of the floor being filled, or, once it is full, buys the next floor with its first slot.
/// Floors 2 and 3 stand in the scene, switched off until bought; higher ones are copies of floor 2 (even numbers) and
/// floor 3 (odd numbers) stacked above floor 3, whose slots take their ids only once they stand there.
///
/// It waits for the pictures of the saved slots and the album, then restores itself from the store. It saves after
/// every purchase, on pause and when it is destroyed, but never before it has loaded, so that leaving in the first
/// frame keeps the bought house.
class HouseManager : public Component {
 public:
  static inline Ref<HouseManager> Instance;

  Ref<shell::MoneyManager> moneyManager;
  Ref<SaveManagerEscape> saveManager;  ///< Optional; else the scene's store, for the house and its slots.
  Ref<Object> floor1Object;
  Ref<Object> floor2Template;   ///< Floor 2, and the pattern of every even floor from 4.
  Ref<Object> floor3Template;   ///< Floor 3, and the pattern of every odd floor from 5; the base of the stack.
  float floorHeightOffset = 3;  ///< Metres between stacked floors.
  Ref<Object> floorsContainer;  ///< The copies' parent; made when unset.
  Ref<Canvas> purchaseCanvas;
  Ref<Object> canvasBillboardTarget;  ///< Turned to the camera.
  Ref<Button> purchaseFloorButton;
  Ref<Label> floorPriceText, nextFloorNumberText;
  float baseFloorPrice = 1000;  ///< Coins, for floor 2.
  float floorPriceMultiplier = 2;
  float baseStorageUnlockPrice = 100;  ///< Coins, with no slot unlocked.
  float storageUnlockPriceMultiplier = 1.5f;
  Ref<AudioClip> purchaseFloorSound, unlockStorageSound;
  Ref<AudioSource> audioSource;  ///< Made when unset.
  bool enableBillboard = true;
  bool enableLogging = true;

  int currentFloorCount = 1;
  std::vector<Ref<Object>> spawnedFloors;  ///< The copies, floor 4 first.
  std::map<int, std::vector<Ref<StoragePoint>>> floorStoragePoints;
  std::map<int, int> unlockedStoragePerFloor;  ///< Always the first ones of the floor's list.
  int currentUpgradeFloor = 1;
  int totalUnlockedStorage = 0;

  int CurrentFloorCount() const { return currentFloorCount; }
  int GetCurrentUpgradeFloor() const { return currentUpgradeFloor; }
  float NextFloorPrice() const;
  /// The most floors that any balance can have paid for. A stored count above it is damage.
  int MostFloors() const;
  float NextStorageUnlockPrice() const;
  bool CanPurchaseNewFloor() const;
  float CurrentUpgradePrice() const;
  std::string CurrentUpgradeDescription() const;
  /// It has read the store; until then it saves nothing.
  bool IsLoaded() const { return loaded_; }

  void OnPurchaseFloorClicked();
  bool TryPurchaseFloor();
  bool TryUnlockNextStoragePoint();
  void SpawnFloor(int floorNumber, bool save);
  Ref<SaveManagerEscape> GetSaveManager() const;
  Ref<Object> GetFloorTemplate(int floorNumber) const;
  Ref<Object> GetExistingFloorObject(int floorNumber) const;
  int GetUnlockedCountOnFloor(int floorNumber) const;
  int GetTotalStorageOnFloor(int floorNumber) const;
  std::vector<Ref<StoragePoint>> GetStoragePointsOnFloor(int floorNumber) const;
  void SaveState();
  void LoadState();
  void UpdateUI();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

  Routine Begin();
  void InitializeFloors();
  void InitializeExistingFloor(int floorNumber);
  std::vector<Ref<StoragePoint>> OrderedSlotsOf(const Object* floor) const;
  void ApplyUnlocks();
  void Play(const Ref<AudioClip>& clip);
  /// Takes `price` from the wallet, which must be set; false, and a line saying so, when it cannot be paid.
  bool Charge(float price, std::string_view what);
  template <class... Args>
  void Say(fmt::format_string<Args...> format, Args&&... args) const {
    if (enableLogging) Log::Info(format, std::forward<Args>(args)...);
  }

  bool loaded_ = false;
};

}  // namespace tumble::collect_steal
