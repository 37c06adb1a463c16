/*
 * Builds the preference keys, store product ids and balance text that the shops share, and reads
 * whether a mode's ad-free purchase is stored.
 */
#include "shell/wallet/goods.h"

#include "platform/core/text.h"
#include "platform/storage/preferences.h"

namespace tumble::shell {

bool AdFreeMode::IsOwned() const { return Preferences::GetInt(key) == 1; }

std::string SkinKey(int skin) { return fmt::format("skin{}", skin); }

std::string AccessoryKey(int accessory) { return fmt::format("accessory{}", accessory); }

std::string SkinProduct(int skin) { return skin >= 2 && skin <= 4 ? fmt::format("qor_skin{}", skin) : ""; }

// The unit is chosen before rounding, so 999,999 stays in thousands.
std::string CoinsText(int coins) {
  if (coins < 1000) return std::to_string(coins);
  if (coins < 1'000'000) return FixedText(static_cast<float>(coins) / 1000, 2) + "K";
  return FixedText(static_cast<float>(coins) / 1'000'000, 2) + "M";
}

}  // namespace tumble::shell
