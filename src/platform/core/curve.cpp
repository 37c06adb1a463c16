/*
 * Evaluates a cubic through keys, with slopes derived from their neighbours, and a set of fixed
 * easing shapes.
 */
#include "platform/core/curve.h"

#include "platform/core/math.h"

namespace tumble {

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  // Negated so that not-a-number ends here too. Past this line two keys enclose `time`, and `span`
  // is above zero.
  if (!(time < keys_.back().time)) return keys_.back().value;

  const size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
  const Key& from = keys_[next - 1];
  const Key& to = keys_[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  // Together with `SmoothStep` this makes a cubic Hermite. Keys (0, 0) and (1, 1) have slopes of
  // 1, and at 0.25 the sum is 0.15625 + 0.09375, on the straight line.
  const float bend = (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t) * t * (1 - t) * span;
  return Lerp(from.value, to.value, SmoothStep(t)) + bend;
}

float Curve::SlopeAt(size_t index) const {
  const auto slopeAfter = [this](size_t i) {
    const float span = keys_[i + 1].time - keys_[i].time;
    return span > 0 ? (keys_[i + 1].value - keys_[i].value) / span : 0;
  };
  if (index == 0) return slopeAfter(0);
  if (index + 1 == keys_.size()) return slopeAfter(index - 1);
  // The harmonic mean is what keeps the line from overshooting.
  const float before = slopeAfter(index - 1);
  const float after = slopeAfter(index);
  // Slopes 1 and 3 give 1.5. At a peak, a valley or beside a flat stretch the product is not
  // positive, and the line levels out.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Eased(Ease ease, float progress) {
  constexpr float kOvershoot = 1.70158f;
  const float t = Clamp01(progress);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * kPi);
    case Ease::InBack: return t * t * (t + kOvershoot * (t - 1));
    // `InBack` turned about the middle: at 0.5 that gives about -0.088, and this 1.088.
    case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
  }
  return t;
}

}  // namespace tumble
