#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/scene/object.h"

namespace tumble {
class Body;
class Material;
class SpringJoint;
class TaperedLine;
}  // namespace tumble
namespace tumble::plane_build {
class UIManager;
}

namespace tumble::plane_flight {

class CameraController;
class FlightController;
class MoveController;

/// Holds the plane between two poles before a flight. The player drags it back and to the side with a finger or the
/// mouse while two ropes tie it to the poles; letting go launches the flight with a boost that grows with the pull.
/// The ropes follow the plane until it is well away, then hang from the poles, swing and vanish.
class SlingshotController : public Component {
 public:
  // The scene's others; those left empty are taken from the flight when there is one.
  Ref<FlightController> flightController;  ///< Found in the scene when empty.
  Ref<CameraController> cameraController;
  Ref<Object> planeParent;
  Ref<Object> playerCharacter;  ///< The walker, hidden on the slingshot.
  Ref<MoveController> moveController;
  Ref<Body> planeRigidbody;  ///< The plane root's; found or added when empty.
  Ref<plane_build::UIManager> uiManager;
  Ref<Object> mobileUIRoot;  ///< The flight's controls, hidden on the slingshot.

  // The slingshot.
  Ref<Object> leftPole, rightPole;
  Ref<Object> leftPoleAttachmentPoint, rightPoleAttachmentPoint;  ///< Where the ropes are tied.
  Ref<Object> slingshotCameraPosition;
  float cameraTransitionDuration = 1.5f;  ///< Seconds, into the pose and out of it.
  float maxPullBackDistance = 5;          ///< Metres, also the pull of full power.
  float maxPullSideDistance = 2;          ///< Metres to either side.
  float pullSpeed = 10;                   ///< Metres a second behind the finger.
  Ref<Object> rotationTargetPoint;        ///< What the pulled plane turns to face.
  float rotationSpeed = 90;               ///< Degrees a second.
  float launchForceMultiplier = 50;       ///< The boost's speed at full power, metres a second.
  float boostProjectionFactor = 0.5f;
  float slingshotShakeAmplitude = 0.6f;
  float slingshotShakeDuration = 0.7f;  ///< Seconds.

  // The ropes.
  float springForce = 100;
  float damping = 5;
  Ref<Material> ropeMaterial;           ///< Its base colour tints the ropes.
  float ropeWidth = 0.1f;               ///< Metres.
  Vec3 attachmentPointOffset{0, 0, 0};  ///< In the plane's space, added to the back of the plane.
  float ropeDetachDistance = 10;        ///< Metres from the rest that the ropes let go at.
  float ropeSwingDuration = 5;          ///< Seconds that the dropped ropes swing.
  float ropeSwingAmplitude = 0.5f;      ///< Metres.
  float ropeSwingFrequency = 2;         ///< Radians a second.
  float currentBoostDurationMin = 5;    ///< Seconds of boost without a pull,
  float currentBoostDurationMax = 10;   ///< and with a full one.

  // What it is doing.
  bool isSlingshotActive = false;  ///< The plane sits on the slingshot and listens to the pull.
  bool isPulling = false;
  bool ignoreFirstRelease = true;  ///< Swallows the release of the press that asked for the flight.
  Vec3 initialPlanePosition{0, 0, 0};
  Quat initialPlaneRotation{1, 0, 0, 0};
  Vec3 currentPullPosition{0, 0, 0};
  Vec3 planeAttachmentPoint{0, 0, 0};       ///< In the world, when the stage began.
  Vec3 planeAttachmentPointLocal{0, 0, 0};  ///< In the plane's space.
  bool ropesDetachedFromPlane = false;
  float ropeDetachTime = 0;

  /// Puts the prepared plane on the slingshot, or launches at once when the scene has no slingshot to put it on.
  void StartSlingshotStage();
  void ReleaseSlingshot();
  /// The pull's length over the full pull, 0..1; a sideways pull counts too.
  float PullRatio() const;

  // For the upgrades.
  void SetMaxPullBackDistance(float value) { maxPullBackDistance = value; }
  void SetLaunchForceMultiplier(float value) { launchForceMultiplier = value; }
  void SetSpringForce(float value);
  void SetBoostDurationRange(float min, float max);
  void SetRopeWidth(float value);
  void SetRopeMaterial(Ref<Material> material);

  Ref<SpringJoint> leftRopeJoint() const { return leftRopeJoint_; }
  Ref<SpringJoint> rightRopeJoint() const { return rightRopeJoint_; }
  Ref<TaperedLine> leftRopeRenderer() const { return leftRopeRenderer_; }
  Ref<TaperedLine> rightRopeRenderer() const { return rightRopeRenderer_; }
  bool IsRunning() const { return loop_.IsRunning(); }

 private:
  void OnStart() override;
  void OnDestroy() override;

  void TakeLinksFromFlight();
  void CleanUp();
  void SetupRopes();
  Ref<TaperedLine> MakeRope(std::string name);
  void DestroyJoints();
  void DestroyRopes();
  void StyleRopes();
  Color RopeColor() const;
  void ReadPull();
  std::optional<Vec3> ScreenToWorld(Vec2 screenPoint);
  void ApplyPullForce(Vec3 target);
  void UpdateRopes();
  void DrawRope(const Ref<TaperedLine>& rope, const Ref<Object>& pole, Vec3 planeEnd) const;
  Vec3 RopePointOnPlane() const;

  Routine SlingshotUpdateLoop();
  Routine BoostNextFrame(float force, float duration);

  Ref<SpringJoint> leftRopeJoint_, rightRopeJoint_;
  Ref<TaperedLine> leftRopeRenderer_, rightRopeRenderer_;
  bool planeCached_ = false;
  RoutineHandle loop_;
};

}  // namespace tumble::plane_flight
