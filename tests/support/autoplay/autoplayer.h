#pragma once

#include <memory>

#include "support/driver.h"

namespace tumble::support {

/// Plays one scene as a good player would. It may read the scene, but it acts through input alone,
/// so its finishing proves that a person can finish.
class Autoplayer {
 public:
  virtual ~Autoplayer() = default;

  /// Looks, acts, and lets at least one frame pass.
  virtual void Play(Driver& game) = 0;
  /// The goal is reached and paid.
  virtual bool IsFinished() const = 0;
  virtual int Deaths() const { return 0; }
  /// Lets go of whatever it holds.
  virtual void Stop(Driver&) {}

 protected:
  /// Taps the button of that name if it can be pressed, and takes a moment to see what happens.
  static bool TapIfThere(Driver& game, std::string_view name);
};

std::unique_ptr<Autoplayer> MakeMenuPlayer();
std::unique_ptr<Autoplayer> MakeCoursePlayer();
std::unique_ptr<Autoplayer> MakeTowerPlayer();
std::unique_ptr<Autoplayer> MakeLobbyPlayer();
std::unique_ptr<Autoplayer> MakeWorkshopPlayer();
std::unique_ptr<Autoplayer> MakeCollectorPlayer();
std::unique_ptr<Autoplayer> MakeArenaPlayer();

/// Throws for a scene that has none.
std::unique_ptr<Autoplayer> AutoplayerFor(const Scene& scene);

struct AutoplayResult {
  bool finished = false;
  float seconds = 0;
  int deaths = 0;
};

/// Plays the active scene until its goal is reached or the time is up.
AutoplayResult Autoplay(Driver& game, float seconds);

}  // namespace tumble::support
