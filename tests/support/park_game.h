#pragma once

#include <gmock/gmock.h>

#include "content/scenes/scene_table.h"
#include "platform/audio/audio.h"
#include "platform/core/wall_clock.h"
#include "platform/game/application.h"
#include "platform/storage/preferences.h"
#include "support/test_game.h"

namespace tumble::support {

/// The whole game, for a player who has answered the age question and has been here today. It boots with the first
/// frame, so the store and the script can be set up first.
class ParkGame : public TestGame {
 public:
  explicit ParkGame(DriverOptions options = {}) : TestGame(WithScenes(std::move(options))) {
    Preferences::SetString("age_group", "age_18");
    Preferences::SetString("LastLogin", WallClock::Local().ToText());
  }

  /// The game's scenes with one replaced.
  static DriverOptions With(int buildIndex, SceneEntry scene) {
    DriverOptions options = WithScenes({});
    options.scenes.at(buildIndex) = std::move(scene);
    return options;
  }

  template <class T>
  static T& The() {
    return *Scene::Active().Find<T>(Search::IncludeInactive);
  }

  bool Shows(std::string_view text) { return std::ranges::count(Texts(), text) > 0; }
  bool CanTap(std::string_view name) { return std::ranges::count(Buttons(), name, &PressableButton::name) > 0; }
  /// Waits for the button, as a player would.
  void TapWhenThere(std::string_view name) {
    WaitUntil([&] { return CanTap(name); }, 5);
    Tap(name);
    Wait(0.3f);
  }
  /// Neither frozen, muted nor covered.
  static bool IsRunning() { return Time::Scale() == 1 && Audio::Volume() == 1 && !Application::IsPaused(); }

 private:
  static DriverOptions WithScenes(DriverOptions options) {
    if (options.scenes.empty()) options.scenes = scenes::ParkScenes();
    return options;
  }
};

}  // namespace tumble::support
