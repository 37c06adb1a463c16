/*
 * Switches the capsule and the mesh between standing and crouched, keeping the player's wish
 * (`wanted_`) apart from the body's state (`isDown_`), so that a release under a low ceiling is
 * remembered until there is room.
 */
#include "course/player/gait/crouch.h"

namespace tumble::course {
namespace {

constexpr float kRadius = 0.5f;  // Metres.
constexpr float kStandingHeight = 2;

}  // namespace

bool IsAmong(const Collider& collider, const std::vector<Ref<Collider>>& colliders) {
  return std::ranges::any_of(colliders, [&](const auto& each) { return each.Get() == &collider; });
}

void Crouch::ReadInputs(const PlayerCharacterInputs& inputs, const Figure& figure) {
  if (inputs.CrouchDown) {
    wanted_ = true;
    SetDown(true, figure);
  } else if (inputs.CrouchUp) {
    wanted_ = false;
  }
}

void Crouch::StandIfWanted(const Figure& figure) {
  if (!isDown_ || wanted_) return;
  // Stands up first so that the overlap query tests the full-height capsule. If something is in
  // the way it ducks again before returning, and the next call retries.
  SetDown(false, figure);
  const CharacterMotor& motor = figure.motor;
  const auto touched = motor.Overlaps(motor.position(), motor.rotation(), {motor.collidableLayers});
  if (std::ranges::any_of(touched, [&](const auto& each) { return !IsAmong(*each, figure.ignored); })) {
    SetDown(true, figure);
  }
}

void Crouch::SetDown(bool down, const Figure& figure) {
  isDown_ = down;
  const float height = down ? figure.crouchedHeight : kStandingHeight;
  // Half the height as the centre keeps the capsule's bottom in place: 1 for 2 m, 0.5 for 1 m.
  figure.motor.SetCapsule(kRadius, height, height / 2);
  figure.mesh->transform().SetLocalScale({1, down ? 0.5f : 1, 1});
}

}  // namespace tumble::course
