#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "plane_build/saving/plane_record.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace tumble {
class Label;
}

namespace tumble::plane_build {

class InventoryManager;
class MoneyManagerBP;
class SaveManager;

/// How the shop restocks one kind: to a random amount, on a clock of its own.
struct ItemRefill {
  std::string itemType;
  int intervalMinutes = 5;  ///< At least 1.
  int minAmount = 0;
  int maxAmount = 1;
  int chancePercent = 100;  ///< Above 50 the amount leans to `maxAmount`, below to `minAmount`.
};

struct ItemText {
  std::string itemType;
  Ref<Label> text;
};

/// Sells parts for coins from a small stock of each kind, which a refill replaces rather than tops up. It keeps its
/// stock and clocks in the plane's record.
class ShopManager : public Component {
 public:
  using Availability = OrderedMap<std::string, int>;

  std::vector<ItemRefill> perItemRefill = DefaultRefills();
  int maxPerType = 10;              ///< The most that a stored stock may hold.
  std::vector<ItemText> itemTexts;  ///< Optional counters.
  Ref<Label> timerText;             ///< Optional: the time to the next refill.
  Ref<InventoryManager> inventoryManager;
  Ref<SaveManager> saveManager;
  Ref<MoneyManagerBP> moneyManager;

  // What it holds.
  Availability available;
  OrderedMap<std::string, int64_t> lastTickByType;  ///< UTC ticks of each kind's latest refill.
  int64_t lastRefillTicks = 0;                      ///< Of any kind's.

  static std::vector<ItemRefill> DefaultRefills();
  /// Coins; none for a key that is not sold.
  static std::optional<int> PriceOf(std::string_view itemType);

  void BuyItem(const std::string& itemType);
  void RefreshShopUI();
  void InitIfNeeded();
  void RestoreFromSave(std::span<const ShopItem> items, int64_t ticks);
  Availability GetAllAvailabilities() const { return available; }
  int64_t GetLastRefillTicks() const { return lastRefillTicks; }
  /// Sets the kind's stock to a fresh amount.
  void ApplyOneRefillFor(const ItemRefill& row);

 private:
  void OnStart() override;

  Routine RefillClock();
  /// Refills each row whose interval has passed since its last refill; true when any was.
  bool RefillDueRows(int64_t now, bool fallBackOnLastRefill);
  void ShowTimer(int64_t now);
};

}  // namespace tumble::plane_build
