#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/game/game.h"
#include "platform/graphics/drawing/offscreen_context.h"
#include "platform/graphics/drawing/renderer.h"
#include "platform/input/input.h"
#include "platform/sdk/cloud.h"
#include "platform/sdk/local/script.h"
#include "support/temporary_folder.h"
#include "support/virtual_clock.h"

namespace tumble::support {

struct DriverOptions {
  SceneTable scenes;
  std::filesystem::path data;  ///< The store's folder. Empty for a new temporary one.
  uint64_t seed = 1;
  IVec2 size{1280, 720};
  int64_t now = VirtualClock::kNewYearNoon2027;  ///< Unix seconds.
  bool mobile = false;
  int framesPerSecond = 60;
  AudioOutput audioOutput = AudioOutput::None;
};

struct PressableButton {
  std::string name;
  std::string text;  ///< Of all its labels, with blanks between.
  Vec2 point;        ///< A screen point at which a press reaches it.
  Ref<Object> object;
};

struct AnalyticsEvent {
  std::string name;
  std::string body;

  bool operator==(const AnalyticsEvent&) const = default;
};

/// Runs the real game on a virtual clock, without a display. What cannot be done throws.
/// The store is usable at once; scene 0 loads with the first frame.
class Driver {
 public:
  explicit Driver(DriverOptions options);

  /// Runs to the first frame of scene 0, unless that has happened.
  void Boot();
  /// Quits as closing the window does.
  void Quit();
  /// Quits, and starts a new game on the same store and clock.
  void Restart();

  void Frames(int count = 1);
  void Wait(float seconds);
  /// Whether `condition` came true within that time.
  bool WaitUntil(const std::function<bool()>& condition, float seconds);
  /// Loads a build index and runs to its first frame.
  void LoadScene(int buildIndex);
  /// Loses focus and pauses for that much real and wall time, then resumes.
  void Background(float seconds);
  int FramesIn(float seconds) const;
  int64_t framesRun() const { return framesRun_; }
  /// While `play` runs, each frame is handed to `wrapper` to be run: to time it, or to draw after it.
  using FrameWrapper = std::function<void(const std::function<void()>& runFrame)>;
  void AroundEachFrame(FrameWrapper wrapper, const std::function<void()>& play);

  /// Presses and releases at a screen point.
  void Tap(Vec2 screenPoint);
  /// Taps the button with this text or object name. Throws when it is hidden, locked or covered.
  void Tap(std::string_view label);
  void Press(Key key);
  /// Holds the on-screen stick there: x right, y forward.
  void Stick(Vec2 tilt);

  /// Hands the game a message as the push client raises one when it arrives. Nothing hears it until the game has set
  /// up its messaging, a few frames after start unless the script holds its services back.
  void DeliverPush(const sdk::PushMessage& message);

  /// Empty in a scene without one.
  Ref<Object> Player();
  void PlacePlayer(Vec3 position);

  /// Every text in view, covered or not.
  std::vector<std::string> Texts();
  /// The buttons that a finger can press now.
  std::vector<PressableButton> Buttons();

  /// Draws the game as it stands, and waits for the drawing to finish.
  DrawStats Draw();
  /// Draws, and gives the pixels or writes them to a PNG file.
  Bitmap Capture();
  void Shot(const std::filesystem::path& file);
  /// For drawing overlays of one's own.
  Renderer& renderer();

  VirtualClock& clock() { return clock_; }
  /// How the outside services behave, and what they were asked. It outlasts a restart.
  sdk::Script& script() { return script_; }
  std::vector<AnalyticsEvent> Events() const;
  int faults() const { return faults_; }
  /// Every log line so far.
  const std::vector<LogLine>& history() const { return history_; }
  bool Logged(std::string_view piece) const;

 private:
  void Start();
  void Record(const LogLine& line);

  DriverOptions options_;
  std::optional<TemporaryFolder> scratch_;  ///< The store's folder, when none is given.
  VirtualClock clock_;
  std::vector<LogLine> history_;
  int faults_ = 0;
  sdk::Script script_;
  int64_t framesRun_ = 0;
  FrameWrapper aroundFrame_;
  std::optional<OffscreenContext> context_;  ///< Outlives the game, whose renderer needs it.
  std::optional<Game> game_;
};

}  // namespace tumble::support
