#pragma once

#include <cmath>

#include "platform/core/time.h"

namespace tumble::support {

/// Time that moves only when it is told to. Its local time is UTC.
class VirtualClock : public Clock {
 public:
  static constexpr int64_t kNewYearNoon2027 = 1'798'804'800;

  explicit VirtualClock(int64_t unixSeconds = kNewYearNoon2027) : startedAt_(unixSeconds) {}

  void Advance(double seconds) { elapsed_ += seconds; }

  double MonotonicSeconds() const override { return elapsed_; }
  int64_t UnixMicroseconds() const override { return startedAt_ * 1'000'000 + std::llround(elapsed_ * 1e6); }
  int UtcOffsetSeconds() const override { return 0; }

 private:
  int64_t startedAt_;
  double elapsed_ = 0;
};

}  // namespace tumble::support
