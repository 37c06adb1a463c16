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
  /// Puts the rider back on foot where the carpet is: the walking controller and the motor take over again. It does
  /// nothing to a player on foot.
  void Dismount();
  // The names by which the rent timer, a death, a rope, the kill zones and the hop-off button ask for that.
  void EnablePlayerController() { Dismount(); }
  void EnablePlayerControllerForKill() { Dismount(); }
  void OnClickSpace() { Dismount(); }

 private:
  void OnEnable() override;
  void OnFrame() override;

  void ShowFlight(bool flying);
};

}  // namespace tumble::course
