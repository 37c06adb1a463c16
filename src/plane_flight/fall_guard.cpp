/*
 * Compares the walker's height with the threshold once a frame, and moves it back to the start
 * point through the motor if it has one, otherwise through its transform. The loop lives from
 * `OnEnable` to `OnDisable`.
 */
#include "plane_flight/fall_guard.h"

#include "platform/physics/character_motor.h"

namespace tumble::plane_flight {

void PlayerCheckBP::OnEnable() {
  // Ends a loop still held, so that two never check side by side.
  loop_.Stop();
  loop_ = StartRoutine(CheckHeight());
}

void PlayerCheckBP::OnDisable() {
  // A disabled component's routines run on; this one must not.
  loop_.Stop();
  loop_ = {};
}

Routine PlayerCheckBP::CheckHeight() {
  while (true) {
    if (!processing_ && transform().position().y < thresholdY) StartRoutine(Return());
    co_await NextFrame();
  }
}

Routine PlayerCheckBP::Return() {
  processing_ = true;
  if (startPoint) {
    const Transform& start = startPoint->transform();
    if (kcm) {
      kcm->SetPose(start.position(), start.rotation());
    } else {
      transform().SetPosition(start.position());
      transform().SetRotation(start.rotation());
    }
  }
  processing_ = false;
  co_await NextFrame();
}

}  // namespace tumble::plane_flight
