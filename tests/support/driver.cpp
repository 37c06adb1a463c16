#include "support/driver.h"

#include "platform/core/screen.h"
#include "platform/graphics/baking/png.h"

namespace tumble::support {

Driver::Driver(DriverOptions options) : options_(std::move(options)), clock_(options_.now) {
  if (options_.data.empty()) options_.data = scratch_.path();
  Start();
}

void Driver::Start() {
  game_.emplace(GameSetup{
      .clock = clock_,
      .scenes = options_.scenes,
      .storeFolder = options_.data,
      .seed = options_.seed,
      .screenSize = options_.size,
      .mobile = options_.mobile,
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
    game_.value().Frame();
  }
}

int Driver::FramesIn(float seconds) const { return RoundToInt(seconds * static_cast<float>(options_.framesPerSecond)); }

void Driver::Wait(float seconds) { Frames(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Frames();
  }
  return true;
}

void Driver::LoadScene(int buildIndex) {
  Boot();
  Scene::Load(buildIndex);
  Frames(2);
}

void Driver::Background(float seconds) {
  game_->SetFocused(false);
  game_->SetPaused(true);
  clock_.Advance(seconds);
  game_->SetPaused(false);
  game_->SetFocused(true);
  Frames();
}

void Driver::Tap(Vec2 screenPoint) {
  // The lowest id that no other finger holds.
  int id = 0;
  while (std::ranges::any_of(Input::Touches(), [&](const Touch& t) { return t.id == id && !t.IsOver(); })) ++id;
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

bool Driver::Logged(std::string_view piece) const {
  return std::ranges::any_of(history_, [&](const LogLine& line) { return line.text.find(piece) != piece.npos; });
}

}  // namespace tumble::support
