#pragma once

#include <vector>

#include "platform/scene/layer.h"
#include "platform/scene/object.h"

namespace tumble {
class Body;
class Collider;
}  // namespace tumble

namespace tumble::plane_flight {

class FlightController;

/// Moves a plane's body each physics step by position requests, never by forces: a wished horizontal velocity and
/// vertical speed, plus the short extras that others ask for (the slingshot's boost, an impact's slow-down, a bounce,
/// a one-off shove). Fast planes move in swept pieces that stop just short of what they meet, and whatever of the
/// course a plane ends up inside is pushed out of after each move. The player's plane and the rivals' share it.
class MoveController : public Component {
 public:
  Ref<Body> rb;                 ///< The body moved; its own object's when empty.
  bool usePhysics = true;       ///< Whether there is a body, noted at creation. Without one nothing moves.
  float maxStepMeters = 0.25f;  ///< A swept piece at the speed where sweeping starts; four times that when fast.
  float sweepSkin = 0.03f;      ///< Metres kept in front of what a sweep meets.
  float bounceDamp = 8;         ///< Metres a second that a bounce loses each second.
  float slingshotBoostProjectionFactor = 0.5f;  ///< 0 keeps the boost on its launch heading, 1 turns it with the nose.
  float slingshotKickMultiplier = 1.5f;         ///< The boost's factor at its first instant,
  float slingshotKickDuration = 3;              ///< fading to 1 over these seconds.
  float impactSlowMul = 0.25f;                  ///< The horizontal speed's factor at the end of a slow-down.
  float impactSlowTime = 0.25f;                 ///< Seconds.
  Ref<FlightController> flightController;       ///< When set, it moves only while that flight runs.
  LayerMask mapMask;                            ///< The course, which the plane is pushed out of.
  int depenetrationIters = 2;                   ///< Pushes a step at most.
  float maxResolvePerIter = 0.2f;               ///< Metres, the longest push.
  float penetrationSkin = 0.01f;                ///< Metres pushed beyond the overlap; also shrinks the overlap box.
  Ref<Object> root;                             ///< Whose colliders are kept out of the course.
  float antiTunnelEnableSpeed = 22;             ///< Metres a second above which moves are swept,
  float antiTunnelDisableSpeed = 16;            ///< and below which they are not again.

  Vec3 desiredXZVel{0, 0, 0};  ///< Metres a second.
  float extraYSpeed = 0;       ///< Metres a second; positive climbs.
  Vec3 bounceVel{0, 0, 0};
  float bounceTimer = 0;
  Vec3 slingshotBoostVel{0, 0, 0};
  float slingshotBoostTime = 0;
  float slingshotBoostDuration = 0;
  float slingshotBoostDecay = 1;  ///< The exponent of the boost's fade.
  Vec3 slingshotBoostInitialDirection{0, 0, 0};
  float impactTimer = 0;
  Vec3 pendingSeparation{0, 0, 0};  ///< Applied whole at the next step.
  bool antiTunnelActive = false;

  /// Along the nose's flat heading.
  void Move(float speed);
  /// Ends every wish but an impact's slow-down and a pending shove.
  void Stop();
  /// A negative `projectionFactor` keeps the setting.
  void AddSlingshotBoost(float force, float duration, float decayFactor, float projectionFactor = -1);
  bool IsSlingshotBoostActive() const { return slingshotBoostTime > 0 && slingshotBoostDuration > 0; }
  /// The horizontal speed that the next step would move with.
  float GetCurrentXZSpeed() const;
  void ApplyImpactSlowdown(float mul, float duration);
  /// Back along the normal and sideways along the travel, fading away.
  void AddHitBounce(Vec3 hitNormal, float backSpeed, float sideSpeed, float duration);
  void ApplySeparation(Vec3 offset) { pendingSeparation += offset; }
  void SetExtraVertical(float ySpeed) { extraYSpeed = ySpeed; }
  /// The sweeping's hysteresis, which this call advances.
  bool ShouldUseAntiTunneling(float speed);
  /// The colliders under `root`, read again at most every 0.2 s of calls.
  const std::vector<Ref<Collider>>& GetChildCollidersCached();
  void ResolveStuck();
  /// Nothing reads the timer; it only counts down.
  void StartGlancingGrace(float seconds) { glancingGrace_ = std::max(glancingGrace_, seconds); }

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  /// The velocity wished before the extras that count down.
  Vec3 WishedVelocity() const { return desiredXZVel + kUp * extraYSpeed; }
  float ImpactFactor() const;
  Vec3 BoostVelocity(bool withKick) const;
  Vec3 FlatForward() const;
  void MoveBody(Vec3 offset);
  void SweptMove(Vec3 direction, float distance, float speed);
  void ClearBoost();

  static constexpr float kCacheLife = 0.2f;
  std::vector<Ref<Collider>> colsCache_;
  float colsCacheTTL_ = 0;
  Ref<Body> selfRb_;
  float glancingGrace_ = 0;
};

/// The gate through which a rival's autopilot sets its plane's climb or fall, and which can be held shut.
class FallController : public Component {
 public:
  bool suspended = false;
  Ref<Body> rb;
  Ref<MoveController> moveCtrl;

  void SetSuspended(bool on) { suspended = on; }
  /// Metres a second; nothing while suspended.
  void Fall(float fallSpeed);

 private:
  void OnCreate() override;
};

}  // namespace tumble::plane_flight
