/*
 * Tests the thresholds from the largest down, so 2,500,000 becomes "2.5M", while a negative
 * amount, however large, is never shortened.
 */
#include "collect_steal/short_number.h"

#include "platform/core/text.h"

namespace tumble::collect_steal {

std::string ShortNumber(float value, int smallDecimals) {
  if (value >= 1e9f) return FixedText(value / 1e9f, 1) + "B";
  if (value >= 1e6f) return FixedText(value / 1e6f, 1) + "M";
  if (value >= 1e3f) return FixedText(value / 1e3f, 1) + "K";
  return FixedText(value, smallDecimals);
}

}  // namespace tumble::collect_steal
