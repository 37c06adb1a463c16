#include "platform/physics/character_body.h"

#include "platform/core/time.h"

namespace tumble {

void CharacterBody::OnCreate() {
  motor_ = object().GetOrAdd<CharacterMotor>();
  motor_->controller = Ref<MotorController>(*this, *this);
}

void CharacterBody::Move(Vec3 offset) {
  // Upwards, it must leave the ground, which would otherwise hold it down at the next probe.
  if (offset.y > 0 && motor_->ground().stable) motor_->ForceUnground();
  if (std::exchange(movedInFrame_, Time::Frame()) != Time::Frame()) rate_ = {};
  if (Time::Delta() > 0) rate_ += offset / Time::Delta();
}

bool CharacterBody::isGrounded() const { return motor_->ground().stable; }

void CharacterBody::SetRotation(Quat rotation) { motor_->SetRotation(rotation); }

void CharacterBody::UpdateVelocity(Vec3& velocity, float) {
  // The steps of a frame come before its callbacks, so they travel at the pace of the frame before. An owner that has
  // stopped moving it stops it.
  if (Time::Frame() - movedInFrame_ > 1) rate_ = {};
  velocity = rate_;
  velocity_ = velocity;
}

}  // namespace tumble
