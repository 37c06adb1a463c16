#pragma once

#include <cstdint>

#include "platform/core/current.h"

namespace tumble {

/// Where time comes from: the device's clocks in play, virtual ones in tests.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Never runs backwards; its origin is arbitrary.
  virtual double MonotonicSeconds() const = 0;
  virtual int64_t UnixMicroseconds() const = 0;
  /// Local time less UTC.
  virtual int UtcOffsetSeconds() const = 0;
};

/// The game, unscaled and real clocks, in seconds. The wall clock is in wall_clock.h.
class Time : public Current<Time> {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  /// After a longer frame the game slows down instead of leaping.
  static constexpr float kLongestFrame = 0.1f;

  explicit Time(const Clock& clock);

  /// Game time: scaled, and running on across scenes. Within a physics step, that step's time.
  static float Now() { return static_cast<float>(Precise()); }
  static double Precise() { return Get().inStep_ ? Get().stepped_ : Get().game_; }
  /// Scaled frame time. Within a physics step, `kPhysicsStep`.
  static float Delta() { return Get().inStep_ ? kPhysicsStep : Get().delta_; }
  static float Unscaled() { return static_cast<float>(Get().unscaled_); }
  static float UnscaledDelta() { return Get().unscaledDelta_; }
  /// Since start-up, loading and time in the background included.
  static float Real() { return static_cast<float>(PreciseReal()); }
  static double PreciseReal() { return Get().clock_.MonotonicSeconds() - Get().origin_; }
  static int64_t Frame() { return Get().frame_; }

  static float Scale() { return Get().scale_; }
  static void SetScale(float scale);

  // For the frame loop.
  const Clock& clock() const { return clock_; }
  void BeginFrame();
  /// Keeps the real time spent so far in this frame out of the next frame's time.
  void SkipElapsed() { lastFrameAt_ = clock_.MonotonicSeconds(); }
  /// Enters the next physics step that is due; false once they have caught up with the frame.
  bool NextPhysicsStep();
  /// How far the frame lies past the last physics step, 0..1.
  float StepFraction() const;

 private:
  const Clock& clock_;
  double origin_;
  double lastFrameAt_;
  double game_ = 0;
  double stepped_ = 0;
  double unscaled_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float scale_ = 1;
  int64_t frame_ = 0;
  bool inStep_ = false;
};

}  // namespace tumble
