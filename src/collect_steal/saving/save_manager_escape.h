#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/scene/object.h"

namespace tumble::collect_steal {

/// A house slot's record as it is stored.
struct SlotRecord {
  std::string brainrotId;  ///< Empty for an empty slot.
  int level = 1;
  float money = 0;  ///< Coins waiting at the time of the save.
  std::string imageKey;
  int rarity = 0;
  float baseIncome = 0;  ///< Coins a second at level 1.
  int64_t saveTime = 0;  ///< Unix seconds; 0 for a record of an older form.
};

/// One album entry: the rarity's number and the picture key.
struct CollectionRecord {
  int rarity = 0;
  std::string imageKey;
};

/// The house's unlocked slots: floor number to count, and the whole house's total.
struct HouseUnlocks {
  std::map<int, int> perFloor;
  int total = 0;
};

/// The only door of the collect-and-steal modes to the preference store. Every key starts with the scene's game id and
/// "_", so the two scenes keep two saves. Each write is flushed at once; it flushes again every minute, on pause and
/// when the focus goes. Nothing is cached: each load reads the store. It never throws: a failed read gives the key's
/// default and an error in the log. Coins are the wallet's, not kept here.
///
/// Numbers inside texts are always written with "." and read with "." or ",", so a record survives a change of
/// language.
class SaveManagerEscape : public Component {
 public:
  static constexpr const char* kDefaultGameId = "RuvoriZozerer";

  // What play can reach. A stored value beyond its range is read as its nearest end, and a stored float that is not a
  // finite number as its default, as a damaged value would be: the player never sees, earns or pays a figure that no
  // play could produce. The managers stop at the same ends, so they never write what would be cut.
  static constexpr int kMostSpeedPoints = 100'000;  ///< Ten thousand taps of the free +10; a speed of 10,010.
  /// The +1 card costs more than the largest balance after about 120 purchases at the default prices.
  static constexpr int kMostSpeedPurchases = 150;
  static constexpr int kMostRebirths = kMostSpeedPoints / 10;  ///< Each one asks for ten more points.
  static constexpr int kMostJumpPoints = 2 * kMostRebirths;
  /// About 34 rebirths at 1.5: from here the richest finds fill the largest balance within seconds, so a higher one
  /// would change little but the length of the figures.
  static constexpr float kMostRebirthMultiplier = 1e6f;
  /// Far past what the largest balance can pay for at the slots' prices (level 30 or so with the defaults).
  static constexpr int kMostSlotLevel = 100;
  static constexpr float kMostBaseIncome =
      1e6f;  ///< Coins a second at level 1; the catalogue's richest gives far less.

  static inline Ref<SaveManagerEscape> Instance;
  /// The store that a user with its own `saveManager` setting reads and writes: that one when set, else the scene's.
  static Ref<SaveManagerEscape> Resolve(const Ref<SaveManagerEscape>& own) { return own ? own : Instance; }

  bool enableAutoSave = true;
  float autoSaveInterval = 60;  ///< Seconds of game time.
  bool enableLogging = true;    ///< A line for every value loaded and saved; the slots read the multiplier often.
  bool enableBackup = false;    ///< Only logs a line on each periodic flush; no backup is made.
  std::string gameId = kDefaultGameId;  ///< Each scene its own. Fixed when the store is created.

  /// The key prefix followed by `suffix`.
  std::string Key(std::string_view suffix) const { return _keyPrefix + std::string(suffix); }
  const std::string& keyPrefix() const { return _keyPrefix; }

  void SaveHouseFloors(int floors);  ///< Below 1 writes 1.
  int LoadHouseFloors();
  void SaveCurrentUpgradeFloor(int floor);
  int LoadCurrentUpgradeFloor();
  void SaveHouseUnlockedStorage(const std::map<int, int>& unlockedPerFloor, int totalUnlocked);
  HouseUnlocks LoadHouseUnlockedStorage();

  /// A negative `lastSaveTimestamp` means now; a negative slot id writes nothing.
  void SaveStoragePointFull(int pointId, const std::string& brainrotId, int level, float accumulatedMoney,
                            const std::string& imageKey, int rarityIndex, float baseIncome,
                            int64_t lastSaveTimestamp = -1);
  /// A level within 1 and `kMostSlotLevel`, coins and income finite and not negative, a known rarity.
  SlotRecord LoadStoragePointFull(int pointId);
  /// The picture keys of the slots that hold a brainrot, each once.
  std::vector<std::string> GetImageKeysForPreload(std::span<const int> storagePointIds);

  // Each load reads within the ranges above.
  void SavePlayerSpeed(int points);  ///< Below 0 writes 0.
  int LoadPlayerSpeed();
  void SaveSpeedPurchases(int purchases);  ///< Below 0 writes 0.
  int LoadSpeedPurchases();
  void SaveRebirthMultiplier(float multiplier);  ///< Below 1 writes 1.
  float LoadRebirthMultiplier();                 ///< 1 for a value that is not a finite number, or above the most.
  void SaveRebirthCount(int count);              ///< Below 0 writes 0.
  int LoadRebirthCount();
  void SaveRequiredSpeedForRebirth(int points);  ///< Below 0 writes 0.
  int LoadRequiredSpeedForRebirth();
  void SaveJumpPoints(int points);  ///< Below 0 writes 0.
  int LoadJumpPoints();
  void SaveVIPStatus(bool vip);
  bool LoadVIPStatus();
  void SaveSpeedMode(bool isMaxMode);
  bool LoadSpeedMode();  ///< Max when absent.

  /// Appends the id unless it is listed; a listed one writes and flushes nothing. "Enter" counts the list.
  void SaveCollectedBrainrot(const std::string& brainrotId);
  /// In stored order, trimmed, each once.
  std::vector<std::string> LoadCollectedBrainrots();
  int LoadCollectedUniqueCount();
  /// Adds or replaces the id's entry, keeping the order in which ids came; an empty id writes nothing.
  void SaveCollectionEntry(const std::string& brainrotId, int rarity, const std::string& imageKey);
  /// Without the entries that cannot be read, each of them logged.
  OrderedMap<std::string, CollectionRecord> LoadCollectionData();

  // The rest of the interface, which the modes themselves do not use.
  void SaveMoney(float money);  ///< Below 0 writes 0.
  float LoadMoney();            ///< 0 for a value below 0 or not a finite number.
  void SaveHeldBrainrot(const std::string& brainrotId);
  std::string LoadHeldBrainrot();
  /// The short record: id and level. A negative id or level writes nothing.
  void SaveStoragePoint(int pointId, const std::string& brainrotId, int level);
  /// An empty id and level 0 unless the record has exactly two fields.
  std::pair<std::string, int> LoadStoragePoint(int pointId);
  void DeleteStoragePoint(int pointId);
  /// Both records of every id from 0 to `maxPointId`.
  void DeleteAllStoragePoints(int maxPointId);
  /// Removes eight keys, and no slot record.
  void ResetAll();
  /// Flushes; every value is written already by the operation that changed it.
  void SaveAll();
  void LoadAll();

  float autoSaveTimer = 0;  ///< Seconds to the next periodic flush.

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;

  /// Runs `action`, logging what it throws under the subject.
  template <class Action>
  void Saving(std::string_view subject, Action action);
  template <class Result, class Action>
  Result Loading(std::string_view subject, Result fallback, Action action);
  void SaveInt(std::string_view name, std::string_view subject, int value);
  /// A count to save: below 0 it is 0, with a warning that names `what`.
  static int NotBelowZero(int value, std::string_view what);
  /// The count stored under `name`: 0 when unset or unreadable, and within 0 and `most`.
  int LoadCount(std::string_view name, std::string_view subject, std::string_view what, int most);
  /// `value` within `low` and `high`, with a warning when it was not.
  template <class T>
  T Within(std::string_view what, T value, T low, T high);
  /// The same for a float, which is `fallback` when it is not a finite number.
  float FiniteWithin(std::string_view what, float value, float fallback, float low, float high);
  /// `fallback`, with a warning that `value` was damaged.
  float Damaged(std::string_view what, float value, float fallback);
  void Saved(std::string_view what, const auto& value);
  void Loaded(std::string_view what, const auto& value);
  std::string SlotKey(std::string_view form, int pointId) const;

  std::string _keyPrefix;
};

}  // namespace tumble::collect_steal
