#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tumble::sdk {

/// Tells the local stand-ins how to behave, and can record what they were asked. docs/services.md lists the keys.
class Script {
 public:
  struct Call {
    std::string name;
    std::vector<std::string> arguments;
  };

  /// On, calls are kept and nothing reaches the desktop. Off in play, where the list would only grow.
  bool recording = false;

  /// Reads "key = value" lines from `folder`/services.conf, if there is one.
  void Read(const std::filesystem::path& folder);
  void Set(const std::string& key, std::string value) { values_[key] = std::move(value); }
  void Unset(const std::string& key) { values_.erase(key); }
  std::optional<std::string> Find(const std::string& key) const;
  int64_t Integer(const std::string& key, int64_t fallback) const;

  void Record(std::string name, std::vector<std::string> arguments = {});
  std::vector<Call> Calls(std::string_view name) const;
  /// Every call kept, in the order they came.
  const std::vector<Call>& AllCalls() const { return calls_; }

 private:
  std::map<std::string, std::string> values_;
  std::vector<Call> calls_;
};

}  // namespace tumble::sdk
