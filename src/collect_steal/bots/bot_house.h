#pragma once

#include <map>
#include <utility>
#include <vector>

#include "collect_steal/catalogue/brainrot_catalogue.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"

namespace tumble::collect_steal {

class BotStoragePoint;
class SaveManagerEscape;

/// On a bot house's floor: its slots in the designer's order. A floor without one is read in the order of its children.
class BotFloorStorageOrder : public Component {
 public:
  std::vector<Ref<BotStoragePoint>> orderedStoragePoints;

  const std::vector<Ref<BotStoragePoint>>& GetOrderedStoragePoints() const { return orderedStoragePoints; }
  int StorageCount() const { return static_cast<int>(orderedStoragePoints.size()); }
  Ref<BotStoragePoint> GetStoragePointAt(int index) const;
};

/// A house of the bots', with floors of slots that the player steals from.
class BotHouse : public Component {
 public:
  std::vector<Ref<Object>> floors;  ///< Floor 1 first.
  std::vector<Ref<BotStoragePoint>>
      allStoragePoints;        ///< Collected when it is created, with `autoCollectStoragePoints`.
  Ref<Object> botReturnPoint;  ///< A place for its owner bot, offered to the scene; no bot is sent there.
  bool autoCollectStoragePoints = true;
  bool enableLogging = false;

  int ActiveFloorCount() const { return activeFloorCount; }
  Ref<Object> BotReturnPoint() const { return botReturnPoint; }
  const std::vector<Ref<BotStoragePoint>>& ActiveStoragePoints() const { return activeStoragePoints; }
  bool IsInitialized() const { return isInitialized; }
  int TotalFloorCount() const { return static_cast<int>(floors.size()); }

  /// Shows the first floors, clamped to 1 and to its floors, and hides the rest.
  void SetActiveFloors(int floorCount);
  /// Fills that many of the active slots, chosen at random, and empties the others.
  void InitializeWithBrainrots(int brainrotCount, BrainrotRarity minRarity, BrainrotRarity maxRarity);
  void ResetHouse();
  int GetBrainrotCount() const;
  std::vector<Ref<BotStoragePoint>> GetOrderedStoragePointsOnFloor(int floorIndex) const;

  int activeFloorCount = 1;
  std::vector<Ref<BotStoragePoint>> activeStoragePoints;
  bool isInitialized = false;
  std::map<int, Ref<BotFloorStorageOrder>> floorStorageOrders;

 private:
  void OnCreate() override;
  void CollectActiveStoragePoints();
  void CollectAll();
  template <class... Args>
  void Say(fmt::format_string<Args...> format, Args&&... args) const {
    if (enableLogging) Log::Info(format, std::forward<Args>(args)...);
  }
};

/// Gives every bot house a random height and fills most of its slots when the scene starts. Nothing is stored: each
/// start rolls them anew.
class BotHouseManager : public Component {
 public:
  static inline Ref<BotHouseManager> Instance;

  std::vector<Ref<BotHouse>> botHouses = std::vector<Ref<BotHouse>>(4);
  Ref<SaveManagerEscape> saveManager;  ///< Given to the bot slots; else the scene's store.
  int minFloorCount = 1;
  int maxFloorCount = 3;
  float brainrotSpawnChance = 0.7f;  ///< That a house gets any at all.
  float minFillPercentage = 0.8f;    ///< Shares of the active slots, 0..1.
  float maxFillPercentage = 1;
  BrainrotRarity minRarity = BrainrotRarity::Common;
  BrainrotRarity maxRarity = BrainrotRarity::Legendary;
  bool enableLogging = true;

  int HouseCount() const { return static_cast<int>(botHouses.size()); }
  Ref<BotHouse> GetBotHouse(int index) const;
  int GetTotalBrainrotCount() const;
  void ReinitializeAllHouses();
  Ref<SaveManagerEscape> GetSaveManager() const;

 private:
  void OnCreate() override;
  void OnStart() override { InitializeAllHouses(); }

  void InitializeAllHouses();
  void InitializeBotHouse(BotHouse& house);
};

/// Fisher and Yates, from the back, with the rules' random numbers.
template <class T>
void ShuffleList(std::vector<T>& items) {
  for (int i = static_cast<int>(items.size()) - 1; i >= 1; --i) {
    std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(Random::Int(0, i + 1))]);
  }
}

}  // namespace tumble::collect_steal
