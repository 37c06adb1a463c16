#pragma once

#include "platform/physics/character_motor.h"

// What the course's and the lobby's walking controllers do alike to get about.
namespace tumble::course {

/// What the player asks for in one frame.
struct PlayerCharacterInputs {
  float MoveAxisForward = 0;  ///< -1..1.
  float MoveAxisRight = 0;
  Quat CameraRotation;
  bool JumpDown = false;
  bool CrouchDown = false;
  bool CrouchUp = false;
  bool ClimbLadder = false;  ///< The lobby has no ladders.
};

/// World directions in the character's plane.
struct Steering {
  Vec3 move;  ///< At most 1 long.
  Vec3 look;
};

inline bool IsZero(Vec3 v) { return LengthSquared(v) < 1e-10f; }

/// Forward on the stick is away from the camera, or up the screen when the camera looks straight down.
Steering SteerByCamera(const PlayerCharacterInputs& inputs, Vec3 up);

/// The motor's forward, turned by that share of the way. It turns about its own up axis, so that an about-turn cannot
/// go over its head.
Vec3 HeadingTowards(const CharacterMotor& motor, Vec3 target, float weight);

/// The same speed, along the ground underfoot.
Vec3 AlongGround(const CharacterMotor& motor, Vec3 velocity);
/// `velocity`, brought by that share towards running along the ground with the heading and speed of `wanted`.
Vec3 RunTowards(const CharacterMotor& motor, Vec3 velocity, Vec3 wanted, float weight);
/// Without its part towards or away from a slope that is too steep to stand on, which steering must not climb.
Vec3 AcrossSteepSlope(const CharacterMotor& motor, Vec3 push);

inline Vec3 Fall(Vec3 velocity, Vec3 gravity, float drag, float seconds) {
  return (velocity + gravity * seconds) / (1 + drag * seconds);
}

}  // namespace tumble::course
