#pragma once

#include <span>
#include <vector>

#include "course/bots/bot_fwd.h"
#include "platform/scene/object.h"

namespace tumble::course {

/// Shows one of `skins`, drawn at random, and hides the others. Empty when there are none.
Ref<Object> ShowOneOf(std::span<const Ref<Object>> skins);
void HideAll(std::span<const Ref<Object>> skins);

/// Shows one of a bot's skins, and has its `Activator` dress it.
class BotLooks {
 public:
  explicit BotLooks(BotConntrollerMovingToPoints& bot) : bot_(bot) {}

  void CollectSkins();
  /// Hides the trails and every skin.
  void CloseMeshes();
  /// Shows a random skin. Its accessories follow a second later.
  void UpdateMeshes();
  /// Takes the animator of the skin that is shown already.
  void AnimationActivate();
  void SetVisualsActive(bool on);
  void RestoreMeshLocalPose();

 private:
  void TakeAnimatorOf(Object& skin);
  Routine ActivateAcces();

  BotConntrollerMovingToPoints& bot_;
  std::vector<Ref<Object>> meshes_;
  RoutineHandle dressing_;
};

}  // namespace tumble::course
