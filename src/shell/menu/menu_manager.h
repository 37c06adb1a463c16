#pragma once

#include "platform/scene/tween.h"
#include "platform/ui/rect.h"
#include "shell/wallet/goods.h"

namespace tumble::shell {

/// The menu's screens, the slide between them, and the four modes that can be bought free of ads.
class MenuManager : public Component {
 public:
  Ref<Object> PlayMenu;
  Ref<Object> levelmenu;  ///< Shown again when the customization screen closes.
  Ref<Object> CustomizationMenu;
  Ref<Object> money;  ///< Shown only with the customization screen.
  std::vector<Ref<Object>> panels;

  Ref<Object> targetObject;  ///< Optional. Moves aside for the customization screen.
  Vec3 moveAxis = kRight;
  float moveDistance = 5;  ///< Metres.
  float moveSpeed = 2;     ///< Metres a second.

  Ref<Rect> uiElementToMove;  ///< Optional. Slides right with it.
  float slideDistance = 100;  ///< Canvas units.
  float slideSpeed = 200;     ///< Canvas units a second.

  // Optional badges on the tiles.
  Ref<Object> towerofhellnoadsimage, slaptowernoadsimage, ropenoadsimage, bridgenoadsimage;

  void OpenCustomizationMenu();
  void CloseCustomizationMenu();
  void MoveForward() { MoveTo(originalPosition_ + Normalized(moveAxis) * moveDistance); }
  void MoveBack() { MoveTo(originalPosition_); }
  void SlideRight() { SlideTo(initialPosition_ + Vec2(slideDistance, 0)); }
  void SlideToInitial() { SlideTo(initialPosition_); }
  /// Hides the others.
  void ShowPanel(int index);

  void UnlockForeverTHIAP() { Unlock(kAdFreeTower); }
  void UnlockForeverSTIAP() { Unlock(kAdFreeSlap); }
  void UnlockForeverRope() { Unlock(kAdFreeRope); }
  void UnlockForeverBridge() { Unlock(kAdFreeBridge); }

 private:
  void OnStart() override;

  void MoveTo(Vec3 position);
  void SlideTo(Vec2 offset);
  void Unlock(const AdFreeMode& mode);
  void ShowBadges();

  Vec3 originalPosition_;
  Vec2 initialPosition_;
  Tween move_;
  Tween slide_;
};

}  // namespace tumble::shell
