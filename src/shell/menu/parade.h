#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tumble::shell {

/// Decoration: one model at a time, picked at random, walks a path through the scene.
class MeshCycle : public Component {
 public:
  std::vector<Ref<Object>> meshes;  ///< There is no parade while it is empty, even with a `skinsParent`.
  Ref<Object> skinsParent;          ///< Optional. Its children replace `meshes` at start.
  Ref<Object> StartPos;
  Ref<Object> EndPos;
  std::vector<Ref<Object>> waypoints;

  float moveDurationPerSegment = 3;  ///< Seconds.
  float waveAmplitudeY = 0.3f;       ///< Metres.
  float waveAmplitudeXZ = 0.1f;      ///< Metres.
  float waveFrequency = 0.5f;        ///< Radians a second.
  float minInterval = 1;             ///< Seconds between two walks.
  float maxInterval = 3;
  float rotationSpeed = 60;  ///< At 60, a turn closes at the pace of its whole angle a second.

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  void OnStart() override;

  Routine Parade();
  Routine Walk(Ref<Object> walker);
  /// Hides the others, and puts every model back where it was authored.
  void ShowOnly(int chosen);
  std::vector<Vec3> Path() const;
  Vec3 Bob(float t) const;

  std::vector<Pose> initialPoses_;
};

}  // namespace tumble::shell
