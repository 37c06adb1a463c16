/*
 * Swaps the player between walking and carpet flight by enabling and disabling this component.
 * Mounting enables it, which switches the walking controller and motor off; each frame then moves
 * the disabled motor along the camera's view. Dismounting reverses this, so the two never steer
 * together.
 */
#include "course/player/carpet.h"

#include "platform/input/input.h"

namespace tumble::course {
namespace {

constexpr float kLift = 250.0f / 60;  // Metres.
constexpr float kTurnSharpness = 5;

}  // namespace

void KoverController::Mount() {
  if (motor->enabled() && _characterController->CurrentCharacterState() == CharacterState::Default) SetEnabled(true);
}

void KoverController::OnEnable() {
  if (!Require(motor && _characterController && _cameraTransform, "motor, _characterController or _cameraTransform")) {
    // With a reference missing the component switches itself off before touching the controller or
    // motor.
    return SetEnabled(false);
  }
  _characterController->SetEnabled(false);
  motor->SetEnabled(false);
  motor->baseVelocity = {};
  motor->SetPosition(motor->position() + kUp * kLift);
  ShowFlight(true);
}

void KoverController::OnFrame() {
  const Vec3 view = _cameraTransform->transform().forward();
  // Stick and keyboard add up, and the clamp keeps both together from doubling the speed.
  const float throttle = Clamp(OnScreenInput::Axis("Vertical") + Input::Axis("Vertical"), -1, 1);
  Quat rotation = motor->rotation();
  // Looking straight up or down gives no heading, so the rotation stays as it was.
  if (const Vec3 heading = Normalized(Flat(view)); heading != Vec3(0)) {
    rotation = Slerp(rotation, LookRotation(heading), kTurnSharpness * Time::Delta());
  }
  motor->SetPose(motor->position() + view * (throttle * moveSpeed * Time::Delta()), rotation);
  if (Input::Held(Key::Space)) Dismount();
}

void KoverController::Dismount() {
  // Several callers may ask for the same dismount; only the first one in a flight has an effect.
  if (!enabled()) return;
  SetEnabled(false);
  ShowFlight(false);
  if (TimerUi) TimerUi->SetActive(false);
  _characterController->SetEnabled(true);
  motor->SetEnabled(true);
}

void KoverController::ShowFlight(bool flying) {
  for (const auto& model : KoverModels) model->SetActive(flying);
  for (const auto& control : {UICheckPoints, uibuttonjump}) {
    if (control) control->SetActive(!flying);
  }
  if (const auto animator = _characterController->_animator) {
    animator->SetBool("kover", flying);
    animator->SetBool("isJump", false);
    animator->SetFloat("forward", 0);
  }
}

}  // namespace tumble::course
