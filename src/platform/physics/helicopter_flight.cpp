/*
 * Flies a body by the controls held at the moment: each physics step eases its velocity and turn
 * towards what they ask for, and each frame tilts the optional hull to match the motion.
 */
#include "platform/physics/helicopter_flight.h"

namespace tumble {

using enum FlightControl;

void HelicopterFlight::OnCreate() {
  body_ = object().GetOrAdd<Body>();
  body_->usesGravity = false;
  body_->friction = 0;
  body_->frozenRotation = {true, false, true};
}

float HelicopterFlight::Axis(FlightControl more, FlightControl less) const {
  // Opposite controls held together cancel out.
  const auto held = [&](FlightControl control) { return std::ranges::count(held_, control) > 0 ? 1.0f : 0.0f; };
  return held(more) - held(less);
}

void HelicopterFlight::OnPhysicsStep() {
  // Normalized, so that flying diagonally is no faster than straight ahead.
  const Vec3 wanted = body_->rotation() * Normalized(Vec3(Axis(Right, Left), 0, Axis(Forward, Back))) * cruiseSpeed +
                      kUp * (Axis(SpeedUp, SpeedDown) * climbSpeed);
  const float weight = Damping(sharpness, Time::kPhysicsStep);
  body_->velocity = Lerp(body_->velocity, wanted, weight);
  // Limits the sinking near the floor: at sharpness 3, 2 m above it allows 6 m/s down, and 1 m
  // below it forces 3 m/s up.
  body_->velocity.y = std::max(body_->velocity.y, (lowest - body_->position().y) * sharpness);
  body_->angularVelocity = Lerp(body_->angularVelocity, kUp * Radians(Axis(TurnRight, TurnLeft) * turnSpeed), weight);
}

void HelicopterFlight::OnFrame() {
  constexpr float kLean = 14;  // Degrees at cruising speed.
  if (!hull) return;
  // In the craft's own axes: at a cruising speed of 15, 7.5 m/s forward gives 7 degrees.
  const Vec3 lean = Inverse(transform().rotation()) * body_->velocity * (kLean / cruiseSpeed);
  hull->transform().SetLocalRotation(Euler(lean.z, 0, -lean.x));
}

void HelicopterFlight::ResetTo(const Transform& pose) {
  held_.clear();
  body_->velocity = body_->angularVelocity = {};
  transform().SetPosition(pose.position());
  transform().SetRotation(pose.rotation());
}

}  // namespace tumble
