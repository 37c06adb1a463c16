#pragma once

#include "platform/physics/character_motor.h"

namespace tumble {

/// A capsule that its owner moves by offsets, as a walker in the first person is moved: it slides along what it meets,
/// climbs steps and stands on what it lands on. It rides a `CharacterMotor` of its own: the offsets given in a frame
/// are travelled at an even pace over the physics steps that follow, however many a frame has.
class CharacterBody : public Component, private MotorController {
 public:
  /// Travels that far, sliding along whatever is in the way. A rise lets go of the ground.
  void Move(Vec3 offset);
  /// Standing on ground that it could stand on, as of the last step.
  bool isGrounded() const;
  /// What the last step travelled, a second.
  Vec3 velocity() const { return velocity_; }

  /// Turns it at once.
  void SetRotation(Quat rotation);
  CharacterMotor& motor() const { return *motor_; }

 private:
  void OnCreate() override;
  void UpdateVelocity(Vec3& velocity, float seconds) override;

  Ref<CharacterMotor> motor_;
  Vec3 rate_{0, 0, 0};  ///< Metres a second: the offsets of the last frame that moved it, over that frame's time.
  int64_t movedInFrame_ = -1;
  Vec3 velocity_{0, 0, 0};
};

}  // namespace tumble
