/*
 * Keeps a small random stock of plane parts, restocks each row on its own clock and sells parts
 * for coins. Stock and clocks are maps by part key, shared by the start, the once-a-second
 * routine, purchases and the restore from a record. A refill writes a new amount over the old one,
 * and its caller then moves that row's clock. A purchase checks stock, price and wallet before it
 * changes anything, and ends with a save.
 */
#include "plane_build/economy/shop.h"

#include <fmt/format.h>

#include <cmath>

#include "plane_build/economy/plane_wallet.h"
#include "plane_build/inventory.h"
#include "plane_build/parts.h"
#include "plane_build/saving/save_manager.h"
#include "platform/core/random.h"
#include "platform/core/wall_clock.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"

namespace tumble::plane_build {

namespace {

constexpr int64_t kTicksPerMinute = 60 * WallClock::kTicksPerSecond;

double MinutesBetween(int64_t from, int64_t to) { return static_cast<double>(to - from) / kTicksPerMinute; }

}  // namespace

// A row reads key, minutes between refills, least amount, greatest amount, chance. The cube row
// gives 1 to 3 after 2 minutes, leaning to 3 because its chance is 80.
std::vector<ItemRefill> ShopManager::DefaultRefills() {
  return {
      {std::string(parts::kCube), 2, 1, 3, 80},        {std::string(parts::kPropeller1), 8, 1, 2, 40},
      {std::string(parts::kPropeller2), 12, 1, 2, 25}, {std::string(parts::kBenzin1), 5, 1, 3, 60},
      {std::string(parts::kBenzin2), 9, 1, 2, 50},     {std::string(parts::kKrilo1), 7, 1, 2, 50},
      {std::string(parts::kKrilo2), 10, 1, 2, 35},     {std::string(parts::kRocket), 25, 1, 1, 20},
      {std::string(parts::kTurbo), 15, 1, 1, 30},
  };
}

std::optional<int> ShopManager::PriceOf(std::string_view itemType) {
  static const std::pair<std::string_view, int> prices[] = {
      {parts::kCube, 5},      {parts::kPropeller1, 50}, {parts::kPropeller2, 1000},  {parts::kBenzin1, 15},
      {parts::kBenzin2, 100}, {parts::kKrilo1, 20},     {parts::kKrilo2, 300},       {parts::kRocket, 7500},
      {parts::kTurbo, 2500},  {parts::kSeat, 5},        {parts::kBenzin3, 500},      {parts::kBotSeat, 5},
      {parts::kKil1, 300},    {parts::kKil2, 500},      {parts::kKompensator, 1000},
  };
  const auto found = std::ranges::find(prices, itemType, &std::pair<std::string_view, int>::first);
  return found == std::end(prices) ? std::nullopt : std::optional(found->second);
}

// Bends a random draw with a power curve, then scales it to the range. With 1 to 3 and a chance of
// 80, k is 1.6 and the exponent 0.625, so a draw of 0.5 becomes about 0.65 and the amount 2. At a
// chance of 25 the exponent is 2 and the same draw falls to 0.25.
void ShopManager::ApplyOneRefillFor(const ItemRefill& row) {
  const int lo = std::min(row.minAmount, row.maxAmount), hi = std::max(row.minAmount, row.maxAmount);
  int amount = lo;
  if (lo != hi) {
    const float p = static_cast<float>(row.chancePercent) / 100;
    // The floor keeps 1 / k finite: a chance of 0 gives an exponent of 100, which nearly always
    // lands on the lower amount.
    const float k = std::max(p >= 0 ? 2 * std::min(p, 1.0f) : 0.0f, 0.01f);
    const float v = Clamp01(std::pow(Random::Value(), 1 / k));
    const int a = RoundToInt(static_cast<float>(lo) + static_cast<float>(hi - lo) * v);
    amount = a < lo ? lo : std::min(a, hi);
  }
  available[row.itemType] = amount;
}

void ShopManager::OnStart() {
  InitIfNeeded();
  const int64_t now = WallClock::UtcTicks();
  const bool stocked = std::ranges::any_of(perItemRefill, [&](const ItemRefill& row) {
    const int* count = available.Find(row.itemType);
    return count && *count > 0;
  });
  // Covers a first start, where InitIfNeeded left zeros, and a stock sold out in all rows. The
  // clocks move to now too, so the check below finds no row due a second time.
  if (!stocked) {
    for (const ItemRefill& row : perItemRefill) {
      ApplyOneRefillFor(row);
      lastTickByType[row.itemType] = now;
    }
    lastRefillTicks = now;
  }
  // Once, however long the game was closed.
  RefillDueRows(now, true);
  lastRefillTicks = now;
  RefreshShopUI();
  StartRoutine(RefillClock());
}

void ShopManager::InitIfNeeded() {
  if (!available.empty()) return;
  const int64_t now = WallClock::UtcTicks();
  for (const ItemRefill& row : perItemRefill) {
    available[row.itemType];
    if (!lastTickByType.Contains(row.itemType)) lastTickByType[row.itemType] = now;
  }
  lastRefillTicks = now;
}

// A long absence counts as one refill: a 2-minute row last filled 7 minutes ago is filled once,
// and its clock restarts at now.
bool ShopManager::RefillDueRows(int64_t now, bool fallBackOnLastRefill) {
  bool refilled = false;
  for (const ItemRefill& row : perItemRefill) {
    const int64_t* last = lastTickByType.Find(row.itemType);
    int64_t since = now;
    if (last) {
      since = *last;
    } else if (fallBackOnLastRefill && lastRefillTicks != 0) {
      since = lastRefillTicks;
    } else if (!fallBackOnLastRefill) {
      lastTickByType[row.itemType] = now;
    }
    if (MinutesBetween(since, now) < row.intervalMinutes) continue;
    ApplyOneRefillFor(row);
    lastTickByType[row.itemType] = now;
    refilled = true;
  }
  return refilled;
}

Routine ShopManager::RefillClock() {
  while (true) {
    const int64_t now = WallClock::UtcTicks();
    if (RefillDueRows(now, false)) {
      RefreshShopUI();
      lastRefillTicks = now;
      if (Preferences::Has("SaveData") && saveManager) saveManager->Save();
    }
    ShowTimer(now);
    co_await Seconds(1);
  }
}

// The soonest row decides the text: 125 seconds left show as 02:05. An overdue row counts as zero.
void ShopManager::ShowTimer(int64_t now) {
  if (!timerText) return;
  int64_t soonest = perItemRefill.empty() ? 0 : INT64_MAX;
  for (const ItemRefill& row : perItemRefill) {
    const int64_t* last = lastTickByType.Find(row.itemType);
    const int64_t left = row.intervalMinutes * kTicksPerMinute - (now - (last ? *last : now));
    soonest = std::min(soonest, std::max<int64_t>(left, 0));
  }
  const int64_t seconds = soonest / WallClock::kTicksPerSecond;
  timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
}

// A key without a price ends like an empty wallet. The save comes last so that it follows the
// change of coins, stock and inventory.
void ShopManager::BuyItem(const std::string& itemType) {
  int* stock = available.Find(itemType);
  if (!stock) return;
  if (*stock <= 0) return RefreshShopUI();
  const std::optional<int> price = PriceOf(itemType);
  if (!price || moneyManager->Bucks < *price) {
    moneyManager->ShowNotEnoughMoney();
    return;
  }
  moneyManager->RemoveCurrency(*price);
  --*stock;
  inventoryManager->AddItem(itemType, 1);
  inventoryManager->TriggerInventoryChanged();
  RefreshShopUI();
  if (saveManager) saveManager->Save();
}

void ShopManager::RefreshShopUI() {
  for (const ItemText& counter : itemTexts) {
    if (!counter.text || counter.itemType.empty()) continue;
    const int* stock = available.Find(counter.itemType);
    counter.text->SetText(fmt::format("x{}", std::min(stock ? *stock : 0, 10)));
  }
}

// Rows missing from the saved items come back as zero. One saved time serves all rows, so their
// clocks run together again until the next refill; a time of zero becomes now.
void ShopManager::RestoreFromSave(std::span<const ShopItem> items, int64_t ticks) {
  available.Clear();
  for (const ItemRefill& row : perItemRefill) available[row.itemType] = 0;
  for (const ShopItem& item : items) {
    if (!item.itemType.empty()) available[item.itemType] = std::clamp(item.available, 0, maxPerType);
  }
  if (ticks == 0) ticks = WallClock::UtcTicks();
  lastRefillTicks = ticks;
  for (const ItemRefill& row : perItemRefill) lastTickByType[row.itemType] = ticks;
}

}  // namespace tumble::plane_build
