/*
 * Puts the preferences through killed writers, rival processes, damaged files, a full disk and
 * missing permissions, and checks what the file still holds. The fixture opens a store in a
 * temporary folder and tests reopen it to see what reached the disk, while a log sink counts
 * errors and keeps the lines. Forked children play a writer and a second copy of the game, and raw
 * SQLite connections play other programs holding locks. The static calls on Preferences act on
 * whichever store is open in the process.
 */
#include "platform/storage/preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/store_file.h"
#include "support/temporary_folder.h"

namespace tumble {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) { return (std::ostringstream() << std::ifstream(path).rdbuf()).str(); }

struct Store : ::testing::Test {
  support::TemporaryFolder folder;
  fs::path file = folder.path() / "preferences.db";
  int errors = 0;
  std::vector<LogLine> said;
  Log log{[this](const LogLine& line) {
    errors += line.level == LogLevel::Error;
    said.push_back(line);
  }};
  // Declared last so that the log already hears what opening has to say, and so that the store
  // closes before the log and the folder go away.
  std::optional<Preferences> store{folder.path()};

  // `emplace` destroys the old store before it builds the new one, so the two never hold the file
  // at the same time.
  void Reopen() { store.emplace(folder.path()); }

  /// Another process that flushes ever higher numbers into many keys, and reports each through `pipe`.
  pid_t StartWriter(int pipe) {
    // An SQLite connection must not be carried across a fork, and the child needs the store for
    // itself, so the parent closes its own first.
    store.reset();
    const pid_t child = fork();
    if (child != 0) return child;
    Reopen();
    // The child goes on from the number it finds in the file and never returns to the test: it
    // loops until it is killed or leaves through `_exit`, which skips the destructors it
    // inherited.
    for (int number = Preferences::GetInt("key0") + 1;; ++number) {
      // Twenty keys get the same number, so a flush that was only half applied would show as keys
      // that differ.
      for (int key = 0; key < 20; ++key) Preferences::SetInt(fmt::format("key{}", key), number);
      Preferences::SetString("padding", std::string(9000, static_cast<char>('a' + number % 26)));
      Preferences::Flush();
      // Reported only once the flush has returned and nothing was logged as an error, so the last
      // number in the pipe is one the file must hold.
      if (errors == 0 && write(pipe, &number, sizeof number) < 0) _exit(1);
    }
  }
};

TEST_F(Store, KeepsTypedValuesAcrossRuns) {
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // It is 21 bytes: four, the zero, a space, ten for the five Cyrillic letters, and five more.
  const std::string awkward("it's\0 Игрок\"; --", 21);
  Preferences::SetInt("coins", -7);
  Preferences::SetFloat("whole", 3);
  Preferences::SetString("number'", "12");
  Preferences::SetString("awkward", awkward);
  Preferences::SetInt("gone", 1);
  Preferences::Flush();
  // Deleted after the flush, so the key has to vanish from the file and not just from memory.
  Preferences::Delete("gone");
  Reopen();
  EXPECT_EQ(Preferences::All(),
            (Preferences::Values{{"coins", -7}, {"whole", 3.0f}, {"number'", "12"}, {"awkward", awkward}}));
  // A value of the other type is not converted: the float 3 read as an int, and the int -7 read as
  // a float, both give the default.
  EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
  EXPECT_EQ(Preferences::GetFloat("coins", 9), 9);
}

TEST_F(Store, ReopensToAFlushedStateAfterAKillAtAnyMoment) {
  RandomStream random(7);
  int flushed = 0;
  // Goes on past 60 rounds until something has been flushed, since otherwise no kill would have
  // had anything to lose.
  for (int round = 0; round < 60 || flushed == 0; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = StartWriter(ends[1]);
    // The longest delay grows from 500 microseconds in the first round to 30,000 in the sixtieth,
    // so kills can land during the opening as well as deep in the loop.
    usleep(random.Int(0, 500 * (round + 1)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // The parent's copy of the writing end must be closed before the pipe is drained, or the last
    // read would block instead of reporting the end.
    close(ends[1]);
    while (read(ends[0], &flushed, sizeof flushed) > 0) continue;
    close(ends[0]);

    Reopen();
    const int found = Preferences::GetInt("key0");
    // The kill may fall between a commit and its report: with 41 reported and 42 already
    // committed, 42 is found. If a child reported nothing, `flushed` still holds the number from
    // the round before.
    ASSERT_TRUE(found == flushed || found == flushed + 1) << found << " after " << flushed;
    for (int key = 1; key < 20; ++key) ASSERT_EQ(Preferences::GetInt(fmt::format("key{}", key)), found);
    flushed = found;
  }
  EXPECT_EQ(errors, 0);
}

TEST_F(Store, ASecondCopyOfTheGameIsToldThatTheProgressIsInUseAndAnotherWriterCannotCorruptIt) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t child = StartWriter(ends[1]);
  int first = 0;
  // Blocks until the writer's first flush, so that the store is certainly in use when the second
  // copy starts.
  ASSERT_GT(read(ends[0], &first, sizeof first), 0);
  // Each copy would keep the balance it loaded and write it whole, undoing the other's coins.
  const pid_t second = fork();
  // The exit code carries the verdict to the parent: 0 for the expected refusal, 1 if the store
  // opened, 2 if it failed with other words.
  if (second == 0) {
    try {
      Preferences copy(folder.path());
    } catch (const StartupError& error) {
      _exit(std::string_view(error.what()).find("already running") == std::string_view::npos ? 2 : 0);
    }
    _exit(1);
  }
  int status = -1;
  waitpid(second, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a second copy started on the same progress";

  // Another program may still write, in transactions of its own.
  StoreFile other(file);
  for (int i = 1; i <= 20; ++i) ASSERT_TRUE(other.Save({{"mine", i}}, {"mine"}, true));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  for (const int end : ends) close(end);
  Reopen();
  // The writer never loaded this key, so finding it shows that its flushes leave rows they do not
  // know alone.
  EXPECT_EQ(Preferences::GetInt("mine"), 20);
  EXPECT_GE(Preferences::GetInt("key0"), first);
  EXPECT_EQ(Preferences::GetInt("key0"), Preferences::GetInt("key19"));
}

/// A connection of another program's, which holds the file.
struct OtherProgram {
  explicit OtherProgram(const fs::path& file) { sqlite3_open(file.c_str(), &database); }
  ~OtherProgram() { sqlite3_close(database); }
  // A fatal assertion needs a function returning void and leaves only this one, so the test itself
  // goes on after a failed statement.
  void Run(const char* sql) const { ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK); }

  sqlite3* database = nullptr;
};

TEST_F(Store, AFileHeldByAnotherProgramAtTheStartIsNeitherLostNorTakenForAFreshGame) {
  Preferences::SetInt("coins", 500);
  // Nothing was flushed, so closing has to save the 500 that is expected back below.
  store.reset();
  // It holds the file whole, and has written more to the log than the file has yet.
  auto holder = std::make_unique<OtherProgram>(file);
  // In exclusive locking mode the connection keeps its lock after the statement, until it is
  // closed.
  holder->Run("PRAGMA locking_mode = EXCLUSIVE; REPLACE INTO preferences VALUES ('gems', 3)");

  said.clear();
  Reopen();
  EXPECT_TRUE(Preferences::All().empty());
  ASSERT_EQ(said.size(), 1);
  EXPECT_EQ(said[0].level, LogLevel::Error);
  EXPECT_NE(said[0].text.find("held by another program"), std::string::npos) << said[0].text;
  Preferences::SetInt("coins", 0);
  Preferences::Flush();
  holder.reset();
  // The holder is gone by now, yet the 0 must still stay out of the file: this store never read
  // the 500 it would replace.
  Preferences::Flush();
  Reopen();
  EXPECT_EQ(Preferences::All(), (Preferences::Values{{"coins", 500}, {"gems", 3}})) << "the held file was written";

  // One that lets go within a moment is waited for.
  store.reset();
  holder = std::make_unique<OtherProgram>(file);
  holder->Run("PRAGMA locking_mode = EXCLUSIVE; REPLACE INTO preferences VALUES ('gems', 4)");
  std::thread lettingGo([&] {
    // The opening below has to keep trying for at least this long. Only the thread touches
    // `holder` until it is joined.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    holder.reset();
  });
  Reopen();
  lettingGo.join();
  EXPECT_EQ(Preferences::All(), (Preferences::Values{{"coins", 500}, {"gems", 4}}));
}

TEST_F(Store, AFlushDuringPlayDoesNotWaitForAFileThatAnotherProgramHoldsAndWritesOnceItLetsGo) {
  Preferences::SetInt("coins", 1);
  Preferences::Flush();
  said.clear();
  {
    OtherProgram holder(file);
    // Takes the write lock without changing anything, so flushes fail while reading stays
    // possible.
    holder.Run("BEGIN IMMEDIATE");
    for (int coins = 2; coins <= 10; ++coins) {
      Preferences::SetInt("coins", coins);
      // A new key each round shows whether changes from earlier failed flushes stay pending: 2 +
      // 10 makes the 12 expected below.
      Preferences::SetInt(fmt::format("round{}", coins), coins);
      Preferences::Flush();
    }
    holder.Run("ROLLBACK");
    EXPECT_EQ(StoreFile(file).Load().at("coins"), Preferences::Value(1)) << "half a flush";
  }
  ASSERT_EQ(said.size(), 1) << "said once, not at every flush";
  EXPECT_EQ(said[0].level, LogLevel::Warning);
  Preferences::Flush();
  Reopen();
  EXPECT_EQ(Preferences::GetInt("coins"), 10);
  EXPECT_EQ(Preferences::GetInt("round2") + Preferences::GetInt("round10"), 12);
}

TEST_F(Store, SetsEachDamagedFileAsideAndStartsFresh) {
  int number = 0;
  // Offset 0 wrecks the header of the database; 4096 leaves the header whole and puts the damage
  // further in.
  for (const int offset : {0, 4096}) {
    Preferences::SetInt("coins", 5);
    store.reset();
    // Opening for both reading and writing keeps the rest of the file, which writing alone would
    // truncate.
    std::fstream(file, std::ios::in | std::ios::out).seekp(offset) << std::string(200, 'x');
    const std::string damaged = Contents(file);
    Reopen();
    EXPECT_EQ(errors, ++number);
    EXPECT_FALSE(Preferences::Has("coins"));
    EXPECT_EQ(Contents(fmt::format("{}.damaged-{}", file.string(), number)), damaged);
  }
}

TEST_F(Store, AFullDiskLogsOnceAndALaterFlushWritesWhatIsPending) {
  Preferences::SetInt("saved", 1);
  Reopen();
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{0, roomy.rlim_max};
  // Exceeding the size limit raises this signal, which by default ends the process; when it is
  // ignored, the write fails with an error instead. Only the soft limit is lowered, so that it can
  // be raised again.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Reopen();
  for (const char* key : {"first", "second"}) {
    Preferences::SetInt(key, 1);
    Preferences::Flush();
  }
  setrlimit(RLIMIT_FSIZE, &roomy);
  // Two flushes failed but one error was logged. The reopening below closes the store with the
  // limit lifted, and that saves both keys.
  EXPECT_EQ(errors, 1);
  Reopen();
  EXPECT_EQ(Preferences::All(), (Preferences::Values{{"saved", 1}, {"first", 1}, {"second", 1}}));
}

TEST_F(Store, AReadOnlyFolderIsReadAndAnUnreadableFileIsNeverOverwritten) {
  // Permissions do not bind the superuser.
  const uid_t self = geteuid();
  const auto reopenWith = [&](mode_t fileMode) {
    store.reset();
    fs::permissions(file, static_cast<fs::perms>(fileMode));
    fs::permissions(folder.path(), static_cast<fs::perms>(0555));
    // A superuser takes on an unprivileged user for the attempt; for anyone else this changes
    // nothing.
    ASSERT_EQ(seteuid(self == 0 ? 65534 : self), 0);
    Reopen();
    Preferences::SetInt("coins", Preferences::GetInt("coins") + 1);
    Preferences::Flush();
    ASSERT_EQ(seteuid(self), 0);
    // Permissions come back before the reopening, so that a value still pending can be saved as
    // the store closes.
    fs::permissions(folder.path(), fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::permissions(entry, fs::perms::owner_all);
    Reopen();
  };
  Preferences::SetInt("coins", 100);
  reopenWith(0444);
  EXPECT_EQ(Preferences::GetInt("coins"), 101);
  reopenWith(0);
  // The unreadable file gave no coins, so the store counted 0 + 1. That 1 must not replace the
  // 101.
  EXPECT_EQ(Preferences::GetInt("coins"), 101);
  EXPECT_EQ(errors, 2);
}

}  // namespace
}  // namespace tumble
