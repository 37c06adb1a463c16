#pragma once

#include <vector>

#include "platform/scene/layer.h"
#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
class Body;
class Collider;
class MeshRenderer;
}  // namespace tumble
namespace tumble::shell {
class SoundManager;
}

namespace tumble::plane_flight {

class FlightController;

/// A rocket part. Fired, it leaves the plane, flies at a steady speed and homes on the nearest rival ahead of the
/// player; it bursts on a rival's part, which crashes that rival, on the course, or when its fuel is spent. It does
/// not touch the plane that fired it.
class RocketController : public Component {
 public:
  float speed = 120;  ///< Metres a second.
  float turnDegPerSec = 360;
  float lifeTime = 8;              ///< Seconds after launch that it bursts by itself.
  float reacquireInterval = 0.5f;  ///< Seconds between looks for a target.
  float armingDelay = 2;           ///< Seconds after launch that it counts as armed; nothing waits for that.
  Template explosionFx;            ///< Gone after 4 s.
  Ref<AudioClip> explosionSfx;
  Ref<shell::SoundManager> soundManager;
  LayerMask partMask;  ///< "Part" when empty.
  LayerMask mapMask;   ///< "Map" when empty.
  Ref<MeshRenderer> MR;
  Ref<Body> rb;
  Ref<Collider> myCol;

  Ref<FlightController> ownerFC;
  Ref<Object> target;  ///< The plane root of the rival that it homes on.
  float launchTime = 0, lastAcquire = 0;
  std::vector<Ref<Collider>> ignoredWithPlayer;
  bool exploded = false;

  static constexpr float kEffectLife = 4;  ///< Seconds.
  static constexpr float kWreckLife = 2;   ///< Seconds that the hidden rocket flies on after it bursts.

  bool IsLaunched() const { return launched_; }
  bool IsArmed() const { return launched_ && Time::Now() - launchTime >= armingDelay; }
  /// False when it has flown already.
  bool TryLaunch(Ref<FlightController> owner);
  void Explode(Vec3 point, Vec3 normal);

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;
  void AcquireTargetOnce();

  bool launched_ = false;
};

}  // namespace tumble::plane_flight
