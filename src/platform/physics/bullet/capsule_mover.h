#pragma once

#include "platform/physics/bullet/space.h"
#include "platform/physics/character_motor.h"

namespace tumble {

/// The geometry of one step of a motor: an upright capsule that is pushed out, set down and slid.
/// On an edge it stands as if its bottom were flat, so that a jump from the very brink loses no height.
class CapsuleMover {
 public:
  using OnHit = std::function<void(const Hit&, bool stable)>;

  Vec3 position;
  Quat rotation;

  CapsuleMover(const CharacterMotor& motor, Space::Accept blocks);

  void PushOut();
  /// Looks for ground below, and stands on it if it is stable. `wasStanding` makes it follow slopes and steps down.
  Ground Probe(bool wasStanding, Vec3 velocity);
  /// Slides along whatever it meets, which takes the part out of `velocity` that runs into it.
  /// While standing it also climbs steps, and does not climb walls.
  void Slide(Vec3& velocity, float seconds, bool standing, const OnHit& onHit, const Collider* except = nullptr);

 private:
  Placed CapsuleAt(Vec3 feet) const;
  std::optional<Hit> Sweep(Vec3 direction, float distance, const Collider* except = nullptr) const;
  bool IsWalkable(Vec3 normal) const { return normal.y >= flattest_; }
  /// The walkable top whose edge was hit, if it is no higher than `ceiling`.
  std::optional<Gap> LedgeAt(const Hit& hit, float ceiling) const;
  bool RiseTo(float height);
  bool StepOnto(const Hit& hit);

  const CharacterMotor& motor_;
  Space::Accept blocks_;
  btCapsuleShape capsule_;
  float flattest_;  ///< The least upward part of a walkable normal.
};

}  // namespace tumble
