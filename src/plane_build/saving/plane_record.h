#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumble::plane_build {

struct InventoryItem {
  std::string itemType;
  int count = 0;
};

struct PlanePart {
  int x = 0, y = 0, z = 0;  ///< The part's lowest cell.
  std::string itemType;
};

struct ShopItem {
  std::string itemType;
  int available = 0;
};

/// The plane, the stock and the shop as they are stored: the autosave under "SaveData", and each save slot without
/// the shop. Its text is compact JSON with the members in this order.
struct SaveData {
  std::vector<InventoryItem> items;
  std::vector<PlanePart> parts;
  std::vector<ShopItem> shop;
  int64_t shopLastRefillTicks = 0;  ///< UTC, in 100 ns units since the start of the year 1; 0 without a shop.

  std::string ToJson() const;
  /// Members in any order; an absent one is empty. Nothing, with an error that names `source`, for a text that is cut
  /// short, is not JSON, or holds a value of the wrong type or out of range.
  static std::optional<SaveData> Parse(std::string_view text, std::string_view source);
};

}  // namespace tumble::plane_build
