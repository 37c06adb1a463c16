/*
 * Keeps the player's progress in the platform's preferences, as single numbers and as small text
 * records joined with separators. A save checks its value, writes it under a key that starts with
 * the game's prefix and flushes at once; a load reads it back and brings damaged or out-of-range
 * figures to something playable. Exceptions from storage or parsing are logged and end here, so
 * callers get a fallback instead. OnCreate has to set the prefix before any record is read or
 * written. The album and house records are rewritten whole on each change.
 */
#include "collect_steal/saving/save_manager_escape.h"

#include <cmath>
#include <unordered_set>

#include "collect_steal/catalogue/brainrot_catalogue.h"
#include "collect_steal/scene_singleton.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/core/wall_clock.h"
#include "platform/storage/preferences.h"

namespace tumble::collect_steal {
namespace {

// These texts are part of the stored keys. Changing one leaves what players have already saved
// under the old key unread.
constexpr std::string_view kHouseFloors = "HouseFloors";
constexpr std::string_view kHouseUnlockedStorage = "HouseUnlockedStorage";
constexpr std::string_view kHouseTotalUnlocked = "HouseTotalUnlocked";
constexpr std::string_view kCurrentUpgradeFloor = "CurrentUpgradeFloor";
constexpr std::string_view kPlayerSpeed = "PlayerSpeed";
constexpr std::string_view kSpeedPurchases = "SpeedPurchases";
constexpr std::string_view kRebirthMultiplier = "RebirthMultiplier";
constexpr std::string_view kRebirthCount = "RebirthCount";
constexpr std::string_view kRequiredSpeed = "RequiredSpeedForRebirth";
constexpr std::string_view kJumpPoints = "JumpPoints";
constexpr std::string_view kVipStatus = "VIPStatus";
constexpr std::string_view kSpeedMode = "SpeedMode";
constexpr std::string_view kCollectedBrainrots = "CollectedBrainrots";
constexpr std::string_view kCollectedCount = "Enter";
constexpr std::string_view kCollectionData = "CollectionData";
constexpr std::string_view kMoney = "Money";
constexpr std::string_view kHeldBrainrot = "HeldBrainrot";

/// What a record of text holds that is not what it should be.
struct BadRecord : std::runtime_error {
  using std::runtime_error::runtime_error;
};

int IntField(std::string_view text) {
  const auto value = ParseInteger(text);
  // The parser accepts wider numbers than an int holds: "3000000000" parses, but is refused here
  // instead of being cut down by the cast.
  if (!value || *value < INT_MIN || *value > INT_MAX) throw BadRecord(fmt::format("'{}' is not a whole number", text));
  return static_cast<int>(*value);
}

int64_t LongField(std::string_view text) {
  const auto value = ParseInteger(text);
  // Save times need the full 64 bits, so there is no narrowing to int here.
  if (!value) throw BadRecord(fmt::format("'{}' is not a whole number", text));
  return *value;
}

float FloatField(std::string_view text) {
  const auto value = ParseDecimal(text);
  // Range and finiteness are left to the caller, which passes the result through FiniteWithin.
  if (!value) throw BadRecord(fmt::format("'{}' is not a number", text));
  return *value;
}

/// Shortest form, always with ".".
std::string FloatText(float value) { return fmt::format("{}", value); }

template <class Pieces>
std::string Join(const Pieces& pieces, std::string_view separator) {
  std::string joined;
  for (bool first = true; const auto& piece : pieces) {
    // The first pass finds `first` true and clears it, so the separator goes only between pieces:
    // "1:3" and "2:5" with "," give "1:3,2:5". No pieces give an empty text.
    if (!std::exchange(first, false)) joined += separator;
    joined += piece;
  }
  return joined;
}

}  // namespace

void SaveManagerEscape::OnCreate() {
  // Only the component that gets the claim sets up a prefix and a timer.
  if (!ClaimInstance(*this, Instance)) return;
  const std::string_view base = Trim(gameId);
  // Spaces around the id do not count, and a blank id falls back to the default. The underscore
  // parts the prefix from the record's name, so " abc " gives "abc_".
  _keyPrefix = std::string(base.empty() ? kDefaultGameId : base) + "_";
  autoSaveTimer = autoSaveInterval;
}

void SaveManagerEscape::OnFrame() {
  if (!enableAutoSave) return;
  autoSaveTimer -= Time::Delta();
  if (autoSaveTimer > 0) return;
  SaveAll();
  // Starts a whole interval again; the time by which the last frame overshot is not carried over.
  autoSaveTimer = autoSaveInterval;
}

void SaveManagerEscape::OnPause(bool paused) {
  // A paused game may be ended by the system without another call, so this can be the last chance
  // to flush. Losing focus is treated the same way, and both happening together costs only a
  // second flush.
  if (paused) SaveAll();
}

void SaveManagerEscape::OnFocus(bool focused) {
  if (!focused) SaveAll();
}

// Runs a write and keeps its exceptions from reaching the game. Callers are not told of a failure;
// it shows only in the log. The action should hold the whole write including its flush, because
// what stands outside is not covered.
template <class Action>
void SaveManagerEscape::Saving(std::string_view subject, Action action) {
  try {
    action();
  } catch (const std::exception& error) {
    Log::Error("[SaveManagerEscape] Error saving {}: {}", subject, error.what());
  }
}

// Runs a read and gives `fallback` if it throws. The actions build their result in a local
// variable, so a read that breaks halfway gives the whole fallback and not a mixture. The result
// type comes from `fallback`, which is why callers write 1.0f for a float.
template <class Result, class Action>
Result SaveManagerEscape::Loading(std::string_view subject, Result fallback, Action action) {
  try {
    return action();
  } catch (const std::exception& error) {
    Log::Error("[SaveManagerEscape] Error loading {}: {}", subject, error.what());
    return fallback;
  }
}

void SaveManagerEscape::Saved(std::string_view what, const auto& value) {
  if (enableLogging) Log::Info("[SaveManagerEscape] {} saved: {}", what, value);
}

void SaveManagerEscape::Loaded(std::string_view what, const auto& value) {
  if (enableLogging) Log::Info("[SaveManagerEscape] {} loaded: {}", what, value);
}

// Brings a stored value to the nearest end of its range and warns when that changes it: -5 in a
// range from 0 reads as 0. Floats go through FiniteWithin first, since NaN has no nearest end.
template <class T>
T SaveManagerEscape::Within(std::string_view what, T value, T low, T high) {
  const T within = Clamp(value, low, high);
  if (within != value)
    Log::Warning("[SaveManagerEscape] Stored {} {} is out of range; reading {}", what, value, within);
  return within;
}

float SaveManagerEscape::Damaged(std::string_view what, float value, float fallback) {
  Log::Warning("[SaveManagerEscape] Stored {} {} is damaged; reading {}", what, value, fallback);
  return fallback;
}

float SaveManagerEscape::FiniteWithin(std::string_view what, float value, float fallback, float low, float high) {
  // An infinite figure is damage, not a very large value, so it gives the fallback and not `high`:
  // infinite coins read as 0.
  return std::isfinite(value) ? Within(what, value, low, high) : Damaged(what, value, fallback);
}

// Guards the lower end before a write. The upper limits are applied when loading, in LoadCount.
int SaveManagerEscape::NotBelowZero(int value, std::string_view what) {
  if (value >= 0) return value;
  Log::Warning("[SaveManagerEscape] Invalid {}: {}. Setting to 0.", what, value);
  return 0;
}

int SaveManagerEscape::LoadCount(std::string_view name, std::string_view subject, std::string_view what, int most) {
  // A read that fails gives 0, and what was read is then held between 0 and `most`. `subject`
  // names the record in an error, `what` names the figure in a range warning.
  return Within(what, Loading(subject, 0, [&] { return Preferences::GetInt(Key(name)); }), 0, most);
}

void SaveManagerEscape::SaveInt(std::string_view name, std::string_view subject, int value) {
  Saving(subject, [&] {
    Preferences::SetInt(Key(name), value);
    // Flushed with each write, so a change does not have to wait for the next automatic save.
    Preferences::Flush();
  });
}

// Scalars. The warnings name the refused value and what is written instead.

void SaveManagerEscape::SaveHouseFloors(int floors) {
  // A house has at least one floor, so 0 and negative counts are stored as 1, which is also what a
  // missing record reads as.
  if (floors <= 0) {
    Log::Warning("[SaveManagerEscape] Invalid floor count: {}. Setting to 1.", floors);
    floors = 1;
  }
  SaveInt(kHouseFloors, "house floors", floors);
  Saved("House floors", floors);
}

int SaveManagerEscape::LoadHouseFloors() {
  // The house knows how many floors can be bought; here only the least.
  const int floors =
      Within("house floors", Loading("house floors", 1, [&] { return Preferences::GetInt(Key(kHouseFloors), 1); }), 1,
             INT_MAX);
  Loaded("House floors", floors);
  return floors;
}

void SaveManagerEscape::SaveCurrentUpgradeFloor(int floor) {
  SaveInt(kCurrentUpgradeFloor, "current upgrade floor", floor);
  Saved("Current upgrade floor", floor);
}

int SaveManagerEscape::LoadCurrentUpgradeFloor() {
  // The floor is stored and read as it is, without a range check; 1 stands in for a missing record
  // or a failed read.
  const int floor =
      Loading("current upgrade floor", 1, [&] { return Preferences::GetInt(Key(kCurrentUpgradeFloor), 1); });
  Loaded("Current upgrade floor", floor);
  return floor;
}

void SaveManagerEscape::SavePlayerSpeed(int points) {
  points = NotBelowZero(points, "speed points value");
  SaveInt(kPlayerSpeed, "player speed", points);
  Saved("Player speed", points);
}

int SaveManagerEscape::LoadPlayerSpeed() {
  const int points = LoadCount(kPlayerSpeed, "player speed", "speed points", kMostSpeedPoints);
  Loaded("Player speed", points);
  return points;
}

void SaveManagerEscape::SaveSpeedPurchases(int purchases) {
  purchases = NotBelowZero(purchases, "speed purchases value");
  SaveInt(kSpeedPurchases, "speed purchases", purchases);
  Saved("Speed purchases", purchases);
}

int SaveManagerEscape::LoadSpeedPurchases() {
  const int purchases = LoadCount(kSpeedPurchases, "speed purchases", "speed purchases", kMostSpeedPurchases);
  Loaded("Speed purchases", purchases);
  return purchases;
}

void SaveManagerEscape::SaveRebirthMultiplier(float multiplier) {
  // Written as a negation so that NaN is caught too: each comparison with NaN is false, so
  // `multiplier < 1` would let it through.
  if (!(multiplier >= 1)) {
    Log::Warning("[SaveManagerEscape] Invalid rebirth multiplier: {}. Setting to 1.0.", multiplier);
    multiplier = 1;
  }
  Saving("rebirth multiplier", [&] {
    Preferences::SetFloat(Key(kRebirthMultiplier), multiplier);
    Preferences::Flush();
  });
  Saved("Rebirth multiplier", multiplier);
}

float SaveManagerEscape::LoadRebirthMultiplier() {
  const float stored =
      Loading("rebirth multiplier", 1.0f, [&] { return Preferences::GetFloat(Key(kRebirthMultiplier), 1); });
  // No rebirth leads past the most, so such a figure is damage, and would pour out coins.
  const float multiplier = stored > kMostRebirthMultiplier
                               ? Damaged("rebirth multiplier", stored, 1)
                               : FiniteWithin("rebirth multiplier", stored, 1, 1, kMostRebirthMultiplier);
  Loaded("Rebirth multiplier", multiplier);
  return multiplier;
}

void SaveManagerEscape::SaveRebirthCount(int count) {
  count = NotBelowZero(count, "rebirth count");
  SaveInt(kRebirthCount, "rebirth count", count);
  Saved("Rebirth count", count);
}

int SaveManagerEscape::LoadRebirthCount() {
  const int count = LoadCount(kRebirthCount, "rebirth count", "rebirth count", kMostRebirths);
  Loaded("Rebirth count", count);
  return count;
}

void SaveManagerEscape::SaveRequiredSpeedForRebirth(int points) {
  points = NotBelowZero(points, "required speed");
  SaveInt(kRequiredSpeed, "required speed for rebirth", points);
  Saved("Required speed for rebirth", points);
}

int SaveManagerEscape::LoadRequiredSpeedForRebirth() {
  // 0 also means that no need was ever saved; RebirthManager then puts its own starting need in
  // its place.
  const int points = LoadCount(kRequiredSpeed, "required speed for rebirth", "required speed", kMostSpeedPoints);
  Loaded("Required speed for rebirth", points);
  return points;
}

void SaveManagerEscape::SaveJumpPoints(int points) {
  points = NotBelowZero(points, "jump points value");
  SaveInt(kJumpPoints, "jump points", points);
  Saved("Jump points", points);
}

int SaveManagerEscape::LoadJumpPoints() {
  const int points = LoadCount(kJumpPoints, "jump points", "jump points", kMostJumpPoints);
  Loaded("Jump points", points);
  return points;
}

void SaveManagerEscape::SaveVIPStatus(bool vip) {
  SaveInt(kVipStatus, "VIP status", vip ? 1 : 0);
  Saved("VIP status", FlagText(vip));
}

bool SaveManagerEscape::LoadVIPStatus() {
  // Only a stored 1 counts as true; a missing record, another number or a failed read gives false.
  const bool vip = Loading("VIP status", false, [&] { return Preferences::GetInt(Key(kVipStatus)) == 1; });
  Loaded("VIP status", FlagText(vip));
  return vip;
}

void SaveManagerEscape::SaveSpeedMode(bool isMaxMode) {
  SaveInt(kSpeedMode, "speed mode", isMaxMode ? 1 : 0);
  if (enableLogging) Log::Info("[SaveManagerEscape] Speed mode saved: {}", isMaxMode ? "Max" : "Slow");
}

bool SaveManagerEscape::LoadSpeedMode() {
  // Max is the default here: a missing record or a failed read gives true, while a stored number
  // other than 1 gives false.
  const bool max = Loading("speed mode", true, [&] { return Preferences::GetInt(Key(kSpeedMode), 1) == 1; });
  if (enableLogging) Log::Info("[SaveManagerEscape] Speed mode loaded: {}", max ? "Max" : "Slow");
  return max;
}

void SaveManagerEscape::SaveMoney(float money) {
  // The negated comparison also turns NaN into 0, just as it does a negative amount.
  if (!(money >= 0)) {
    Log::Warning("[SaveManagerEscape] Invalid money value: {}. Setting to 0.", money);
    money = 0;
  }
  Saving("money", [&] {
    Preferences::SetFloat(Key(kMoney), money);
    Preferences::Flush();
  });
  Saved("Money", money);
}

float SaveManagerEscape::LoadMoney() {
  // Any finite amount from 0 up is accepted. NaN and infinity read as 0, since an endless purse
  // could not be spent down again.
  const float money = FiniteWithin("money", Loading("money", 0.0f, [&] { return Preferences::GetFloat(Key(kMoney)); }),
                                   0, 0, std::numeric_limits<float>::max());
  Loaded("Money", money);
  return money;
}

void SaveManagerEscape::SaveHeldBrainrot(const std::string& brainrotId) {
  Saving("held brainrot", [&] {
    Preferences::SetString(Key(kHeldBrainrot), brainrotId);
    Preferences::Flush();
  });
  Saved("Held brainrot", brainrotId);
}

std::string SaveManagerEscape::LoadHeldBrainrot() {
  // A failed read gives an empty id, so callers must be ready for one.
  std::string id = Loading("held brainrot", std::string(), [&] { return Preferences::GetString(Key(kHeldBrainrot)); });
  Loaded("Held brainrot", id);
  return id;
}

// The house.

void SaveManagerEscape::SaveHouseUnlockedStorage(const std::map<int, int>& unlockedPerFloor, int totalUnlocked) {
  Saving("house unlocked storage", [&] {
    std::vector<std::string> pairs;
    // One "floor:count" pair for each floor, in rising floor order because the map is sorted: 3
    // slots on floor 1 and 5 on floor 2 become "1:3,2:5".
    for (const auto& [floor, count] : unlockedPerFloor) pairs.push_back(fmt::format("{}:{}", floor, count));
    Preferences::SetString(Key(kHouseUnlockedStorage), Join(pairs, ","));
    // The total has its own record and is written before the shared flush, so that both go out
    // together.
    Preferences::SetInt(Key(kHouseTotalUnlocked), totalUnlocked);
    Preferences::Flush();
  });
  if (enableLogging) {
    Log::Info("[SaveManagerEscape] House unlocked storage saved: {} floors, total {}", unlockedPerFloor.size(),
              totalUnlocked);
  }
}

HouseUnlocks SaveManagerEscape::LoadHouseUnlockedStorage() {
  HouseUnlocks unlocks = Loading("house unlocked storage", HouseUnlocks{}, [&] {
    HouseUnlocks read;
    for (const std::string& piece : Split(Preferences::GetString(Key(kHouseUnlockedStorage)), ',')) {
      const std::vector<std::string> parts = Split(piece, ':');
      // A piece without exactly two parts is passed over, which also covers an empty record. A
      // part that is no whole number throws instead, and the caller then gets an empty result with
      // no floors. If a floor is listed twice, the later count stands.
      if (parts.size() == 2)
        read.perFloor[IntField(parts[0])] = Within("unlocked slots", IntField(parts[1]), 0, INT_MAX);
    }
    // Read from its own record, not added up from the floors.
    read.total = Within("unlocked slots", Preferences::GetInt(Key(kHouseTotalUnlocked)), 0, INT_MAX);
    return read;
  });
  if (enableLogging) {
    Log::Info("[SaveManagerEscape] House unlocked storage loaded: {} floors, total {}", unlocks.perFloor.size(),
              unlocks.total);
  }
  return unlocks;
}

// Slots.

std::string SaveManagerEscape::SlotKey(std::string_view form, int pointId) const {
  // Form "StoragePoint" and id 12 give the prefix followed by "StoragePoint_12". The form is part
  // of the key, so a slot's short and full records do not overwrite each other.
  return fmt::format("{}{}_{}", _keyPrefix, form, pointId);
}

void SaveManagerEscape::SaveStoragePointFull(int pointId, const std::string& brainrotId, int level,
                                             float accumulatedMoney, const std::string& imageKey, int rarityIndex,
                                             float baseIncome, int64_t lastSaveTimestamp) {
  // A slot has the id -1 until it gets its real one, so a save made too early is refused here.
  if (pointId < 0) {
    Log::Warning("[SaveManagerEscape] Invalid storage point ID: {}", pointId);
    return;
  }
  // A negative time asks for the present moment; 0 and above are kept as given.
  const int64_t time = lastSaveTimestamp < 0 ? WallClock::UnixSeconds() : lastSaveTimestamp;
  Saving("storage point full", [&] {
    // Seven fields in a fixed order that LoadStoragePointFull reads by position, such as
    // "a|3|12.5|img|2|4.5|1000". Nothing escapes the separator, so neither the id nor the image
    // key may contain "|". New fields belong at the end, where older records simply lack them.
    Preferences::SetString(SlotKey("StoragePointFull", pointId),
                           fmt::format("{}|{}|{}|{}|{}|{}|{}", brainrotId, level, FloatText(accumulatedMoney), imageKey,
                                       rarityIndex, FloatText(baseIncome), time));
    Preferences::Flush();
  });
  if (enableLogging) {
    Log::Info("[SaveManagerEscape] Storage point {} full saved: brainrotId={}, level={}, money={}, timestamp={}",
              pointId, brainrotId, level, accumulatedMoney, time);
  }
}

// Reads a slot by the number of fields in its record: seven or more are the present form, six lack
// the save time, and two hold only id and level. Anything else gives an empty record, as does a
// single field that cannot be read.
SlotRecord SaveManagerEscape::LoadStoragePointFull(int pointId) {
  const std::string key = SlotKey("StoragePointFull", pointId);
  try {
    const std::string text = Preferences::GetString(key);
    // An empty text can mean a missing key or a stored empty value. Both give defaults, but only
    // the missing key is logged.
    if (text.empty()) {
      if (!Preferences::Has(key)) {
        Log::Info("[SaveManagerEscape] Storage point full {} not found, returning defaults", pointId);
      }
      return {};
    }
    const std::vector<std::string> fields = Split(text, '|');
    SlotRecord record;
    if (fields.size() >= 6) {
      // The braces fill SlotRecord in the order of its members, so reordering them there would mix
      // up the fields here. Without a seventh field the save time is 0.
      record = {fields[0],
                IntField(fields[1]),
                FloatField(fields[2]),
                fields[3],
                IntField(fields[4]),
                FloatField(fields[5]),
                fields.size() >= 7 ? LongField(fields[6]) : 0};
    } else if (fields.size() == 2) {
      record.brainrotId = fields[0];
      record.level = IntField(fields[1]);
    } else {
      return {};
    }
    // The checks run for short records too, so whichever form was read, the caller gets a level of
    // at least 1, finite coins and income, and a rarity below `kRarityCount`.
    record.level = Within("slot level", record.level, 1, kMostSlotLevel);
    record.money = FiniteWithin("slot coins", record.money, 0, 0, std::numeric_limits<float>::max());
    record.rarity = Within("slot rarity", record.rarity, 0, kRarityCount - 1);
    record.baseIncome = FiniteWithin("slot income", record.baseIncome, 0, 0, kMostBaseIncome);
    // The type is spelled out because the plain 0 is an int and would not agree with the 64-bit
    // value when the compiler deduces it.
    record.saveTime = Within<int64_t>("slot save time", record.saveTime, 0, INT64_MAX);
    if (enableLogging && fields.size() == 6) {
      Log::Info("[SaveManagerEscape] Storage point full {} loaded (old format): brainrotId={}, level={}, money={}",
                pointId, record.brainrotId, record.level, record.money);
    } else if (enableLogging) {
      Log::Info("[SaveManagerEscape] Storage point full {} loaded: brainrotId={}, level={}, money={}, timestamp={}",
                pointId, record.brainrotId, record.level, record.money, record.saveTime);
    }
    return record;
  } catch (const std::exception& error) {
    Log::Error("[SaveManagerEscape] Error loading storage point full: {}", error.what());
    return {};
  }
}

std::vector<std::string> SaveManagerEscape::GetImageKeysForPreload(std::span<const int> storagePointIds) {
  std::vector<std::string> keys;
  for (const int id : storagePointIds) {
    const SlotRecord record = LoadStoragePointFull(id);
    // Slots without an item or a picture are skipped, and a picture shared by several slots is
    // listed once, where it first appears: a, b, a gives a, b. The search through the list is
    // linear, which suits a house's worth of slots.
    if (!record.brainrotId.empty() && !record.imageKey.empty() && std::ranges::count(keys, record.imageKey) == 0) {
      keys.push_back(record.imageKey);
    }
  }
  return keys;
}

void SaveManagerEscape::SaveStoragePoint(int pointId, const std::string& brainrotId, int level) {
  if (pointId < 0) {
    Log::Warning("[SaveManagerEscape] Invalid storage point ID: {}", pointId);
    return;
  }
  if (level < 0) {
    Log::Warning("[SaveManagerEscape] Invalid storage point level: {}", level);
    return;
  }
  Saving("storage point", [&] {
    // The short form, "id|level", kept apart from the full record: saving here does not change
    // what LoadStoragePointFull reads.
    Preferences::SetString(SlotKey("StoragePoint", pointId), fmt::format("{}|{}", brainrotId, level));
    Preferences::Flush();
  });
  if (enableLogging) Log::Info("[SaveManagerEscape] Storage point {} saved: {}, level {}", pointId, brainrotId, level);
}

std::pair<std::string, int> SaveManagerEscape::LoadStoragePoint(int pointId) {
  const std::string key = SlotKey("StoragePoint", pointId);
  return Loading("storage point", std::pair<std::string, int>{}, [&] {
    if (!Preferences::Has(key)) {
      Log::Info("[SaveManagerEscape] Storage point {} not found, returning defaults", pointId);
      return std::pair<std::string, int>{};
    }
    const std::vector<std::string> fields = Split(Preferences::GetString(key), '|');
    // A record without exactly two fields counts as missing and gives an empty id with level 0.
    return fields.size() == 2 ? std::pair(fields[0], IntField(fields[1])) : std::pair<std::string, int>{};
  });
}

void SaveManagerEscape::DeleteStoragePoint(int pointId) {
  try {
    // Both forms go, or the slot's item would still be found by the loader of the form left
    // behind.
    Preferences::Delete(SlotKey("StoragePoint", pointId));
    Preferences::Delete(SlotKey("StoragePointFull", pointId));
    Preferences::Flush();
    Log::Info("[SaveManagerEscape] Storage point {} deleted", pointId);
  } catch (const std::exception& error) {
    Log::Error("[SaveManagerEscape] Error deleting storage point: {}", error.what());
  }
}

void SaveManagerEscape::DeleteAllStoragePoints(int maxPointId) {
  try {
    // Both ends are included: a limit of 2 looks at ids 0, 1 and 2 in two forms each, six keys in
    // all. Ids above the limit keep their records, and a negative limit deletes nothing.
    for (int id = 0; id <= maxPointId; ++id) {
      for (const std::string_view form : {"StoragePoint", "StoragePointFull"}) {
        const std::string key = SlotKey(form, id);
        if (Preferences::Has(key)) Preferences::Delete(key);
      }
    }
    // One flush after the loop, instead of one for each slot.
    Preferences::Flush();
    Log::Info("[SaveManagerEscape] All storage points deleted (checked up to {})", maxPointId);
  } catch (const std::exception& error) {
    Log::Error("[SaveManagerEscape] Error deleting all storage points: {}", error.what());
  }
}

// The album.

std::vector<std::string> SaveManagerEscape::LoadCollectedBrainrots() {
  const std::string key = Key(kCollectedBrainrots);
  std::vector<std::string> ids = Loading("collected brainrots", std::vector<std::string>(), [&] {
    std::vector<std::string> read;
    if (!Preferences::Has(key)) {
      Log::Info("[SaveManagerEscape] No collected brainrots found");
      return read;
    }
    std::unordered_set<std::string> listed;
    for (const std::string& piece : Split(Preferences::GetString(key), ',')) {
      if (piece.empty()) continue;
      std::string id(Trim(piece));
      // The set tells whether an id has been seen, while the vector keeps the stored order: "a,
      // b,a" gives a, b. The set takes a copy, so the id can be moved into the vector afterwards.
      if (listed.insert(id).second) read.push_back(std::move(id));
    }
    return read;
  });
  if (enableLogging) Log::Info("[SaveManagerEscape] Collected brainrots loaded: {}", ids.size());
  return ids;
}

void SaveManagerEscape::SaveCollectedBrainrot(const std::string& brainrotId) {
  Saving("collected brainrot", [&] {
    std::vector<std::string> ids = LoadCollectedBrainrots();
    // A kind that is already listed leaves the record untouched, so this can be called for each
    // find and not just the first.
    if (std::ranges::count(ids, brainrotId) > 0) return;
    ids.push_back(brainrotId);
    // Ids are joined with commas and split at them when read, so an id must not contain one.
    Preferences::SetString(Key(kCollectedBrainrots), Join(ids, ","));
    // The number is stored beside the list so that LoadCollectedUniqueCount can answer without
    // splitting the text.
    Preferences::SetInt(Key(kCollectedCount), static_cast<int>(ids.size()));
    Preferences::Flush();
    Saved("Collected brainrot", brainrotId);
  });
}

int SaveManagerEscape::LoadCollectedUniqueCount() {
  return Loading("collected brainrots", 0, [&] { return Preferences::GetInt(Key(kCollectedCount)); });
}

OrderedMap<std::string, CollectionRecord> SaveManagerEscape::LoadCollectionData() {
  OrderedMap<std::string, CollectionRecord> entries;
  // Where each id stands, so that a long album reads in one pass.
  std::unordered_map<std::string, size_t> byId;
  try {
    for (const std::string& piece : Split(Preferences::GetString(Key(kCollectionData)), '|')) {
      if (piece.empty()) continue;
      const std::vector<std::string> parts = Split(piece, ':');
      // An entry needs an id, a rarity and an image key. More parts are allowed, because the image
      // key may itself contain ":".
      if (parts.size() < 3) continue;
      // A broken entry costs only itself: the album keeps every other kind.
      try {
        // "cat:2:img:a" gives id "cat", rarity 2 and image key "img:a", joined again from the
        // third part on. The entry is built before its id is noted in `byId`: if the rarity cannot
        // be read, no position is left pointing at an entry that was never added.
        CollectionRecord entry{IntField(parts[1]),
                               Join(std::vector<std::string_view>(parts.begin() + 2, parts.end()), ":")};
        // The size before the append is the position the new entry will take. An id that was seen
        // before keeps its first position and takes the later entry's contents.
        if (const auto [at, added] = byId.emplace(parts[0], entries.size()); added) {
          entries.Append(parts[0], std::move(entry));
        } else {
          (entries.begin() + static_cast<ptrdiff_t>(at->second))->second = std::move(entry);
        }
      } catch (const BadRecord& error) {
        Log::Error("[SaveManagerEscape] Error loading collection data: {}", error.what());
      }
    }
  } catch (const std::exception& error) {
    Log::Error("[SaveManagerEscape] Error loading collection data: {}", error.what());
  }
  // If reading itself fails, the entries gathered up to then are still returned.
  return entries;
}

void SaveManagerEscape::SaveCollectionEntry(const std::string& brainrotId, int rarity, const std::string& imageKey) {
  // An entry without an id could not be looked up, so nothing is written.
  if (brainrotId.empty()) return;
  Saving("collection entry", [&] {
    OrderedMap<std::string, CollectionRecord> entries = LoadCollectionData();
    // Adds a new kind at its place in the map or replaces the rarity and picture of a known one.
    entries[brainrotId] = {rarity, imageKey};
    std::vector<std::string> pieces;
    for (const auto& [id, entry] : entries) pieces.push_back(fmt::format("{}:{}:{}", id, entry.rarity, entry.imageKey));
    // The whole album is written again from what was loaded, so a broken entry passed over by the
    // load is gone from the record afterwards. Ids must contain neither ":" nor "|", and image
    // keys no "|".
    Preferences::SetString(Key(kCollectionData), Join(pieces, "|"));
    Preferences::Flush();
    Saved("Collection entry", brainrotId);
  });
}

// The whole.

void SaveManagerEscape::ResetAll() {
  try {
    for (const std::string_view name : {kMoney, kPlayerSpeed, kJumpPoints, kHeldBrainrot, kHouseFloors,
                                        kRebirthMultiplier, kVipStatus, kCollectedBrainrots}) {
      // With the key gone, the matching load gives its default again: one floor, a multiplier of
      // 1, no coins.
      Preferences::Delete(Key(name));
    }
    Preferences::Flush();
  } catch (const std::exception& error) {
    Log::Error("[SaveManagerEscape] Error resetting all data: {}", error.what());
  }
}

void SaveManagerEscape::SaveAll() {
  // These lines come at most once a minute and at pauses, so they stay whatever `enableLogging` says.
  Saving("all data", [&] {
    Log::Info("[SaveManagerEscape] Saving all data...");
    Log::Info("[SaveManagerEscape] Saving player data...");
    if (enableBackup) Log::Info("[SaveManagerEscape] Backup created (placeholder)");
    // The values were already handed to the preferences by the single saves, so this only has to
    // push them out; it does not ask other components for their present state.
    Preferences::Flush();
    Log::Info("[SaveManagerEscape] All data saved successfully");
  });
}

void SaveManagerEscape::LoadAll() {
  Log::Info("[SaveManagerEscape] Loading all data...");
  Log::Info("[SaveManagerEscape] Loading player data...");
  Log::Info("[SaveManagerEscape] All data loaded successfully");
}

}  // namespace tumble::collect_steal
