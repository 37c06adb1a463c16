/*
 * Owns one game at a time and steps it by hand: each frame advances the virtual clock by a fixed
 * amount and then runs the game once. Waiting, tapping, pressing keys and loading scenes all come
 * down to running such frames. Clock, script, log history and store folder belong to the driver,
 * so they carry over when a restart replaces the game.
 */
#include "support/driver.h"

#include "platform/core/screen.h"
#include "platform/game/application.h"
#include "platform/graphics/baking/png.h"
#include "platform/physics/character_motor.h"
#include "platform/sdk/local/stand_ins.h"
#include "platform/sdk/outside.h"

namespace tumble::support {

Driver::Driver(DriverOptions options) : options_(std::move(options)), clock_(options_.now) {
  // The temporary path is written back into the options, so that a restart opens the same store.
  if (options_.data.empty()) options_.data = scratch_.emplace().path();
  script_.recording = true;
  script_.Read(options_.data);
  Start();
}

void Driver::Start() {
  game_.emplace(GameSetup{
      .clock = clock_,
      .scenes = options_.scenes,
      .storeFolder = options_.data,
      .makeOutsideServices = [this] { return sdk::MakeStandIns(script_, options_.data); },
      .seed = options_.seed,
      .screenSize = options_.size,
      .mobile = options_.mobile,
      .audioOutput = options_.audioOutput,
      .logSink = [this](const LogLine& line) { Record(line); },
  });
}

void Driver::Record(const LogLine& line) {
  history_.push_back(line);
  faults_ += line.isFault;
}

void Driver::Boot() {
  if (Time::Frame() == 0) Frames();
}

void Driver::Quit() { game_.reset(); }

void Driver::Restart() {
  Quit();
  Start();
  Boot();
}

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    clock_.Advance(1.0 / options_.framesPerSecond);
    ++framesRun_;
    const auto frame = [this] { game_.value().Frame(); };
    aroundFrame_ ? aroundFrame_(frame) : frame();
  }
}

// The wrapper is dropped even when `play` throws, because it may refer to locals of the caller, as
// the one in `Measure` does. Calls do not nest: the end of an inner one clears the wrapper for
// both.
void Driver::AroundEachFrame(FrameWrapper wrapper, const std::function<void()>& play) {
  aroundFrame_ = std::move(wrapper);
  try {
    play();
  } catch (...) {
    aroundFrame_ = nullptr;
    throw;
  }
  aroundFrame_ = nullptr;
}

int Driver::FramesIn(float seconds) const { return RoundToInt(seconds * static_cast<float>(options_.framesPerSecond)); }

void Driver::Wait(float seconds) { Frames(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before each frame and once more after the last. Half a second at 60
  // frames a second is 30 frames and up to 31 tests; zero seconds is one test and no frame.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Frames();
  }
  return true;
}

void Driver::LoadScene(int buildIndex) {
  Boot();
  if (Application::IsCovered()) throw std::runtime_error("an ad covers the game");
  Scene::Load(buildIndex);
  Frames(2);
}

void Driver::Background(float seconds) {
  game_->SetFocused(false);
  game_->SetPaused(true);
  // Time passes without a frame while the game is paused, so the whole gap lies before the single
  // frame that follows.
  clock_.Advance(seconds);
  game_->SetPaused(false);
  game_->SetFocused(true);
  Frames();
}

void Driver::Tap(Vec2 screenPoint) {
  // The lowest id that no other finger holds.
  int id = 0;
  while (std::ranges::any_of(Input::AllTouches(), [&](const Touch& t) { return t.id == id && !t.IsOver(); })) ++id;
  // Each phase gets a frame of its own, so the game sees the finger down before it lifts.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Input::Post(TouchEvent{id, phase, screenPoint});
    Frames();
  }
}

void Driver::Press(Key key) {
  for (const bool down : {true, false}) {
    Input::Post(KeyEvent{key, down});
    Frames();
  }
}

Renderer& Driver::renderer() {
  // Made at the first use, so a run that never draws creates no context. It is resized each time,
  // as the screen may have changed since.
  if (!context_) context_.emplace(Screen::Size());
  context_->Resize(Screen::Size());
  return game_.value().renderer();
}

DrawStats Driver::Draw() {
  Boot();
  Renderer& ready = renderer();
  game_->Draw();
  ready.WaitUntilDrawn();
  return ready.stats();
}

Bitmap Driver::Capture() {
  Draw();
  return renderer().Capture();
}

void Driver::Shot(const std::filesystem::path& file) { SavePng(Capture(), file); }

void Driver::Stick(Vec2 tilt) {
  // A diagonal of (1, 1) becomes about (0.71, 0.71), while a tilt shorter than 1 keeps its length.
  const Vec3 held = ClampLength(Vec3(tilt, 0), 1);
  OnScreenInput::SetAxis("Horizontal", held.x);
  OnScreenInput::SetAxis("Vertical", held.y);
}

void Driver::DeliverPush(const sdk::PushMessage& message) {
  Boot();
  sdk::Outside::Get().push().onMessage.Raise(message);
}

Ref<Object> Driver::Player() { return Scene::Active().FindTagged("Player"); }

void Driver::PlacePlayer(Vec3 position) {
  const Ref<Object> player = Player();
  if (!player) throw std::runtime_error("this scene has no player");
  // A player with a motor is moved through it, and only one without is moved by its transform.
  const auto motor = player->Get<CharacterMotor>();
  motor ? motor->SetPosition(position) : player->transform().SetPosition(position);
}

std::vector<AnalyticsEvent> Driver::Events() const {
  std::vector<AnalyticsEvent> events;
  for (const auto& call : script_.Calls("analytics.report")) events.push_back({call.arguments[0], call.arguments[1]});
  return events;
}

bool Driver::Logged(std::string_view piece) const {
  return std::ranges::any_of(history_, [&](const LogLine& line) { return line.text.find(piece) != piece.npos; });
}

}  // namespace tumble::support
