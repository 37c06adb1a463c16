/*
 * Offers the club or the bought hand through the wallet when the player enters, and calls offAll
 * when it leaves.
 */
#include "course_modes/slap/slap_hands.h"
#include "platform/scene/scene.h"
#include "shell/wallet/money_manager.h"

namespace tumble::course_modes {

void HandTrigger::OnStart() {
  if (!moneyManager) moneyManager = Scene::Active().Find<shell::MoneyManager>();
  Require(moneyManager, "moneyManager");
}

// An indexSwicher of 0, the standard hand, opens no panel.
void HandTrigger::OnPlayerEnter() {
  if (!moneyManager) return;
  if (indexSwicher == kClub) moneyManager->TrytoOpenPanelDubinka();
  if (indexSwicher == kBoughtHand) moneyManager->TrytoOpenPanelRuka();
}

void HandTrigger::OnPlayerExit() {
  if (moneyManager) moneyManager->offAll();
}

}  // namespace tumble::course_modes
