/*
 * Holds the vector arithmetic of walking as functions without state, which read the motor but do
 * not change it.
 */
#include "course/player/gait/steering.h"

namespace tumble::course {

Steering SteerByCamera(const PlayerCharacterInputs& inputs, Vec3 up) {
  Vec3 look = Normalized(ProjectOnPlane(inputs.CameraRotation * kForward, up));
  if (IsZero(look)) look = Normalized(ProjectOnPlane(inputs.CameraRotation * kUp, up));
  // A diagonal of (1, 1) is 1.41 long and would run faster, so it is cut to 1; a half-pushed stick
  // keeps its length.
  return {.move = LookRotation(look, up) * ClampLength({inputs.MoveAxisRight, 0, inputs.MoveAxisForward}, 1),
          .look = look};
}

Vec3 HeadingTowards(const CharacterMotor& motor, Vec3 target, float weight) {
  return AngleAxis(SignedAngle(motor.forward(), target, motor.up()) * weight, motor.up()) * motor.forward();
}

Vec3 AlongGround(const CharacterMotor& motor, Vec3 velocity) {
  return motor.TangentTo(velocity, motor.ground().normal) * Length(velocity);
}

Vec3 RunTowards(const CharacterMotor& motor, Vec3 velocity, Vec3 wanted, float weight) {
  return Lerp(velocity, AlongGround(motor, wanted), weight);
}

Vec3 AcrossSteepSlope(const CharacterMotor& motor, Vec3 push) {
  if (!motor.ground().found) return push;
  // The inner product runs level across the slope, and the outer one turns that into the level
  // direction the slope faces. Just the push along that direction is removed.
  return ProjectOnPlane(push, Normalized(Cross(Cross(motor.up(), motor.ground().normal), motor.up())));
}

}  // namespace tumble::course
