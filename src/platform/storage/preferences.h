#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/current.h"

namespace tumble {

class StoreFile;

/// All the progress that outlasts a run. Reads and writes are in memory until a flush; pause and quit flush too.
/// Values are typed: reading another type gives the default.
class Preferences : public Current<Preferences> {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// Holds the folder for as long as it lives: each copy of the game keeps its own balance and writes it whole, so a
  /// second one on the same progress would undo the first one's coins. Throws `StartupError` when another holds it.
  explicit Preferences(const std::filesystem::path& folder);
  ~Preferences();

  static int GetInt(std::string_view key, int fallback = 0) { return Read(key, fallback); }
  static float GetFloat(std::string_view key, float fallback = 0) { return Read(key, fallback); }
  static std::string GetString(std::string_view key, std::string fallback = {}) { return Read(key, fallback); }
  static bool Has(std::string_view key) { return All().contains(key); }
  static const Values& All() { return Get().values_; }

  static void SetInt(std::string_view key, int value) { Write(key, value); }
  static void SetFloat(std::string_view key, float value) { Write(key, value); }
  static void SetString(std::string_view key, std::string value) { Write(key, std::move(value)); }
  static void Delete(std::string_view key);

  /// Writes every change in one transaction, without waiting. What a full or read-only disk refuses, or another
  /// program holding the file keeps out, stays pending for the next flush.
  static void Flush();

 private:
  template <class T>
  static T Read(std::string_view key, const T& fallback) {
    const auto found = All().find(key);
    const T* value = found == All().end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }
  static void Write(std::string_view key, Value value);
  void FlushNow(bool patient);

  class FolderHold {
   public:
    explicit FolderHold(const std::filesystem::path& folder);
    FolderHold(const FolderHold&) = delete;
    ~FolderHold();

   private:
    int descriptor_ = -1;
  };

  FolderHold hold_;
  std::unique_ptr<StoreFile> file_;
  Values values_;
  std::set<std::string> pending_;
};

/// The game's folder below `XDG_DATA_HOME`, or below ~/.local/share.
std::filesystem::path UserDataFolder(std::string_view program);

}  // namespace tumble
