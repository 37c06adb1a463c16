#pragma once

#include <gtest/gtest.h>

#include "support/driver.h"

namespace tumble::support {

/// A driver for tests: any fault that the test has not taken fails it.
class TestGame : public Driver {
 public:
  explicit TestGame(DriverOptions options) : Driver(std::move(options)) {}

  /// Starts a game whose only scene is `build`, and runs to its first frame.
  explicit TestGame(std::function<void(Scene&)> build, DriverOptions options = {})
      : Driver((options.scenes = {{"Test", std::move(build)}}, std::move(options))) {
    Boot();
  }

  ~TestGame() {
    Quit();
    if (faults() == takenFaults_) return;
    std::string errors;
    for (const LogLine& line : history()) errors += line.level == LogLevel::Error ? line.text + "\n" : "";
    ADD_FAILURE() << faults() - takenFaults_ << " unexpected faults. Errors logged:\n" << errors;
  }

  /// The faults since the last call, which then no longer fail the test.
  int TakeFaults() { return faults() - std::exchange(takenFaults_, faults()); }

 private:
  int takenFaults_ = 0;
};

}  // namespace tumble::support
