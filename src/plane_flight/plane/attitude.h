#pragma once

#include "platform/scene/object.h"

namespace tumble {
class Body;
}

// How the player's plane turns, banks and tilts: three components on its root, one for each axis of the body's
// rotation, which physics never turns.
namespace tumble::plane_flight {

class FlightController;
class PlaneManager;

/// The heading, about the world's up axis.
class YPlaneRotate : public Component {
 public:
  Ref<FlightController> flightController;
  Ref<PlaneManager> planeManager;
  float rotationSpeed = 30;  ///< Degrees a second at most, without a `PlaneManager`.
  float smoothness = 0.5f;   ///< 0..1: how fast the turn eases away out of flight.
  float inputDeadzone = 0.05f;
  float stopEpsilonDegPerSec = 0.15f;  ///< Slower turns stop.
  float yawAccel = 240;                ///< Degrees a second, each second; ten times that to reverse.
  float currentYawRate = 0;            ///< Degrees a second.
  float CurrentYaw = 0;                ///< The last heading asked for.
  float appliedYaw = 0;
  float currentYawSpeed = 0, currentYawSmoothness = 0;  ///< Not read.

  float CurrentYawRate() const { return currentYawRate; }
  /// The heading that the body has now, for a flight that starts.
  void TakeHeading();
  void Stop();
  /// `target` moved by whole turns to within half a turn of `current`.
  static float NormalizeAngle(float target, float current);

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void Turn(float dt);

  Ref<Body> rb_;
};

/// The bank, about the body's forward axis: against the steering, up to a limit.
class ZPlaneRotate : public Component {
 public:
  Ref<FlightController> flightController;
  Ref<PlaneManager> planeManager;
  float maxRollAngle = 45;  ///< Degrees; its size counts.
  float rollSpeed = 35;     ///< Degrees a second; 1.75 times the plane's roll speed at creation, with a `PlaneManager`.
  float rollSmoothness = 0.875f;
  static constexpr float deadZone = 0.5f;  ///< Degrees short of the limit where the wish gives way to the body.
  float currentRoll = 0, targetRoll = 0;
  float currentSpeed = 0, currentSmoothness = 0, currentMaxAngle = 45;

  float GetCurrentRoll() const { return currentRoll; }
  void Stop();
  static float ToSigned(float a) { return a > 180 ? a - 360 : a; }
  static float ToUnsigned(float a) { return a < 0 ? a + 360 : a; }

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void Roll(float dt);

  Ref<Body> rb_;
};

/// The nose's tilt, about the body's sideways axis: up while steering, more while speeding up.
class XPlaneRotate : public Component {
 public:
  Ref<FlightController> flightController;  ///< Its own object's when empty.
  Ref<PlaneManager> planeManager;
  float maxPitchAngle = -10;  ///< Degrees; negative tilts the nose up.
  float rollSpeed = 20;       ///< Degrees a second; the plane's roll speed at creation, with a `PlaneManager`.
  float rollSmoothness = 0.5f;
  float accelPitchFactor = 2;  ///< Tilt and rate while speeding up.
  float currentPitch = 0, targetPitch = 0;
  float currentSpeed = 0, currentSmoothness = 0, currentMaxAngle = 0;

  float GetCurrentPitch() const { return currentPitch; }
  void Stop();

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void Tilt(float dt);

  Ref<Body> rb_;
};

/// Turns its object's transform from two buttons or the keys; nothing in the game runs it.
class RotateController : public Component {
 public:
  float rollSpeed = 20, pitchSpeed = 5, yawSpeed = 10;                        ///< Not read.
  float rollSmoothTime = 0.5f, pitchSmoothTime = 0.5f, yawSmoothTime = 0.5f;  ///< Seconds.
  float maxRollAngle = 80, maxPitchAngle = 10, maxYawAngle = 360;
  bool enableRoll = true, enablePitch = true, enableYaw = true;
  float currentRoll = 0, currentPitch = 0, currentYaw = 0;
  float horizontalInput = 0;

  void TurnLeft(bool pressed);
  void TurnRight(bool pressed);
  /// One frame's turn.
  void Rotate();
  void Stop();

 private:
  void Apply();
};

}  // namespace tumble::plane_flight
