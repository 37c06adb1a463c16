/*
 * Fills a map of answers from a text file or from Set, hands them back by key, and appends calls
 * to a list while recording is on.
 */
#include "platform/sdk/local/script.h"

#include <fstream>

#include "platform/core/text.h"

namespace tumble::sdk {

void Script::Read(const std::filesystem::path& folder) {
  std::ifstream file(folder / "services.conf");
  for (std::string line; std::getline(file, line);) {
    const size_t equals = line.find('=');
    // The line divides at its first equals sign, so "a = b=c" gives key "a" and value "b=c". A
    // later line with the same key replaces the earlier one.
    if (equals == line.npos || line.starts_with('#')) continue;
    Set(std::string(Trim(line.substr(0, equals))), std::string(Trim(line.substr(equals + 1))));
  }
}

std::optional<std::string> Script::Find(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

int64_t Script::Integer(const std::string& key, int64_t fallback) const {
  // A value that does not parse gives the fallback too.
  return ParseInteger(Find(key).value_or("")).value_or(fallback);
}

void Script::Record(std::string name, std::vector<std::string> arguments) {
  if (recording) calls_.push_back({std::move(name), std::move(arguments)});
}

std::vector<Script::Call> Script::Calls(std::string_view name) const {
  std::vector<Call> named;
  std::ranges::copy_if(calls_, std::back_inserter(named), [&](const Call& call) { return call.name == name; });
  return named;
}

}  // namespace tumble::sdk
