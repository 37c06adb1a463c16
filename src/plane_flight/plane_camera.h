#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/object.h"

namespace tumble {
class Camera;
}

namespace tumble::plane_flight {

class FlightController;
class YPlaneRotate;

/// The plane's camera. Off while the player builds; in flight it follows from behind at a distance that frames the
/// whole plane, farther while flying, lets the player look round with a drag and pinch on the right half, and two
/// seconds after the last touch swings back behind the plane, leading its turns a little and swaying sideways.
/// Impacts shake it; a crash freezes it for a few steps. It can glide to a fixed pose for the slingshot and back.
class CameraController : public Component {
 public:
  Ref<Object> target;  ///< The plane's root.
  Ref<FlightController> flightController;
  Ref<YPlaneRotate> yPlaneRotate;           ///< Where the plane heads; the target's own yaw without it.
  float distance = 5;                       ///< Metres, now.
  float rotationSpeed = 100;                ///< Drag sensitivity.
  float defaultPitch = 10;                  ///< Degrees, looking down.
  float scrollSpeed = 5;                    ///< Pinch sensitivity.
  float minDistance = 1, maxDistance = 20;  ///< Metres.
  float scrollSmoothness = 6;               ///< Per second.
  float padding = 2;                        ///< Metres added to the framing distance.
  float distanceScale = 1.15f;              ///< At least 0.1.
  float centerYOffset = 0.5f;               ///< Metres above the plane's middle.
  bool centerOffsetInLocalSpace = true;     ///< Along the plane's up axis rather than the world's.
  float shakeDecay = 10;                    ///< Per second.
  bool followYawWhenIdle = true;
  float yawAutoFollowLerp = 3;           ///< Per second.
  float yawAutoFollowDelay = 2;          ///< Seconds after the last drag.
  float anticipationFactor = 0.5f;       ///< How far it leads the plane's turn.
  float cameraLagFactor = 0.3f;          ///< How much of the lead it drops, and how much slower it follows.
  float accelDistanceMultiplier = 1.5f;  ///< Distance factor in flight.
  float accelZoomLerp = 5;               ///< Per second.
  bool ignoreUIOnRightHalf = true;       ///< Drags on the right half count over the interface too.
  float turnSwayPerDeg = 0.008f;         ///< Metres sideways a degree between the view and the heading,
  float turnSwayMax = 0.35f;             ///< at most.
  float turnSwaySmooth = 8;              ///< Per second.

  // What it is doing.
  float targetDistance = 5;
  float yaw = 0, pitch = 0;
  float lastInputTime = -1;
  Vec3 centerLocal{0, 0, 0};   ///< The framing's middle, in the plane's space.
  Vec3 centerOffset{0, 0, 0};  ///< From the plane to the middle of what it draws.
  float shakeTime = 0, shakeAmp = 0;
  float runtimeAccelZoom = 1;
  int suspendFrames = 0;  ///< Physics steps to sit out.
  float turnSway = 0;
  bool isSlingshotActive = false;

  void EnableCamera();
  void DisableCamera();
  void ResetCamera();
  void RebuildLocalBoundsAndDistance();
  void UpdateCenterOffset();
  void SuspendForFrames(int n) { suspendFrames = std::max(suspendFrames, n); }
  /// Never shortens or weakens a running shake.
  void Shake(float amplitude, float duration);
  void MoveToSlingshotPosition(Ref<Object> targetPosition, float duration);
  void MoveToFlightPosition(float duration);
  void SetSlingshotActive(bool active) { isSlingshotActive = active; }
  /// Nothing ever remembers another target, so the target stays.
  void RestoreOriginalTarget();
  bool IsRightScreenInput() const;
  bool TouchOverUI(int fingerId) const;
  bool IsTransitioning() const { return transition_.IsRunning(); }

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;

  bool IsFlying() const;
  float PlaneYaw() const;
  bool AutoFollows() const;
  Pose Resting() const;
  void Place(float step);
  void ReadTouches(float step);
  Routine Glide(Pose goal, float duration, bool endSlingshot);
  Routine BackToFlight(float duration);
  void Frame(Bounds* colliders, Bounds* everything) const;

  Ref<Camera> cam_;
  Ref<Object> originalTarget_;
  Pose savedSlingshot_;
  Pose lockedSlingshot_;
  RoutineHandle transition_;
};

}  // namespace tumble::plane_flight
