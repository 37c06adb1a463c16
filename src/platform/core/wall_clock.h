#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumble {

/// A date and time on the device's own calendar, to the second.
struct LocalTime {
  int64_t seconds = 0;  ///< Since 1970-01-01 00:00:00 on that calendar.

  /// Reads exactly what `ToText` writes.
  static std::optional<LocalTime> Parse(std::string_view text);
  /// "2027-01-31 18:05:09", in every language.
  std::string ToText() const;

  auto operator<=>(const LocalTime&) const = default;
};

namespace WallClock {

inline constexpr int64_t kTicksPerSecond = 10'000'000;

int64_t UnixSeconds();
/// UTC, in 100 ns units since the start of the year 1.
int64_t UtcTicks();
LocalTime Local();

}  // namespace WallClock
}  // namespace tumble
