#include "platform/game/game.h"

#include "platform/core/assets.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/game/application.h"
#include "platform/graphics/drawing/renderer.h"
#include "platform/input/input.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/interface.h"

namespace tumble {

/// Each may use those above it.
struct Game::Systems {
  explicit Systems(GameSetup gameSetup) : setup(std::move(gameSetup)) {}

  GameSetup setup;
  Log log{setup.logSink};
  Time time{setup.clock};
  Random random{setup.seed};
  Screen screen{setup.screenSize, setup.mobile};
  Application application;
  Preferences preferences{setup.storeFolder};
  Input input;
  Assets assets;
  Interface ui;
  World world{setup.scenes};
  Scheduler scheduler;
  Tweens tweens;
  std::optional<Renderer> renderer;
};

Game::Game(GameSetup setup) {
  if (World::Exists()) throw std::logic_error("a game is already running");
  systems_ = std::make_unique<Systems>(std::move(setup));
}

Game::~Game() {
  systems_->world.Quit();
  FreeDestroyed();
  ResetPerGameState();
}

void Game::Frame() {
  Systems& s = *systems_;
  if (s.world.scene().buildIndex() < 0) ChangeScene(0);

  s.time.BeginFrame();
  s.input.BeginFrame();
  s.ui.TakeInput();

  s.world.RunPosted();
  StepPhysics();

  s.world.RunFrameCallbacks();
  s.scheduler.FireDueCalls();
  s.scheduler.ResumeDue();
  s.tweens.Advance();

  s.world.RunLateCallbacks();

  s.world.DestroyDoomed();
  s.scheduler.ResumeAtEndOfFrame();
  if (const auto buildIndex = s.world.TakeDueLoad()) ChangeScene(*buildIndex);
  s.ui.Arrange();
  FreeDestroyed();
}

void Game::Draw() { renderer().Draw(systems_->ui.CollectOverlays()); }

Renderer& Game::renderer() { return systems_->renderer ? *systems_->renderer : systems_->renderer.emplace(); }

void Game::SetFocused(bool focused) {
  if (std::exchange(systems_->application.focused_, focused) == focused) return;
  if (!focused) systems_->input.ReleaseAll();
  systems_->world.AnnounceFocus(focused);
}

void Game::SetPaused(bool paused) {
  if (std::exchange(systems_->application.paused_, paused) == paused) return;
  systems_->world.AnnouncePause(paused);
  if (paused) Preferences::Flush();
  systems_->time.SkipElapsed();
}

void Game::StepPhysics() {
  Systems& s = *systems_;
  while (s.time.NextPhysicsStep()) {
    s.world.RunPhysicsStepCallbacks();
    s.scheduler.ResumeAfterPhysicsStep();
  }
}

void Game::ChangeScene(int buildIndex) {
  Systems& s = *systems_;
  s.world.UnloadScene();
  FreeDestroyed();
  s.assets.ReleaseSceneAssets();
  s.world.BuildScene(buildIndex);
  s.time.SkipElapsed();
}

void Game::FreeDestroyed() {
  systems_->scheduler.Sweep();
  systems_->world.FreeDestroyed();
  systems_->assets.FreeDestroyed();
}

}  // namespace tumble
