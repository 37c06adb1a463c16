#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/current.h"
#include "platform/core/ref.h"

namespace tumble {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  bool isFault = false;
};

using LogSink = std::function<void(const LogLine&)>;

template <class... Args>
class Event;

/// The game's one log. Outside a game, lines go to standard error.
class Log : public Current<Log> {
 public:
  /// An empty sink means standard error.
  explicit Log(LogSink sink);
  ~Log();

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogLevel::Info, fmt::format(format, std::forward<Args>(args)...)});
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...)});
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogLevel::Error, fmt::format(format, std::forward<Args>(args)...)});
  }
  static void Write(const LogLine& line);

  /// Logs a mistake in the game's own code or scenes. Play goes on; any test fails.
  static void Fault(const Referent& where, std::string_view what);

  /// Raised for every line, but not for those that its handlers write.
  static Event<const LogLine&>& OnLine() { return *Get().onLine_; }

 private:
  LogSink sink_;
  std::unique_ptr<Event<const LogLine&>> onLine_;
  bool raising_ = false;
};

/// Runs game code; what it throws becomes a fault of `where`.
template <class Action>
void Guarded(const Referent& where, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Log::Fault(where, error.what());
  }
}

/// Something that the game cannot start without is missing. The text is one line that says what to install or set.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tumble
