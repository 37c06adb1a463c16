#pragma once

#include <functional>

#include "platform/scene/layer.h"
#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
class Body;
}  // namespace tumble
namespace tumble::shell {
class SoundManager;
}
namespace tumble::plane_build {
class PlaneMeshCombiner;
}

namespace tumble::plane_flight {

class AirplaneBlueprint;
class FallController;
class FlightController;
class MoveController;

/// A rival plane's autopilot, on the plane's root, which its mover moves and its steering turns. It flies straight on
/// at the blueprint's speed, keeps inside a band of height, turns away from what its probes see ahead and drifts
/// back toward the canyon's middle; the first solid touch after a short grace crashes it. Each flight draws its own
/// style, so that rivals do not fly in formation. It is switched off except while it flies.
class BotFlightDriver : public Component {
 public:
  Ref<MoveController> move;
  Ref<FallController> fall;
  float forwardSpeed = 80;  ///< Metres a second; the blueprint's.
  float fallSpeed = -2;     ///< Metres a second; negative sinks.

  // Steering. Without both limits the plane never turns.
  Ref<Object> xLeftLimit, xRightLimit;
  float corridorEdgeYaw = 60;   ///< Degrees a second, back into the corridor.
  float centerYaw = 25;         ///< Degrees a second, toward the lane.
  float centerDeadzone = 0.5f;  ///< Metres; twice this for the pull toward the middle.
  bool useXCorridor = false;
  bool avoidObstacles = true;
  LayerMask mapMask;
  float probeDist = 12;  ///< Metres.
  float probeRadius = 0.8f;
  float avoidYawSoft = 40, avoidYawHard = 70;  ///< Degrees a second.
  float minHardYaw = 110;
  float dangerHardThreshold = 0.45f;  ///< Share of `probeDist`.
  float avoidCooldown = 0.6f;         ///< Seconds between hard turns.
  float clearHold = 0.3f;             ///< Seconds without the middle's pull after a hard turn.
  float mapCenterX = 0;
  float centerBiasYaw = 25;  ///< Half of it pulls toward the middle.

  // Crashing.
  float collisionEnableDelay = 1.5f;  ///< Seconds of a flight's start in which touches do nothing.
  float crashRestoreRatio = 0.6f;     ///< Share of merged parts shown on their own in a crash,
  int crashBatchSize = 2;             ///< a few a frame.
  Ref<shell::SoundManager> soundManager;
  Ref<AudioClip> seatExplosionSound;
  Ref<plane_build::PlaneMeshCombiner> meshCombiner;  ///< Found or added on its object at the first flight.

  // Height.
  bool useYLimits = true;
  float minY = 90, maxY = 110;
  float climbMul = 1.2f, descendMul = 1.2f;  ///< Of the fall speed's size.

  // Heading and style.
  bool forceWorldForward = true;
  float forwardRecoverDegPerSec = 120;
  float laneOffsetRange = 3;  ///< Metres.
  float wanderAmplitudeDeg = 10;
  float wanderFrequency = 0.35f;
  Vec2 phaseDurationRange{1.8f, 3.2f};  ///< Seconds of a lane.
  Vec2 yawBiasRange{-6, 6};             ///< Degrees a second.
  Vec2 preferHopRange{0.8f, 2.5f};      ///< Metres; only the upper end is read.

  // While the player builds, a rival flies only the start of the course.
  bool useStartLimitWhenNoPlayer = true;
  float tileLength = 552.5f;
  int startTiles = 3;
  Ref<Object> startRef;

  Ref<FlightController> playerFlight;
  Ref<Object> planeRoot;       ///< With the body.
  Ref<Object> detachableRoot;  ///< The plane whose parts scatter.

  // What others read.
  bool _inFlight = false;
  float _flightStartTime = 0;

  void BeginFlight(std::function<void()> onCrash);
  void StopFlight();
  void SetupFromBlueprint(const AirplaneBlueprint& blueprint);
  void SetPlayerFlight(Ref<FlightController> flight) { playerFlight = flight; }
  void SetPlaneRoot(Ref<Object> root) { planeRoot = root; }
  void SetDetachableRoot(Ref<Object> root) { detachableRoot = root; }
  void SetCrashCallback(std::function<void()> onCrash) { onCrash_ = std::move(onCrash); }

  /// Crashes the plane at once, in flight or not; after a crash, until the next flight, it does nothing.
  void Crash();
  void HandlePartCollision(Ref<Object> hitPart, Vec3 point, Vec3 normal);
  void DetachPart(Ref<Object> part, Vec3 point, Vec3 normal, bool fullCrash);
  /// Ends the flight without scattering anything, and tells the rival.
  void TriggerCrash();
  bool HasCrashed() const { return crashed_; }

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;

  Ref<Body> RootBody() const;
  float Steering(float now);
  float Avoidance(float now);
  int SideWithMoreRoom(float left, float right) const;

  std::function<void()> onCrash_;
  bool crashed_ = false;
  float laneOffset_ = 0;
  float wanderSeed_ = 0;
  float phaseEnd_ = 0;
  float laneHop_ = 0;
  float yawBias_ = 0;
  float laneYawMul_ = 1, wanderMul_ = 1;
  bool leftEdge_ = false, rightEdge_ = false;
  float leftEdgeMul_ = 1, rightEdgeMul_ = 1;
  float nextAvoidTime_ = 0;
  float avoidHoldUntil_ = 0;
  bool meshCombinerInitialized_ = false;
};

/// On a rival plane's root body: passes each touch of the course to the part that made it.
class BotPlaneCollisionRouter : public Component {
 public:
  Ref<BotFlightDriver> driver;
  Layer mapLayer;  ///< "Map".

 private:
  void OnCreate() override;
  void OnCollisionEnter(const Collision& collision) override { Route(collision); }
  void OnCollisionStay(const Collision& collision) override { Route(collision); }
  void Route(const Collision& collision) const;
};

/// On each part of a rival plane: tells the autopilot that this part touched the course.
class BotPartCollisionHandler : public Component {
 public:
  Ref<BotFlightDriver> driver;

  void NotifyExternalCollision(Vec3 contactPoint, Vec3 collisionNormal);
};

}  // namespace tumble::plane_flight
