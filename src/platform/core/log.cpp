/*
 * Hands a line to the current log's sink first and its listeners second, or straight to standard
 * error while no log exists.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <utility>

#include "platform/core/event.h"

namespace tumble {
namespace {

void WriteToStandardError(const LogLine& line) {
  // Indexed by `LogLevel`, so the order must match the enum.
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(line.level)], line.text.c_str());
}

}  // namespace

Log::Log(LogSink sink)
    : sink_(sink ? std::move(sink) : WriteToStandardError), onLine_(std::make_unique<Event<const LogLine&>>()) {}

Log::~Log() = default;

void Log::Write(const LogLine& line) {
  if (!Exists()) return WriteToStandardError(line);

  Log& log = Get();
  log.sink_(line);
  // A handler that writes re-enters here with the flag set; stopping after the sink prevents
  // endless recursion.
  if (std::exchange(log.raising_, true)) return;
  log.onLine_->Raise(line);
  log.raising_ = false;
}

void Log::Fault(const Referent& where, std::string_view what) {
  Write({LogLevel::Error, fmt::format("Fault in {}: {}", where.Describe(), what), true});
}

}  // namespace tumble
