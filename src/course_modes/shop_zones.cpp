/*
 * Switches off a VIP gate with its sign, and shows or hides a shop panel as the player comes and
 * goes.
 */
#include "course_modes/shop_zones.h"

#include "platform/physics/collider.h"
#include "shell/wallet/money_manager.h"

namespace tumble::course_modes {

void VipManager::DiactivateBoxColliderVIP() {
  canvas3d->SetActive(false);
  _vipBoxCollider->SetEnabled(false);
}

void RealShopActivate::OnPlayerEnter() {
  Shop->SetActive(true);
  // Clears the flag before paying, so the next entry pays nothing.
  if (std::exchange(isGiverMoney, false)) moneyManager->AddCurrency(moneyToGet);
}

void RealShopActivate::OnPlayerExit() {
  if (autoclose) Shop->SetActive(false);
}

}  // namespace tumble::course_modes
