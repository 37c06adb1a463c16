/*
 * Keeps the preferences in an SQLite file, which Load reads whole and Save changes key by key.
 * SQLite's failures travel as DatabaseError, and both methods catch it and choose by its kind:
 * Load moves a damaged file away, and Save leaves a held one for the next flush. Load belongs
 * before the first Save, as it sets the flag that bars writing over progress it could not read.
 * Save opens its connection when first needed and keeps it between flushes.
 */
#include "platform/storage/store_file.h"

#include <sqlite3.h>

#include <limits>

#include "platform/core/log.h"
#include "platform/core/math.h"

namespace tumble {
namespace {

namespace fs = std::filesystem;

/// How long a start or a quit waits for a file that another program holds. A flush during play does not wait.
constexpr int kPatientMilliseconds = 2000;

struct DatabaseError : std::runtime_error {
  // The low byte is the primary code, so an extended one such as SQLITE_BUSY_SNAPSHOT, 517,
  // compares as SQLITE_BUSY, 5.
  explicit DatabaseError(int result) : std::runtime_error(sqlite3_errstr(result)), code(result & 0xFF) {}

  // SQLITE_ERROR counts as damage because that is what preparing the SELECT gives when the file
  // has other tables but no preferences table.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
  bool IsBusy() const { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }

  int code;
};

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) { Check(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr)); }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  /// True while there are rows.
  bool Step() { return Check(sqlite3_step(statement_)) == SQLITE_ROW; }

  void Bind(int index, int value) { Check(sqlite3_bind_int(statement_, index, value)); }
  void Bind(int index, float value) { Check(sqlite3_bind_double(statement_, index, value)); }
  void Bind(int index, const std::string& value) {
    // SQLITE_STATIC makes no copy, so the string must stay unchanged until the statement has run.
    Check(sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : "";
  }
  std::optional<Preferences::Value> Value(int column) const {
    using Limits = std::numeric_limits<int>;
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER:
        // Integers in SQLite have up to 64 bits: a stored 3000000000 reads as 2147483647 rather
        // than wrapping.
        return static_cast<int>(Clamp(sqlite3_column_int64(statement_, column), Limits::min(), Limits::max()));
      case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
      case SQLITE_TEXT: return Text(column);
      default: return std::nullopt;
    }
  }

 private:
  static int Check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(result);
    return result;
  }

  sqlite3_stmt* statement_ = nullptr;
};

void Execute(sqlite3* database, const char* sql) { Statement(database, sql).Step(); }

std::string Uri(const fs::path& path, std::string_view options) {
  std::string uri = "file:";
  // Each byte is escaped, "/a" as "%2F%61", so that a question mark or hash in a folder's name
  // cannot end the path early.
  for (const unsigned char byte : path.lexically_normal().string()) uri += fmt::format("%{:02X}", byte);
  return fmt::format("{}?{}", uri, options);
}

bool HoldsData(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  // Only a missing path or an empty file counts as no data. Another error, such as a refused
  // permission, counts as data, so Load tries the file and reports it instead of quietly starting
  // empty.
  return error ? error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory : size > 0;
}

}  // namespace

void StoreFile::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

Preferences::Values StoreFile::Load() {
  if (!HoldsData(path_)) return {};
  std::string reason;
  // A read-only or full disk has no room for the log's index. Ignoring the log is right only when it is empty.
  bool held = false;
  for (const std::string_view options : {"mode=rw", "immutable=1"}) {
    if (options == "immutable=1" && HoldsData(path_.string() + "-wal")) break;
    try {
      return Read(options);
    } catch (const DatabaseError& error) {
      // Read's connection is already closed when this runs, so the files are renamed with no
      // handle of ours on them.
      if (error.IsDamage()) return SetAside(error.what()), Preferences::Values();
      reason = error.what();
      held = held || error.IsBusy();
    }
  }
  unread_ = true;
  if (held) {
    Log::Error(
        "Saved progress in {} is held by another program, so this game starts without it and saves nothing, "
        "to leave it as it is. Close the other program and start again to play on with it.",
        path_.string());
  } else {
    Log::Error("Saved progress in {} cannot be read ({}). It is left alone, and nothing is saved.", path_.string(),
               reason);
  }
  return {};
}

bool StoreFile::Save(const Preferences::Values& values, const std::set<std::string>& changed, bool patient) {
  if (unread_) return false;
  try {
    if (!writer_) {
      std::error_code reportedByOpen;
      fs::create_directories(path_.parent_path(), reportedByOpen);
      writer_ = Open("mode=rwc");
      Execute(writer_.get(), "PRAGMA synchronous = NORMAL");
    }
    sqlite3_busy_timeout(writer_.get(), patient ? kPatientMilliseconds : 0);
    // Setup has its own flag: if it meets a held file, the writer stays open and the next flush
    // tries the setup again.
    if (!ready_) {
      Execute(writer_.get(), "PRAGMA journal_mode = WAL");
      Execute(writer_.get(), "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
      ready_ = true;
    }
    // Takes the write lock at once, so a file held by another writer shows here, before any key is
    // changed.
    Execute(writer_.get(), "BEGIN IMMEDIATE");
    for (const std::string& key : changed) {
      const auto found = values.find(key);
      Statement change(writer_.get(), found == values.end() ? "DELETE FROM preferences WHERE key = ?"
                                                            : "REPLACE INTO preferences VALUES (?, ?)");
      change.Bind(1, key);
      if (found != values.end()) std::visit([&](const auto& value) { change.Bind(2, value); }, found->second);
      change.Step();
    }
    Execute(writer_.get(), "COMMIT");
    failing_ = busy_ = false;
    return true;
  } catch (const DatabaseError& error) {
    if (error.IsBusy()) return KeepForLater();
    // Closing rolls back, and the next flush finds out afresh whether the disk can be written.
    writer_.reset();
    ready_ = false;
    if (!std::exchange(failing_, true)) {
      Log::Error("Progress cannot be saved to {} ({}). It is kept for the next try.", path_.string(), error.what());
    }
    return false;
  }
}

bool StoreFile::KeepForLater() {
  // The frame goes on at once; all that was to be written stays pending, in one piece, for the next flush.
  if (sqlite3_get_autocommit(writer_.get()) == 0) sqlite3_exec(writer_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  if (!std::exchange(busy_, true)) {
    Log::Warning("Saved progress in {} is held by another program. It is saved once that lets go.", path_.string());
  }
  return false;
}

StoreFile::Database StoreFile::Open(std::string_view options) const {
  sqlite3* handle = nullptr;
  // The mode in the URI overrides the flags: mode=rw opens an existing file but creates none.
  const int result = sqlite3_open_v2(Uri(path_, options).c_str(), &handle,
                                     SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually gives a handle even when opening fails, so it gets its owner before the throw.
  Database database(handle);
  if (result != SQLITE_OK) throw DatabaseError(result);
  sqlite3_busy_timeout(handle, kPatientMilliseconds);
  return database;
}

Preferences::Values StoreFile::Read(std::string_view options) const {
  const Database database = Open(options);
  // The file may turn out damaged, and must then be left as it is.
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Statement check(database.get(), "PRAGMA quick_check");
  // A sound file gives the single row "ok". Other text is thrown as corruption, which makes Load
  // set the file aside.
  if (!check.Step() || check.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT);

  Preferences::Values values;
  // A run that was killed during its very first flush leaves a sound file without the table.
  if (!Statement(database.get(), "SELECT 1 FROM sqlite_schema").Step()) return values;
  for (Statement row(database.get(), "SELECT key, value FROM preferences"); row.Step();) {
    // Nulls and blobs have no matching type and are skipped.
    if (auto value = row.Value(1)) values.emplace(row.Text(0), std::move(*value));
  }
  return values;
}

void StoreFile::SetAside(std::string_view reason) {
  std::error_code error;
  std::string aside;
  // Finds the first free number: with damaged-1 there, the file becomes damaged-2, and the earlier
  // copy stays.
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", path_.string(), number);
  }
  // The main file goes last, so the error that remains is its own, and a missing -shm or -wal does
  // not count. If it cannot be moved, unread_ stops Save from writing over it.
  for (const char* suffix : {"-shm", "-wal", ""}) fs::rename(path_.string() + suffix, aside + suffix, error);
  unread_ = static_cast<bool>(error);
  Log::Error("Saved progress is damaged ({}), so play starts fresh. The file is kept as {}.", reason,
             unread_ ? path_.string() : aside);
}

}  // namespace tumble
