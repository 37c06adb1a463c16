#pragma once

#include <optional>

namespace tumble::collect_steal {

/// The whole coins that a price costs, halves to even; none for a price beyond any balance or not a number. Prices
/// and incomes are floats without a bound, so they are compared before they become coins.
std::optional<int> PriceInCoins(float price);

/// Whether a balance pays the price. A price above the balance is refused before it is rounded, as every shop of
/// these modes does; the rounded price then never exceeds the balance.
inline bool CanPay(float price, int balance) { return static_cast<double>(price) <= balance; }

}  // namespace tumble::collect_steal
