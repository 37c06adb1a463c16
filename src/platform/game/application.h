#pragma once

#include "platform/core/current.h"

namespace tumble {

/// The running program, as the game's rules see it.
class Application : public Current<Application> {
 public:
  /// True without a window too.
  static bool HasFocus() { return Get().focused_; }
  static bool IsPaused() { return Get().paused_; }

  /// Something of the device's, such as an ad, is in front of the game. The game loses focus and pauses, and no time
  /// passes in it; only the interface goes on, for whatever covers it.
  static void SetCovered(bool covered) { Get().covered_ = covered; }
  static bool IsCovered() { return Get().covered_; }

  /// Frames a second at most; 0 or less for the display's own rate.
  static void SetFrameCap(int framesPerSecond) { Get().frameCap_ = framesPerSecond; }
  static int FrameCap() { return Get().frameCap_; }
  static void SetKeepsScreenAwake(bool awake) { Get().keepsScreenAwake_ = awake; }
  static bool KeepsScreenAwake() { return Get().keepsScreenAwake_; }

 private:
  friend class Game;

  bool focused_ = true;
  bool paused_ = false;
  bool covered_ = false;
  int frameCap_ = 60;
  bool keepsScreenAwake_ = false;
};

}  // namespace tumble
