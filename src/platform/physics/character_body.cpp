#include "platform/physics/character_body.h"

namespace tumble {

void CharacterBody::OnCreate() {
  motor_ = object().GetOrAdd<CharacterMotor>();
  motor_->controller = Ref<MotorController>(*this, *this);
}

void CharacterBody::Move(Vec3 offset) {
  // Upwards, it must leave the ground, which would otherwise hold it down at the next probe.
  if (offset.y > 0 && motor_->ground().stable) motor_->ForceUnground();
  pending_ += offset;
}

bool CharacterBody::isGrounded() const { return motor_->ground().stable; }

void CharacterBody::SetRotation(Quat rotation) { motor_->SetRotation(rotation); }

void CharacterBody::UpdateVelocity(Vec3& velocity, float seconds) {
  velocity = pending_ / seconds;
  velocity_ = velocity;
  pending_ = {};
}

}  // namespace tumble
