/*
 * Opens and closes the customization screen while a scene object and a UI element glide aside and
 * back. OnStart records both rest positions, and each glide sets out from wherever its target is
 * now, so opening and closing can interrupt one another. A purchase is stored first, then shown on
 * its badge and reported.
 */
#include "shell/menu/menu_manager.h"

#include "platform/storage/preferences.h"
#include "services/analytics.h"
#include "shell/skins/skin_shop.h"

namespace tumble::shell {

void MenuManager::OnStart() {
  if (targetObject) originalPosition_ = targetObject->transform().position();
  if (uiElementToMove) initialPosition_ = uiElementToMove->offset();
  ShowBadges();
}

void MenuManager::OpenCustomizationMenu() {
  PlayMenu->SetActive(false);
  CustomizationMenu->SetActive(true);
  money->SetActive(true);
  if (const auto shop = object().Get<SkinsManager>()) {
    shop->diactivatebuybtn();
    shop->UpdateBuyButtonForSkin();
  }
  MoveForward();
  SlideRight();
}

void MenuManager::CloseCustomizationMenu() {
  SlideToInitial();
  MoveBack();
  levelmenu->SetActive(true);
  CustomizationMenu->SetActive(false);
  money->SetActive(false);
}

void MenuManager::ShowPanel(int index) {
  // An index outside the list, such as -1, hides every panel.
  for (int i = 0; i < std::ssize(panels); ++i) panels[i]->SetActive(i == index);
}

void MenuManager::MoveTo(Vec3 position) {
  if (!targetObject) return;
  move_.Stop();
  Transform& moved = targetObject->transform();
  // Dividing by the speed keeps the pace equal for a glide cut short: 5 m at 2 m/s take 2.5 s, 1 m
  // takes 0.5 s.
  move_ = Tween::MoveTo(moved, position, Distance(moved.position(), position) / moveSpeed).With(Ease::Linear);
}

void MenuManager::SlideTo(Vec2 offset) {
  if (!uiElementToMove) return;
  slide_.Stop();
  // Captured by value, so a running slide keeps its own rectangle even if the member is
  // reassigned.
  const Ref<Rect> rect = uiElementToMove;
  const Vec2 start = rect->offset();
  slide_ = Tween::Run(rect->object(), Distance(start, offset) / slideSpeed, [=](float t) {
             rect->SetOffset(Lerp(start, offset, t));
           }).With(Ease::Linear);
}

void MenuManager::Unlock(const AdFreeMode& mode) {
  Preferences::SetInt(mode.key, 1);
  Preferences::Flush();
  ShowBadges();
  services::analytics::Purchased(mode.productId);
}

void MenuManager::ShowBadges() {
  const auto show = [](const AdFreeMode& mode, Ref<Object> badge) {
    // Badges are switched on here but not off, so a mode that is not owned keeps its badge as
    // authored.
    if (badge && mode.IsOwned()) badge->SetActive(true);
  };
  show(kAdFreeTower, towerofhellnoadsimage);
  show(kAdFreeSlap, slaptowernoadsimage);
  show(kAdFreeRope, ropenoadsimage);
  show(kAdFreeBridge, bridgenoadsimage);
}

}  // namespace tumble::shell
