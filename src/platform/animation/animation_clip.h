#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace tumble {

/// How a bone departs from its rest pose, which is its transform.
struct BonePose {
  Vec3 offset{};    ///< Metres, along its parent's axes.
  Quat rotation{};  ///< About its own axes.
  Vec3 scale{1};
};

BonePose Lerp(const BonePose& from, const BonePose& to, float weight);

/// A bone's pose at a phase of its clip, 0..1. It is called only for drawing, so it must change nothing.
using BoneMotion = std::function<BonePose(float phase)>;

struct PoseKey {
  float phase;
  BonePose pose;
};

/// Eases from key to key, and holds the first and the last. In rising order of phase.
BoneMotion Keyed(std::vector<PoseKey> keys);

/// One movement of a figure. Bones without a track show the layers below, or else rest.
struct AnimationClip {
  struct Track {
    std::string bone;  ///< The name of an object at any depth below the animator; empty for the animator's own.
    BoneMotion motion;
  };
  /// Raises `Animator::OnCue(name)` each time that play passes it.
  struct Cue {
    float phase;
    std::string name;
  };

  float length = 1;   ///< Seconds.
  bool loops = true;  ///< Otherwise it holds its last pose.
  std::vector<Track> tracks{};
  std::vector<Cue> cues{};
};

}  // namespace tumble
