#pragma once

#include "course/player/lobby/lobby_controller.h"
#include "course/player/orbit_camera.h"

namespace tumble::course {

/// Hands the player's input to the lobby's walking controller and the camera.
/// Keys: Tab hides and locks the pointer, C crouches.
class ExamplePlayer : public Component {
 public:
  Ref<ExampleCharacterController> Character;
  Ref<ExampleCharacterCamera> CharacterCamera;
  float scrollData = 0;  ///< Above 0 holds the camera nearer than its default, below 0 farther; 0 leaves it free.

  bool Camboll = true;  ///< The stick is read from the camera's point of view; otherwise forward is +z.
  bool isCursorVisible = true;
  float scrollInput = 0;  ///< The latest frame's zoom input.

  /// Takes the scene's camera.
  void Set();
  /// The camera follows the character.
  void SetCameraNew();
  /// The camera stays where it is.
  void SetCameraLast() { CharacterCamera->StopFollowing(); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void ShowCursor(bool visible);
  void TurnCameraWithPlatform();

  Ref<Collider> platform_;  ///< What was underfoot in the last frame,
  Quat platformRotation_;   ///< and how it stood.
};

}  // namespace tumble::course
