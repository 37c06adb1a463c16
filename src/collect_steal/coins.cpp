/*
 * Turns a float price into whole coins, refusing first what would not fit an int after rounding.
 */
#include "collect_steal/coins.h"

#include <climits>
#include <cmath>

#include "platform/core/math.h"

namespace tumble::collect_steal {

std::optional<int> PriceInCoins(float price) {
  if (!std::isfinite(price) || static_cast<double>(price) >= INT_MAX + 0.5 || price < 0) return std::nullopt;
  return RoundToInt(price);
}

}  // namespace tumble::collect_steal
