#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
}
namespace tumble::shell {
class SoundManager;
}

// The canyon's cannons and their shots. Once a plane part enters a cannon's trigger it fires for as long as it stands.
namespace tumble::plane_flight {

/// A cannon ball: a straight run over a set range with a bump of height on top, swept against the world as it goes.
/// It ends at what it touches or at the end of its run, and carries no damage of its own: its collider does that.
class CannonProjectile : public Component {
 public:
  LayerMask hitMask;         ///< What it can hit. Triggers never count.
  Template impactFx;         ///< Optional; gone after 2 s.
  Ref<AudioClip> impactSfx;  ///< Played only with `soundManager`.
  Ref<shell::SoundManager> soundManager;
  float traceRadius = 0.25f;    ///< Metres.
  float rangeMultiplier = 1;    ///< At least 0.1. Scales the range the cannon hands over.
  float arcSharpness = 1;       ///< At least 1. Higher gives a flatter start and end and a sharper top.
  bool heightByRange = false;   ///< Takes the arc's height from the range rather than from the cannon.
  float heightPerMeter = 0.2f;  ///< With `heightByRange`.

  /// Right after the shot is made. `horizontalSpeed` is in metres a second along the range.
  void SetupBallistic(Vec3 start, Vec3 forward, float rangeMeters, float arcHeight, float horizontalSpeed);
  /// Ends the shot there: the impact, facing along `normal`, and the sound.
  void HitAt(Vec3 point, Vec3 normal);

 private:
  void OnFrame() override;

  Vec3 startPos_;
  Vec3 forward_;
  Vec3 prevPos_;
  float range_ = 0;
  float height_ = 0;
  float hSpeed_ = 0;
  float travelTime_ = 0;  ///< Seconds from the muzzle to the end of the run.
  float t_ = 0;           ///< 0 at the muzzle, 1 at the end of the run.
  bool ended_ = false;
};

/// What both cannons share: the flash, the bang, the shot's arc and the auto fire that a plane part starts.
class Cannon : public Component {
 public:
  Template muzzleFx;  ///< Optional; at the muzzle, gone after 2 s.
  Ref<AudioClip> shotSfx;
  Ref<shell::SoundManager> soundManager;  ///< Without it the cannon fires silently.
  float arcHeight = 8;                    ///< Metres above the straight line, at the middle of the run.
  float horizontalSpeed = 25;             ///< Metres a second.
  float fireInterval = 1.5f;              ///< Seconds between shots, or volleys, in auto fire.
  bool startOnTrigger = true;             ///< A plane part entering the cannon's trigger starts auto fire.

 protected:
  /// Fires at once, then every `fireInterval`. Starting it while it runs does nothing.
  void StartLoop();
  void StopLoop();
  void Shoot(const Template& shot, const Transform& muzzle, Vec3 direction, float rangeMeters) const;

 private:
  virtual void Volley() = 0;
  void OnTriggerEnter(Collider& other) override;
  Routine AutoFire();

  RoutineHandle loop_;
};

/// One muzzle, firing along its own forward axis.
class CannonController : public Cannon {
 public:
  Ref<Object> muzzle;         ///< Where shots start, and which way they go.
  Template projectilePrefab;  ///< Carries a `CannonProjectile`.
  float rangeMeters = 30;     ///< Along the ground.

  void FireOnce();
  void StartAutoFire() { StartLoop(); }
  void StopAutoFire() { StopLoop(); }

 private:
  void Volley() override { FireOnce(); }
};

/// Several muzzles fired together, each at its own aim point if it has one, each with its own shot if it has one.
class MultiCannonController : public Cannon {
 public:
  std::vector<Ref<Object>> muzzles;
  std::vector<Ref<Object>> targetPoints;  ///< By muzzle; optional. Only their offset along the ground counts.
  Template defaultProjectilePrefab;
  std::vector<Template> projectilePrefabs;  ///< By muzzle; optional.
  float fallbackRangeMeters = 30;           ///< For a muzzle without an aim point, or right above or below it.

  void FireAllOnce();
  void FireIndex(int index);
  void StartAutoFireAll() { StartLoop(); }
  void StopAutoFireAll() { StopLoop(); }
  /// Grows `targetPoints` as far as needed.
  void SetTargetForCannon(int index, Ref<Object> target);

 private:
  void Volley() override { FireAllOnce(); }
};

}  // namespace tumble::plane_flight
