/*
 * Turns the plane with one component for each axis. Each reads the whole rotation, changes its own
 * angle and writes the whole back to the body, or to the transform without one, so the three meet
 * only there and must carry each other's angles through. In flight the steering sets a wished rate
 * or angle; otherwise, and in Stop, it eases to zero. RotateController stands apart and rebuilds
 * the transform's rotation from its own three angles.
 */
#include "plane_flight/plane/attitude.h"

#include "plane_flight/flight_controller.h"
#include "plane_flight/plane/plane_stats.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"

namespace tumble::plane_flight {
namespace {

constexpr float kReversalFactor = 10;  ///< Steering the other way turns the turn round this much faster.
constexpr float kBankStepFactor = 1.8f;
constexpr float kLevellingFactor = 1.4f;  ///< Banking back towards level is faster.
constexpr float kBankEasing = 25;

/// Rotation comes from these components alone: physics must never turn the body.
Ref<Body> FrozenBody(Object& object) {
  const Ref<Body> body = object.Get<Body>();
  if (body) body->frozenRotation = glm::bvec3(true);
  return body;
}

Quat RotationOf(const Ref<Body>& body, const Transform& transform) {
  return body ? body->rotation() : transform.rotation();
}

void TurnTo(const Ref<Body>& body, Transform& transform, Quat rotation) {
  if (body) {
    body->TurnTo(rotation);
  } else {
    transform.SetRotation(rotation);
  }
}

/// Out of flight and at a stop the wish is level, and the angle eases towards it by `smoothness`.
void EaseToLevel(float& target, float& current, float smoothness) {
  target = 0;
  // Takes a share of what is left at each call, whatever the step's length: with 0.875, 40 degrees
  // become 5, then 0.625.
  current += (0 - current) * Clamp01(smoothness);
}

bool Flies(const Ref<FlightController>& flight) { return flight && flight->isFlying; }
float Steering(const Ref<FlightController>& flight) { return flight ? flight->GetHorizontalInput() : 0; }

}  // namespace

// Heading.

void YPlaneRotate::OnCreate() {
  rb_ = FrozenBody(object());
  appliedYaw = EulerAngles(RotationOf(rb_, transform())).y;
}

void YPlaneRotate::TakeHeading() { CurrentYaw = appliedYaw = EulerAngles(RotationOf(rb_, transform())).y; }

// DeltaAngle takes the shorter way round: 350 seen from 10 is 20 degrees back, so the result is
// -10.
float YPlaneRotate::NormalizeAngle(float target, float current) { return current + DeltaAngle(current, target); }

void YPlaneRotate::OnPhysicsStep() {
  const float dt = Time::Delta();
  if (Flies(flightController)) {
    const float input = Steering(flightController);
    currentYawSpeed = planeManager ? planeManager->yawSpeed : rotationSpeed;
    currentYawSmoothness = planeManager ? planeManager->yawSmoothness : smoothness;
    const float steer = std::abs(input) < inputDeadzone ? 0 : input;
    const float target = steer * currentYawSpeed;
    const bool reversing = Sign(steer) != Sign(currentYawRate) && std::abs(steer) >= inputDeadzone;
    // Reversing from 30 to -30 in steps of 0.02 s, the first step may move the rate by 10 * 240 *
    // 0.02 = 48, to -18; the signs then agree and the next step adds only 4.8.
    currentYawRate = MoveTowards(currentYawRate, target, (reversing ? kReversalFactor : 1) * yawAccel * dt);
    // Inside the dead zone the target was already 0, so this second move makes a released turn die
    // away at twice yawAccel.
    if (std::abs(steer) < inputDeadzone) currentYawRate = MoveTowards(currentYawRate, 0, yawAccel * dt);
  } else {
    currentYawRate += (0 - currentYawRate) * Clamp01(smoothness);
  }
  Turn(dt);
}

void YPlaneRotate::Stop() {
  currentYawRate += (0 - currentYawRate) * Clamp01(smoothness);
  Turn(Time::Delta());
}

void YPlaneRotate::Turn(float dt) {
  // One step from rest must gain at least this threshold, or the rate is wiped each time and the
  // turn never starts: with steps of 0.02 s, 240 * 0.02 = 4.8 against 0.15.
  if (std::abs(currentYawRate) < stopEpsilonDegPerSec) {
    currentYawRate = 0;
    return;
  }
  const Vec3 angles = EulerAngles(RotationOf(rb_, transform()));
  // Built on the body's present heading, not on CurrentYaw. The sum is not wrapped: 359.8 plus 0.6
  // is kept as 360.4.
  const float heading = angles.y + currentYawRate * dt;
  CurrentYaw = appliedYaw = heading;
  TurnTo(rb_, transform(), Euler(angles.x, heading, angles.z));
}

// Bank.

void ZPlaneRotate::OnCreate() {
  rb_ = FrozenBody(object());
  // The plane's figures may not have been worked out yet: this takes whatever the roll speed holds now.
  if (planeManager) rollSpeed = 1.75f * planeManager->rollSpeed;
}

void ZPlaneRotate::OnPhysicsStep() {
  const float dt = Time::Delta();
  currentSpeed = rollSpeed;
  currentSmoothness = rollSmoothness;
  if (Flies(flightController)) {
    const float limit = std::abs(maxRollAngle);
    currentMaxAngle = limit;
    targetRoll = Clamp(limit * -Steering(flightController), -limit, limit);
    // The wish runs far ahead of the body: in 0.02 s it may move 0.02 * 0.875 * 35 * 25, about 15
    // degrees, while Roll lets the body follow by 1.26.
    currentRoll = MoveTowards(currentRoll, targetRoll, dt * rollSmoothness * rollSpeed * kBankEasing);
  } else {
    EaseToLevel(targetRoll, currentRoll, rollSmoothness);
  }
  Roll(dt);
}

void ZPlaneRotate::Stop() {
  EaseToLevel(targetRoll, currentRoll, rollSmoothness);
  Roll(Time::Delta());
}

void ZPlaneRotate::Roll(float dt) {
  const Vec3 angles = EulerAngles(RotationOf(rb_, transform()));
  const float bank = ToSigned(angles.z);
  float delta = DeltaAngle(bank, currentRoll);
  const float limit = currentMaxAngle;
  if ((bank >= limit && delta > 0) || (bank <= -limit && delta < 0)) {
    delta = 0;
  } else if ((bank >= limit - deadZone && delta > 0) || (bank <= deadZone - limit && delta < 0)) {
    // Within half a degree of the limit the wish drops to the bank itself, so at 44.6 of 45 the
    // body rests there instead of creeping on.
    currentRoll = bank;
    delta = 0;
  }
  float step = rollSpeed * kBankStepFactor * dt;
  // Opposite signs of delta and bank mean that the plane is rolling back: a step of 1.26 degrees
  // becomes 1.76.
  if (Sign(delta) != Sign(bank) && std::abs(delta) > deadZone) step *= kLevellingFactor;
  const float newBank = bank + Clamp(delta, -step, step);
  TurnTo(rb_, transform(), Euler(angles.x, angles.y, Repeat(newBank, 360)));
}

// Tilt.

void XPlaneRotate::OnCreate() {
  if (!flightController) flightController = object().Get<FlightController>();
  rb_ = FrozenBody(object());
  if (planeManager) rollSpeed = planeManager->rollSpeed;
}

void XPlaneRotate::OnPhysicsStep() {
  const float dt = Time::Delta();
  currentSpeed = rollSpeed;
  currentSmoothness = rollSmoothness;
  if (Flies(flightController)) {
    const float input = Steering(flightController);
    const bool accelerating = flightController->isAccelerating;
    const float limit = accelerating ? maxPitchAngle * accelPitchFactor : maxPitchAngle;
    currentMaxAngle = limit;
    // Speeding up tilts even without steering, and steering either way tilts alike: by default -10
    // degrees while steering, -20 while speeding up.
    const float target = accelerating || std::abs(input) > 0.001f ? limit : 0;
    // Towards the limit first, then never past level: a limit that tilts the nose down gives level.
    targetPitch = std::min(std::max(target, limit), 0.0f);
    currentPitch += (targetPitch - currentPitch) * Clamp01(rollSmoothness);
  } else {
    EaseToLevel(targetPitch, currentPitch, rollSmoothness);
  }
  Tilt(dt);
}

void XPlaneRotate::Stop() {
  EaseToLevel(targetPitch, currentPitch, rollSmoothness);
  Tilt(Time::Delta());
}

void XPlaneRotate::Tilt(float dt) {
  const Quat rotation = RotationOf(rb_, transform());
  const float tilt = ZPlaneRotate::ToSigned(EulerAngles(rotation).x);
  const float delta = DeltaAngle(tilt, currentPitch);
  const bool accelerating = flightController && flightController->isAccelerating;
  const float step = rollSpeed * dt * (accelerating ? accelPitchFactor : 1);
  // Multiplying on the right turns about the body's own sideways axis, so in a bank the tilt also
  // shifts the heading a little. The clamp keeps a step from passing the wish.
  TurnTo(rb_, transform(), rotation * AngleAxis(Clamp(delta, -step, step), kRight));
}

// The transform's own turning.

void RotateController::TurnLeft(bool pressed) {
  if (pressed) {
    horizontalInput = -1;
  } else if (horizontalInput < 0) {
    // Releasing left leaves the input alone when right has been pressed since.
    horizontalInput = 0;
  }
}

void RotateController::TurnRight(bool pressed) {
  if (pressed) {
    horizontalInput = 1;
  } else if (horizontalInput > 0) {
    horizontalInput = 0;
  }
}

void RotateController::Rotate() {
  const float dt = Time::Delta();
  if (Input::Held(Key::A)) {
    horizontalInput = -1;
  } else if (Input::Held(Key::D)) {
    horizontalInput = 1;
  } else if (std::abs(horizontalInput) > 0.1f) {
    horizontalInput += (0 - horizontalInput) * Clamp01(dt / rollSmoothTime);
  }
  const float roll = enableRoll ? horizontalInput * maxRollAngle : 0;
  const float pitch = enablePitch ? std::abs(horizontalInput) * maxPitchAngle : 0;
  const float yaw = enableYaw ? horizontalInput * maxYawAngle : 0;
  currentRoll = Clamp(currentRoll + (roll - currentRoll) * Clamp01(dt / rollSmoothTime), -maxRollAngle, maxRollAngle);
  // The wish uses the input's size, so turning either way tilts alike, hence the floor of 0.
  // Clamp01 keeps a frame longer than the smoothing time from overshooting.
  currentPitch = Clamp(currentPitch + (pitch - currentPitch) * Clamp01(dt / pitchSmoothTime), 0, maxPitchAngle);
  currentYaw = Clamp(currentYaw + (yaw - currentYaw) * Clamp01(dt / yawSmoothTime), -maxYawAngle, maxYawAngle);
  Apply();
}

void RotateController::Stop() {
  const float dt = Time::Delta();
  currentRoll = enableRoll ? currentRoll + (0 - currentRoll) * Clamp01(dt / rollSmoothTime) : 0;
  currentPitch = enablePitch ? currentPitch + (0 - currentPitch) * Clamp01(dt / pitchSmoothTime) : 0;
  currentYaw = enableYaw ? currentYaw + (0 - currentYaw) * Clamp01(dt / yawSmoothTime) : 0;
  Apply();
  horizontalInput = 0;
}

void RotateController::Apply() {
  // The rightmost factor acts first: roll, then yaw, then pitch. Another order gives another
  // attitude.
  transform().SetRotation(AngleAxis(currentPitch, kRight) * AngleAxis(currentYaw, kUp) *
                          AngleAxis(currentRoll, kForward));
}

}  // namespace tumble::plane_flight
