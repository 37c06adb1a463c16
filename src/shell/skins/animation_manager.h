#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tumble::course {
class MyCharacterController;
class PlayerCubeController;
}  // namespace tumble::course
namespace tumble::course_modes {
class SlapHandManager;
}

namespace tumble::shell {

class MapSkinManager;

/// Hands the animator of the player's visible skin to whatever moves the player.
class Animation_Manager : public Component {
 public:
  Ref<course::MyCharacterController> controller;
  Ref<course::PlayerCubeController> cube;           ///< Optional.
  Ref<course_modes::SlapHandManager> hand_manager;  ///< Optional.
  Ref<Object> parentObject;                         ///< Its only children are the skins.
  Ref<MapSkinManager> map_manager;                  ///< Optional.

  /// The skin that was last bound.
  int index() const { return index_; }

  /// Binds the last active skin, or the same one again while all are hidden.
  void SetAnimation();
  /// Ignores a skin that does not exist.
  void SwitchSkin(int newIndex);
  void SwitchAccessory(int accessoryIndex);
  void SwitchHand(int handIndex);

 private:
  void OnStart() override;

  Routine BindSavedSkin();

  std::vector<Ref<Object>> skins_;
  int index_ = 0;
};

/// Lets the animator on its object keep its state while that is hidden.
class AnimCorrect : public Component {
 private:
  void OnEnable() override;
};

}  // namespace tumble::shell
