#pragma once

#include <chrono>

#include "support/driver.h"

namespace tumble::support {

class Stopwatch {
 public:
  double Milliseconds() const { return std::chrono::duration<double, std::milli>(Now() - startedAt_).count(); }

 private:
  static std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }

  std::chrono::steady_clock::time_point startedAt_ = Now();
};

/// Milliseconds.
struct Timing {
  double mean = 0;
  double p50 = 0;
  double p99 = 0;
};

struct Measurement {
  Timing logic;
  Timing frame;       ///< Logic and finished drawing.
  int drawCalls = 0;  ///< The largest of any frame, like `triangles`.
  int triangles = 0;
  double residentMiB = 0;
};

/// Times that many seconds of autoplay.
Measurement Measure(Driver& game, float seconds, bool draw);
double ResidentMiB();
/// What a test of growth watches: the resident memory, or, under the address sanitizer, whose quarantine keeps freed
/// memory resident for a while, the memory allocated and not yet freed.
double LiveMiB();

}  // namespace tumble::support
