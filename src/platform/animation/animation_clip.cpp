/*
 * Blends two poses by weight, and turns sorted pose keys into a function that a track can call
 * with a phase.
 */
#include "platform/animation/animation_clip.h"

#include <stdexcept>

namespace tumble {

BonePose Lerp(const BonePose& from, const BonePose& to, float weight) {
  if (weight <= 0) return from;
  if (weight >= 1) return to;
  return {Lerp(from.offset, to.offset, weight), Slerp(from.rotation, to.rotation, weight),
          Lerp(from.scale, to.scale, weight)};
}

BoneMotion Keyed(std::vector<PoseKey> keys) {
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &PoseKey::phase)) {
    throw std::invalid_argument("a keyed motion needs keys, in rising order of phase");
  }
  return [keys = std::move(keys)](float phase) {
    // This is the first key strictly after the phase, so the two keys blended below never share a
    // phase and the span between them is above zero. Of keys with equal phases, the last one
    // counts from there on.
    const auto next = std::ranges::upper_bound(keys, phase, {}, &PoseKey::phase);
    if (next == keys.begin()) return next->pose;
    const PoseKey& last = *std::prev(next);
    if (next == keys.end()) return last.pose;
    return Lerp(last.pose, next->pose, SmoothStep(InverseLerp(last.phase, next->phase, phase)));
  };
}

}  // namespace tumble
