/*
 * Finds the visible skin and passes its animator to the controller, the cube and the hand manager.
 * Binding happens at start, shortly afterwards and on every SwitchSkin. Code that changes the
 * active skin by other means has to call SetAnimation itself.
 */
#include "shell/skins/animation_manager.h"

#include "course/player/rope_climbing.h"
#include "course/player/walking_controller.h"
#include "course_modes/slap/slap_hands.h"
#include "platform/animation/animator.h"
#include "shell/skins/accessories.h"
#include "shell/skins/map_skins.h"

namespace tumble::shell {

void Animation_Manager::OnStart() {
  if (!Require(controller, "controller") || !Require(parentObject, "parentObject")) return;
  // Collected once. If a required reference is missing the list stays empty, and binding or
  // switching then returns early.
  skins_ = parentObject->Children();
  SetAnimation();
  StartRoutine(BindSavedSkin());
}

Routine Animation_Manager::BindSavedSkin() {
  // By then the map's manager has swapped the first skin for the saved one.
  co_await Seconds(0.1f);
  // BeginGame puts its work off to a later frame, so the binding below goes by the skin that is
  // already active.
  if (map_manager) map_manager->BeginGame();
  SetAnimation();
}

void Animation_Manager::SetAnimation() {
  if (skins_.empty()) return;
  for (int skin = 0; skin < std::ssize(skins_); ++skin) {
    // The loop has no break: with skins 0 and 3 both active, 3 is bound.
    if (skins_[skin]->IsActive()) index_ = skin;
  }
  const Ref<Animator> animator = skins_[index_]->Get<Animator>();
  controller->_animator = animator;
  if (cube) cube->_animator = animator;
  if (!hand_manager) return;
  hand_manager->animator = animator;
  // An armed hand goes over to the new skin.
  if (hand_manager->isHandEnabled) hand_manager->EnableHand();
}

void Animation_Manager::SwitchSkin(int newIndex) {
  if (newIndex < 0 || newIndex >= std::ssize(skins_)) return;
  // The active flags must change before SetAnimation, which works out the index from them again.
  for (int skin = 0; skin < std::ssize(skins_); ++skin) skins_[skin]->SetActive(skin == newIndex);
  index_ = newIndex;
  SetAnimation();
}

void Animation_Manager::SwitchAccessory(int accessoryIndex) {
  if (skins_.empty()) return;
  if (const auto accessories = skins_[index_]->Get<AccessoriesSkin>()) accessories->SwitchAccessory(accessoryIndex);
}

void Animation_Manager::SwitchHand(int handIndex) {
  if (hand_manager) hand_manager->SwichHand(handIndex);
}

void AnimCorrect::OnEnable() {
  if (const auto animator = object().Get<Animator>()) animator->keepsStateWhenInactive = true;
}

}  // namespace tumble::shell
