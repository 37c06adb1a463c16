/*
 * Advances the game clock once a frame and lets fixed physics steps catch up with it. After
 * `BeginFrame`, call `NextPhysicsStep` until it returns false; that last call also switches `Now`
 * and `Delta` back to frame time.
 */
#include "platform/core/time.h"

#include "platform/core/math.h"

namespace tumble {
namespace {

constexpr float kFastestScale = 100;
/// Keeps rounding from putting off a step that is due exactly at the frame's time.
constexpr double kSlack = 1e-6;
// A double, since summing the float step would drift from `game_`.
constexpr double kExactStep = 0.02;

}  // namespace

Time::Time(const Clock& clock) : clock_(clock), origin_(clock.MonotonicSeconds()), lastFrameAt_(origin_) {}

void Time::SetScale(float scale) { Get().scale_ = scale > 0 ? std::min(scale, kFastestScale) : 0; }

void Time::BeginFrame() {
  const double now = clock_.MonotonicSeconds();
  const double elapsed = Clamp<double>(now - lastFrameAt_, 0, kLongestFrame);
  lastFrameAt_ = now;
  unscaled_ += elapsed;
  game_ += elapsed * scale_;
  unscaledDelta_ = static_cast<float>(elapsed);
  delta_ = static_cast<float>(elapsed * scale_);
  ++frame_;
}

bool Time::NextPhysicsStep() {
  // With `game_` at 0.05, steps run at 0.02 and 0.04, leaving `StepFraction` at 0.5.
  inStep_ = stepped_ + kExactStep <= game_ + kSlack;
  if (inStep_) stepped_ += kExactStep;
  return inStep_;
}

float Time::StepFraction() const { return Clamp01(static_cast<float>((game_ - stepped_) / kExactStep)); }

}  // namespace tumble
