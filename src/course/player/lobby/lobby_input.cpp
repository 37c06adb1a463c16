/*
 * Reads keys, the mouse wheel and the on-screen controls, and passes them to the character in
 * `OnFrame` and to the camera in `OnLateFrame`. `OnStart` checks and links the two, and the frame
 * methods rely on that without checking again. When the character stands on something that turns,
 * the camera is turned along with it before its own input is applied.
 */
#include "course/player/lobby/lobby_input.h"

#include "platform/scene/scene.h"

namespace tumble::course {

void ExamplePlayer::Set() { CharacterCamera = Scene::Active().Find<ExampleCharacterCamera>(); }

void ExamplePlayer::SetCameraNew() { CharacterCamera->SetFollowTransform(*Character->CameraFollowPoint); }

void ExamplePlayer::OnStart() {
  if (!Require(CharacterCamera && Character && Character->CameraFollowPoint,
               "CharacterCamera, or a Character with a CameraFollowPoint")) {
    // Switched off, the component gets no frames, in which the missing references would be used.
    return SetEnabled(false);
  }
  Camboll = true;
  ShowCursor(true);
  SetCameraNew();
  CharacterCamera->IgnoredColliders = Character->object().GetAllBelow<Collider>();
}

void ExamplePlayer::ShowCursor(bool visible) {
  isCursorVisible = visible;
  Input::SetPointerLocked(!visible);
}

void ExamplePlayer::OnFrame() {
  if (Input::Pressed(Key::Tab)) ShowCursor(!isCursorVisible);
  // With `Camboll` off the identity rotation is passed, so the stick moves along the world's axes
  // whatever the camera shows.
  Character->SetInputs({.MoveAxisForward = OnScreenInput::Axis("Vertical"),
                        .MoveAxisRight = OnScreenInput::Axis("Horizontal"),
                        .CameraRotation = Camboll ? CharacterCamera->transform().rotation() : Quat(),
                        .JumpDown = Input::Pressed(Key::Space) || OnScreenInput::Pressed("Jump"),
                        .CrouchDown = Input::Pressed(Key::C),
                        .CrouchUp = Input::Released(Key::C)});
}

void ExamplePlayer::OnLateFrame() {
  constexpr float kHeldOffset = 5;  // Metres.
  TurnCameraWithPlatform();
  scrollInput = -Input::Axis("Mouse ScrollWheel");
  CharacterCamera->UpdateWithInput(Time::Delta(), scrollInput,
                                   {OnScreenInput::Axis("LookX"), OnScreenInput::Axis("LookY")});
  // Just the sign counts: 0.1 and 3 both hold the camera 5 m nearer than its default, and a
  // negative value 5 m farther. While it is not 0, this overrides the distance the wheel has set.
  if (scrollData != 0) {
    CharacterCamera->TargetDistance = CharacterCamera->DefaultDistance - std::copysign(kHeldOffset, scrollData);
  }
}

void ExamplePlayer::TurnCameraWithPlatform() {
  const CharacterMotor& motor = Character->motor();
  // Unstable ground counts as no platform, so after a jump `before` is null and the landing is
  // treated as a new arrival.
  const Ref<Collider> before = std::exchange(platform_, motor.ground().stable ? motor.ground().collider : nullptr);
  if (!platform_) return;
  // Measured from frame to frame: a step's turn, applied in every frame, would depend on the frame rate.
  const Quat rotation = platform_->transform().rotation();
  // The exchange must come before the return below, so that the stored rotation is current even in
  // frames that turn nothing. A platform going from 30 to 32 degrees gives a turn of 2.
  const Quat turn = rotation * Inverse(std::exchange(platformRotation_, rotation));
  // In the first frame on a platform the stored rotation is another one's or out of date, so that
  // turn is dropped.
  if (!CharacterCamera->RotateWithPhysicsMover || platform_ != before) return;
  CharacterCamera->PlanarDirection = Normalized(ProjectOnPlane(turn * CharacterCamera->PlanarDirection, motor.up()));
}

}  // namespace tumble::course
