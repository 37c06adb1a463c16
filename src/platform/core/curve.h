#pragma once

#include <initializer_list>
#include <vector>

namespace tumble {

/// A smooth line through keys that never overshoots them. It holds its first and last values; without keys it is 0.
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  Curve() = default;
  /// In rising order of time.
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  float SlopeAt(size_t index) const;

  std::vector<Key> keys_;
};

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack };

/// Maps 0..1 onto 0..1; the `Back` shapes overshoot.
float Eased(Ease ease, float progress);

}  // namespace tumble
