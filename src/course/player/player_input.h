#pragma once

#include "course/player/look_gestures.h"
#include "course/player/orbit_camera.h"
#include "course/player/walking_controller.h"
#include "platform/ui/controls/slider.h"

namespace tumble::course {

/// This frame's keys and on-screen controls together. Author it before its readers, or they are a frame late.
class InputManager : public Component {
 public:
  /// Sums, not clamped.
  float moveHorizontal() const { return move_.x; }
  float moveVertical() const { return move_.y; }
  float touchpadX() const { return touchpad_.x; }
  float touchpadY() const { return touchpad_.y; }
  float scrollInput() const { return scroll_; }
  bool jumpDown() const { return jumpDown_; }

 private:
  void OnFrame() override;

  Vec2 move_;
  Vec2 touchpad_;
  float scroll_ = 0;
  bool jumpDown_ = false;
};

/// Hands the player's input to the walking controller and the camera.
/// Keys: Tab locks the pointer, V changes the camera mode, C crouches, E takes a ladder.
class MyPlayer : public Component {
 public:
  Ref<ExampleCharacterCamera> OrbitCamera;
  Ref<Object> CameraFollowPoint;
  Ref<MyCharacterController> Character;
  bool FixedCameraMode = false;  ///< The character faces the camera's way.

  bool EnableZoomToggle = true;  ///< The zoom button goes on from wherever other zooming has left the camera.
  bool EnablePinchZoom = true;
  bool EnableTouchpadRotation = true;  ///< Dragging turns the camera, with a finger or the mouse.
  bool EnableSliderZoom = false;
  bool EnableIntermediateZoom = false;  ///< The zoom button also stops half way.
  Ref<Slider> ZoomSlider;               ///< Optional.

  bool useInputCaching = false;    ///< Moves by the scene's `InputManager`.
  int rightScreenPercent = 60;     ///< Of the screen's width: where the camera is turned and zoomed.
  float touchRotateScale = 0.15f;  ///< Rotation input a pixel.

  void SetFixedCameraMode(bool on);
  void ToggleCameraMode() { SetFixedCameraMode(!FixedCameraMode); }
  void ToggleZoom();
  void OnSliderValueChanged(float value);
  void SyncZoomSystems();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

  PlayerCharacterInputs ReadInputs() const;

  Ref<InputManager> inputManager_;
  LookGestures gestures_;
  std::vector<float> zoomLevels_;
  int zoomIndex_ = 0;  ///< -1 between levels.
};

}  // namespace tumble::course
