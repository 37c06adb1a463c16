#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/audio_output.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"

namespace tumble {

class Renderer;
namespace sdk {
class Outside;
}

/// All that a game takes from the outside world.
struct GameSetup {
  const Clock& clock;
  SceneTable scenes;
  std::filesystem::path storeFolder;
  std::function<std::unique_ptr<sdk::Outside>()> makeOutsideServices;
  uint64_t seed = 1;
  IVec2 screenSize{1280, 720};
  bool mobile = false;
  AudioOutput audioOutput = AudioOutput::None;
  LogSink logSink;  ///< Empty for standard error.
};

/// One run of the game: it owns the engine's systems and steps them in order. One exists at a time.
/// It loads scene 0 in its first frame. Destroying it is the normal way to quit, with a flush.
class Game {
 public:
  explicit Game(GameSetup setup);
  ~Game();

  /// Advances by the time that the clock has moved. Draws nothing.
  void Frame();
  /// Draws the game as it stands. From the first call until the game ends, one OpenGL ES context must be current.
  void Draw();
  /// Made when first asked for; it needs that context too.
  Renderer& renderer();

  /// Components hear of changes only. Pausing flushes the store; run no frames until it ends.
  void SetFocused(bool focused);
  void SetPaused(bool paused);

 private:
  void Advance();
  void AnnounceWhereabouts();
  void StepPhysics();
  void ChangeScene(int buildIndex);
  void FreeDestroyed();

  struct Systems;
  std::unique_ptr<Systems> systems_;
  bool windowFocused_ = true;
  bool inBackground_ = false;
};

}  // namespace tumble
