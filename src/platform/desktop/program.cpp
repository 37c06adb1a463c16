#include "platform/desktop/program.h"

#include <chrono>
#include <csignal>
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

void RunUntilClosed(const Program& program) {
  const DeviceClock clock;
  Window window(program.title, {1280, 720});
  const std::filesystem::path folder = UserDataFolder(program.dataFolder);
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
