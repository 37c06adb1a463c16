/*
 * Turns seconds into calendar text and back, and reads the current time from the clock in `Time`.
 * `Local` adds the UTC offset to the Unix seconds, so `timegm` and `gmtime_r`, which apply no
 * zone, work for local time too.
 */
#include "platform/core/wall_clock.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>

#include "platform/core/time.h"

namespace tumble {

std::optional<LocalTime> LocalTime::Parse(std::string_view text) {
  std::tm t{};
  if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour,
                  &t.tm_min, &t.tm_sec) != 6) {
    return std::nullopt;
  }
  t.tm_year -= 1900;
  t.tm_mon -= 1;
  // A date that does not exist rolls over, and so no longer reads the same.
  const LocalTime parsed{timegm(&t)};
  // "2027-02-30 10:00:00" comes out as 2 March and is refused, as are a missing zero and trailing
  // text, which `sscanf` accepts.
  return parsed.ToText() == text ? std::optional(parsed) : std::nullopt;
}

std::string LocalTime::ToText() const {
  const std::time_t time = seconds;
  std::tm t{};
  gmtime_r(&time, &t);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                     t.tm_min, t.tm_sec);
}

int64_t WallClock::UnixSeconds() { return Time::Get().clock().UnixMicroseconds() / 1'000'000; }

int64_t WallClock::UtcTicks() {
  constexpr int64_t kSecondsBefore1970 = 62'135'596'800;
  return kSecondsBefore1970 * kTicksPerSecond + Time::Get().clock().UnixMicroseconds() * 10;
}

LocalTime WallClock::Local() { return {UnixSeconds() + Time::Get().clock().UtcOffsetSeconds()}; }

}  // namespace tumble
