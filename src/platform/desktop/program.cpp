#include "platform/desktop/program.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <thread>

#include "platform/desktop/window.h"
#include "platform/game/application.h"
#include "platform/game/game.h"
#include "platform/sdk/local/stand_ins.h"
#include "platform/storage/preferences.h"

namespace tumble {
namespace {

using namespace std::chrono;

class DeviceClock : public Clock {
 public:
  double MonotonicSeconds() const override { return duration<double>(steady_clock::now().time_since_epoch()).count(); }
  int64_t UnixMicroseconds() const override {
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  }
  int UtcOffsetSeconds() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
  }
};

/// Holds the frame rate down to the game's cap, without catching up after a slow frame.
class FramePacer {
 public:
  void WaitForNextFrame() {
    if (Application::FrameCap() <= 0) return;
    due_ = std::max(due_ + nanoseconds(seconds(1)) / Application::FrameCap(), steady_clock::now());
    std::this_thread::sleep_until(due_);
  }

 private:
  steady_clock::time_point due_;
};

/// The console shows what a player may have to act on; the file beside the progress keeps every line of the last run.
class ConsoleAndFile {
 public:
  explicit ConsoleAndFile(const std::filesystem::path& folder) {
    std::error_code reportedByTheStore;
    std::filesystem::create_directories(folder, reportedByTheStore);
    file_.open(folder / "log.txt", std::ios::trunc);
  }

  void operator()(const LogLine& line) {
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    const char* prefix = kPrefixes[static_cast<int>(line.level)];
    if (line.level != LogLevel::Info) std::fprintf(stderr, "%s%s\n", prefix, line.text.c_str());
    if (file_) file_ << prefix << line.text << std::endl;
  }

 private:
  std::ofstream file_;
};

void RunUntilClosed(const Program& program) {
  const DeviceClock clock;
  Window window(program.title, {1280, 720});
  const std::filesystem::path folder = UserDataFolder(program.dataFolder);
  auto log = std::make_shared<ConsoleAndFile>(folder);
  sdk::Script script;
  script.Read(folder);
  Game game({
      .clock = clock,
      .scenes = program.scenes,
      .storeFolder = folder,
      .makeOutsideServices = [&] { return sdk::MakeStandIns(script, folder); },
      .seed = std::random_device()(),
      .screenSize = window.Size(),
      .audioOutput = AudioOutput::Device,
      .logSink = [log](const LogLine& line) { (*log)(line); },
  });
  FramePacer pacer;
  for (window.Pump(game); !window.IsClosed(); window.Pump(game)) {
    if (window.IsHidden()) continue;
    game.Frame();
    game.Draw();
    window.Present();
    pacer.WaitForNextFrame();
  }
}

}  // namespace

int Play(const Program& program) {
  // A limit on file size is then a failed flush, like a full disk, and not the end of the game.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    RunUntilClosed(program);
    return EXIT_SUCCESS;
  } catch (const StartupError& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace tumble
