/*
 * Holds a sound's samples beside their rate, from which its length follows: 22,050 samples at
 * 44,100 a second last 0.5 seconds.
 */
#pragma once

#include <vector>

#include "platform/core/assets.h"

namespace tumble {

/// A mono sound, with samples in -1..1.
class AudioClip : public Asset {
 public:
  AudioClip(std::vector<float> samples, int samplesPerSecond)
      : samples_(std::move(samples)), samplesPerSecond_(samplesPerSecond) {}

  const std::vector<float>& samples() const { return samples_; }
  int samplesPerSecond() const { return samplesPerSecond_; }
  /// Seconds, at pitch 1.
  float Length() const { return static_cast<float>(samples_.size()) / static_cast<float>(samplesPerSecond_); }

 private:
  std::vector<float> samples_;
  // Must be above zero, since `Length` divides by it.
  int samplesPerSecond_;
};

}  // namespace tumble
