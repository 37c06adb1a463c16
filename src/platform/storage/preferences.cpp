#include "platform/storage/preferences.h"

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/storage/store_file.h"

namespace tumble {

Preferences::Preferences(const std::filesystem::path& folder)
    : file_(std::make_unique<StoreFile>(folder / "preferences.db")), values_(file_->Load()) {}

Preferences::~Preferences() { Flush(); }

void Preferences::Delete(std::string_view key) {
  if (Get().values_.erase(std::string(key)) > 0) Get().pending_.emplace(key);
}

void Preferences::Flush() {
  Preferences& store = Get();
  if (!store.pending_.empty() && store.file_->Save(store.values_, store.pending_)) store.pending_.clear();
}

void Preferences::Write(std::string_view key, Value value) {
  // Only real changes reach the file, so an idle second copy of the game does not undo the first one's progress.
  Preferences& store = Get();
  const auto found = store.values_.find(key);
  if (found != store.values_.end() && found->second == value) return;
  store.values_.insert_or_assign(std::string(key), std::move(value));
  store.pending_.emplace(key);
}

std::filesystem::path UserDataFolder(std::string_view program) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / program;
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw StartupError("There is nowhere to keep your progress: set HOME or XDG_DATA_HOME.");
  return std::filesystem::path(home) / ".local/share" / program;
}

}  // namespace tumble
