#pragma once

#include "course/player/walking_controller.h"

namespace tumble::course {

/// Flies the player on the magic carpet, through walls too. It sits on the player's root, and is enabled only in
/// flight.
class KoverController : public Component {
 public:
  float moveSpeed = 10;          ///< Metres a second.
  Ref<Object> _cameraTransform;  ///< The carpet flies along its forward.
  Ref<MyCharacterController> _characterController;
  Ref<CharacterMotor> motor;
  std::vector<Ref<Object>> KoverModels;  ///< Shown in flight.
  // Optional.
  Ref<Object> TimerUi;                      ///< Hidden by a dismount.
  Ref<Object> UICheckPoints, uibuttonjump;  ///< Hidden in flight.

  /// Ignored while the player is dead or climbing.
  void Mount();
  /// Dismounts. It does nothing to a player on foot.
  void EnablePlayerController();
  void EnablePlayerControllerForKill() { EnablePlayerController(); }
  void OnClickSpace() { EnablePlayerController(); }

 private:
  void OnEnable() override;
  void OnFrame() override;

  void ShowFlight(bool flying);
};

}  // namespace tumble::course
