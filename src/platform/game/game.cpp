#include "platform/game/game.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/animation/animators.h"
#include "platform/audio/audio.h"
#include "platform/core/assets.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/effects/effects.h"
#include "platform/game/application.h"
#include "platform/graphics/drawing/renderer.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/sdk/outside.h"
#include "platform/storage/preferences.h"
#include "platform/ui/interface.h"

namespace tumble {
namespace {

/// Left to itself, the allocator raises its threshold for blocks of their own to the size of the largest such block
/// handed back, and then keeps the driver's large buffers, made anew each frame, in a heap that never shrinks: over a
/// tenth of what the game held. Given back past a lower mark, the top of the heap was taken again many times a frame.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

}  // namespace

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
  Audio audio{setup.audioOutput};
  Physics physics;
  Animators animators;
  Navigation navigation;
  Effects effects;
  World world{setup.scenes};
  Scheduler scheduler;
  Tweens tweens;
  std::unique_ptr<sdk::Outside> outside = setup.makeOutsideServices();
  std::optional<Renderer> renderer;
};

Game::Game(GameSetup setup) {
  if (World::Exists()) throw std::logic_error("a game is already running");
  GiveBackFreedMemory();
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

  if (s.application.covered_) s.time.SkipElapsed();
  s.time.BeginFrame();
  s.input.BeginFrame();
  s.outside->Poll();
  s.ui.TakeInput();
  AnnounceWhereabouts();
  if (!s.application.covered_) Advance();
  s.ui.Arrange();
  s.audio.Advance();
  FreeDestroyed();
}

void Game::Advance() {
  Systems& s = *systems_;
  s.world.RunPosted();
  StepPhysics();

  s.world.RunFrameCallbacks();
  s.scheduler.FireDueCalls();
  s.scheduler.ResumeDue();
  s.tweens.Advance();
  s.physics.CarryRiders();
  s.navigation.Advance();
  s.animators.Advance();

  s.world.RunLateCallbacks();
  s.effects.Advance();

  s.world.DestroyDoomed();
  s.scheduler.ResumeAtEndOfFrame();
  if (const auto buildIndex = s.world.TakeDueLoad()) ChangeScene(*buildIndex);
}

void Game::Draw() {
  Overlays overlays = systems_->ui.CollectOverlays();
  systems_->effects.AddTo(overlays);
  renderer().Draw(overlays);
}

Renderer& Game::renderer() { return systems_->renderer ? *systems_->renderer : systems_->renderer.emplace(); }

void Game::SetFocused(bool focused) {
  windowFocused_ = focused;
  AnnounceWhereabouts();
}

void Game::SetPaused(bool paused) {
  inBackground_ = paused;
  AnnounceWhereabouts();
  systems_->time.SkipElapsed();
}

void Game::AnnounceWhereabouts() {
  Systems& s = *systems_;
  Application& app = s.application;
  const bool focused = windowFocused_ && !app.covered_;
  const bool paused = inBackground_ || app.covered_;
  // As on a phone, the focus goes first and comes back last.
  if (!focused && std::exchange(app.focused_, false)) {
    s.input.ReleaseAll();
    s.world.AnnounceFocus(false);
  }
  if (std::exchange(app.paused_, paused) != paused) {
    s.world.AnnouncePause(paused);
    if (paused) Preferences::Flush();
  }
  if (focused && !std::exchange(app.focused_, true)) s.world.AnnounceFocus(true);
}

void Game::StepPhysics() {
  Systems& s = *systems_;
  s.physics.BeginSteps();
  while (s.time.NextPhysicsStep()) {
    s.physics.BeginStep();
    s.world.RunPhysicsStepCallbacks();
    s.physics.Step();
    s.scheduler.ResumeAfterPhysicsStep();
  }
  s.physics.EndSteps();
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
