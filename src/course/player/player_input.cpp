/*
 * Turns keys, touches and the mouse into orders for the character and its camera. InputManager
 * keeps one reading a frame, which MyPlayer may use in place of its own. MyPlayer feeds the
 * character in OnFrame and the camera in OnLateFrame. Pinch, toggle and slider all write the
 * camera's TargetDistance, then call SyncZoomSystems to bring the slider and the toggle's index
 * into line.
 */
#include "course/player/player_input.h"

#include "platform/core/screen.h"
#include "platform/scene/scene.h"

namespace tumble::course {

void InputManager::OnFrame() {
  const auto both = [](const char* axis) { return Input::Axis(axis) + OnScreenInput::Axis(axis); };
  move_ = {both("Horizontal"), both("Vertical")};
  touchpad_ = {OnScreenInput::Axis("LookX"), OnScreenInput::Axis("LookY")};
  scroll_ = -Input::Axis("Mouse ScrollWheel");
  jumpDown_ = Input::Pressed(Key::Space) || OnScreenInput::Pressed("Jump");
}

void MyPlayer::OnStart() {
  if (!Require(OrbitCamera && CameraFollowPoint && Character, "OrbitCamera, CameraFollowPoint or Character")) {
    return SetEnabled(false);
  }
  const float farthest = OrbitCamera->DefaultDistance;
  // A DefaultDistance of 7 gives 0, 3.5 and 7, or just 0 and 7. Level 1 exists either way, so the
  // view opens at 3.5 or at 7.
  zoomLevels_ = EnableIntermediateZoom ? std::vector{0.0f, farthest / 2, farthest} : std::vector{0.0f, farthest};
  OrbitCamera->TargetDistance = zoomLevels_[1];

  Input::SetPointerLocked(false);
  OrbitCamera->SetFollowTransform(*CameraFollowPoint);
  // Keeps the camera's sweeps from taking the character's own body for an obstruction. It replaces
  // whatever list was there.
  OrbitCamera->IgnoredColliders = Character->object().GetAllBelow<Collider>();
  SetFixedCameraMode(FixedCameraMode);
  inputManager_ = Scene::Active().Find<InputManager>();
}

void MyPlayer::OnFrame() {
  if (Input::Pressed(Key::Tab)) Input::SetPointerLocked(!Input::IsPointerLocked());
  // The camera turns only in OnLateFrame, so the rotation sent here is the one from the frame
  // before.
  Character->SetInputs(ReadInputs());
  if (Input::Pressed(Key::V)) ToggleCameraMode();
}

PlayerCharacterInputs MyPlayer::ReadInputs() const {
  const bool cached = useInputCaching && inputManager_;
  return {.MoveAxisForward = cached ? inputManager_->moveVertical() : OnScreenInput::Axis("Vertical"),
          .MoveAxisRight = cached ? inputManager_->moveHorizontal() : OnScreenInput::Axis("Horizontal"),
          .CameraRotation = OrbitCamera->transform().rotation(),
          .JumpDown = cached ? inputManager_->jumpDown() : OnScreenInput::Pressed("Jump"),
          .CrouchDown = Input::Pressed(Key::C),
          .CrouchUp = Input::Released(Key::C),
          .ClimbLadder = Input::Released(Key::E)};
}

void MyPlayer::OnLateFrame() {
  constexpr float kPinchScale = 0.01f;  // Metres a pixel.
  gestures_.Track(static_cast<float>(rightScreenPercent) / 100);
  const bool mobile = Screen::IsMobile();

  Vec2 rotation;
  if (EnableTouchpadRotation) rotation = mobile ? gestures_.FingerDrag() * touchRotateScale : gestures_.MouseDrag();

  if (const auto spread = gestures_.Spread(); spread && mobile && EnablePinchZoom) {
    // Spreading the fingers by 100 pixels brings the camera 1 metre nearer, from 7 to 6.
    // DefaultDistance is the farthest that a pinch can reach.
    OrbitCamera->TargetDistance =
        Clamp(OrbitCamera->TargetDistance - *spread * kPinchScale, 0, OrbitCamera->DefaultDistance);
    SyncZoomSystems();
  }
  const bool scrolls = !mobile && gestures_.IsInZone(Input::MousePosition());
  // The sign is flipped because positive zoom input means farther: a wheel reading of 0.1 moves
  // the target half a metre nearer at the camera's default speed of 5.
  OrbitCamera->UpdateWithInput(Time::Delta(), scrolls ? -Input::Axis("Mouse ScrollWheel") : 0, rotation);
}

void MyPlayer::SetFixedCameraMode(bool on) { FixedCameraMode = Character->StrafeMode = on; }

void MyPlayer::ToggleZoom() {
  // The list is empty until OnStart fills it, and the remainder below would divide by zero.
  if (zoomLevels_.empty()) return;
  zoomIndex_ = (zoomIndex_ + 1) % static_cast<int>(zoomLevels_.size());
  OrbitCamera->TargetDistance = zoomLevels_[static_cast<size_t>(zoomIndex_)];
  SyncZoomSystems();
}

void MyPlayer::OnSliderValueChanged(float value) {
  if (!EnableSliderZoom || !ZoomSlider) return;
  OrbitCamera->TargetDistance = OrbitCamera->DefaultDistance * value;
  SyncZoomSystems();
}

void MyPlayer::SyncZoomSystems() {
  const float distance = OrbitCamera->TargetDistance;
  if (EnableSliderZoom && ZoomSlider && OrbitCamera->DefaultDistance > 0) {
    // Moving the slider calls back here, so rounding must not count as a move.
    const float share = distance / OrbitCamera->DefaultDistance;
    if (!Approximately(ZoomSlider->value(), share)) ZoomSlider->SetValue(share);
  }
  if (!EnableZoomToggle) return;
  const auto level = std::ranges::find_if(zoomLevels_, [&](float each) { return Approximately(each, distance); });
  // -1 marks a distance between levels, such as 5 among 0, 3.5 and 7. The next ToggleZoom then
  // adds 1 and lands on level 0.
  zoomIndex_ = level == zoomLevels_.end() ? -1 : static_cast<int>(level - zoomLevels_.begin());
}

}  // namespace tumble::course
