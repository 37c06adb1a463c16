#pragma once

#include <string>

namespace tumble::collect_steal {

/// The panels' short form of coins: from 1,000 on, thousands, millions or billions with one decimal and "K", "M" or
/// "B"; below that, the value with `smallDecimals` places. The boundary is tested before rounding, so 999.96 reads
/// "1000.0".
std::string ShortNumber(float value, int smallDecimals = 1);

}  // namespace tumble::collect_steal
