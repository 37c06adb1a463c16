#include "platform/storage/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/core/log.h"
#include "platform/storage/store_file.h"

namespace tumble {

Preferences::FolderHold::FolderHold(const std::filesystem::path& folder) {
  std::error_code reportedByTheStore;
  std::filesystem::create_directories(folder, reportedByTheStore);
  const std::filesystem::path path = folder / "preferences.lock";
  descriptor_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor_ < 0) descriptor_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // Where no lock can be had, as on a read-only disk, the store itself says what it can and cannot do.
  if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  close(std::exchange(descriptor_, -1));
  throw StartupError(fmt::format(
      "The game is already running on the progress in {}. Play in that window, or close it and start again.",
      folder.string()));
}

Preferences::FolderHold::~FolderHold() {
  if (descriptor_ >= 0) close(descriptor_);
}

Preferences::Preferences(const std::filesystem::path& folder)
    : hold_(folder), file_(std::make_unique<StoreFile>(folder / "preferences.db")), values_(file_->Load()) {}

// Nothing waits for a quit, so the last flush may wait a while for a file that another program holds.
Preferences::~Preferences() { FlushNow(true); }

void Preferences::Delete(std::string_view key) {
  if (Get().values_.erase(std::string(key)) > 0) Get().pending_.emplace(key);
}

void Preferences::Flush() { Get().FlushNow(false); }

void Preferences::FlushNow(bool patient) {
  if (!pending_.empty() && file_->Save(values_, pending_, patient)) pending_.clear();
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
