#pragma once

#include "platform/storage/preferences.h"

struct sqlite3;

namespace tumble {

/// The database behind `Preferences`. It logs its failures and throws none.
class StoreFile {
 public:
  explicit StoreFile(std::filesystem::path path) : path_(std::move(path)) {}

  /// A damaged file is set aside, and reads as empty.
  Preferences::Values Load();
  /// Writes the changed keys, deleting those that have no value. All or nothing. While another program holds the file,
  /// it writes nothing and says so at once, unless `patient`, when it waits for the file a short while.
  bool Save(const Preferences::Values& values, const std::set<std::string>& changed, bool patient);

 private:
  struct Close {
    void operator()(sqlite3* database) const;
  };
  using Database = std::unique_ptr<sqlite3, Close>;

  Database Open(std::string_view options) const;
  Preferences::Values Read(std::string_view options) const;
  void SetAside(std::string_view reason);
  bool KeepForLater();

  std::filesystem::path path_;
  Database writer_;
  bool unread_ = false;  ///< The file holds progress that could not be read, which writing would destroy.
  bool failing_ = false;
  bool ready_ = false;  ///< The writer has set the file up.
  bool busy_ = false;   ///< Another program held the file at the last flush.
};

}  // namespace tumble
