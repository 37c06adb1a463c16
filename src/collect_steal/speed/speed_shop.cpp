/*
 * Ties the speed board to the speed and money managers. At start each card gets its amount and two
 * callbacks, then the board subscribes to changes of points, speed, prices and coins. Each of
 * those events leads to Refresh, which reads the managers afresh and pushes the figures into the
 * cards, so the board keeps no points or prices of its own. A press runs from the card's callback
 * to Purchase or Grant, which ask the speed manager and refresh again.
 */
#include "collect_steal/speed/speed_shop.h"

#include "collect_steal/coins.h"
#include "collect_steal/on_press.h"
#include "collect_steal/short_number.h"
#include "collect_steal/speed/player_speed_manager.h"
#include "collect_steal/start_up.h"
#include "platform/audio/audio_source.h"
#include "platform/core/text.h"
#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "shell/wallet/money_manager.h"
#include "shell/widgets/button_3d_clicker.h"

namespace tumble::collect_steal {
// The test reads the unrounded price, so 999.6 still takes the first branch and shows as 1000,
// while 1000 itself goes to ShortNumber.
std::string SpeedPurchaseCardUI::PriceText(float price) {
  if (price < 1000) return std::to_string(RoundToInt(price));
  return ShortNumber(price);
}

// The press handlers hold this card's address, so the card has to stay where it is for as long as
// its buttons can be pressed.
void SpeedPurchaseCardUI::Initialize(int amount, std::function<void(int)> onPurchase, std::function<void(int)> onIAP) {
  speedAmount = amount;
  onPurchaseCallback = std::move(onPurchase);
  onIAPCallback = std::move(onIAP);
  ReplaceOnPress(purchaseButton, nullptr, [this] {
    if (onPurchaseCallback) onPurchaseCallback(speedAmount);
  });
  ReplaceOnPress(iapButton, nullptr, [this] {
    if (onIAPCallback) onIAPCallback(speedAmount);
  });
}

void SpeedPurchaseCardUI::UpdateUI(int currentPoints, int afterPoints, float price, bool canAfford) {
  if (currentPointsText) currentPointsText->SetText(std::to_string(currentPoints));
  if (afterUpgradePointsText) afterUpgradePointsText->SetText(std::to_string(afterPoints));
  if (priceText) priceText->SetText(PriceText(price));
  // The last update decides what a press does. If the coins have changed since, TryPurchaseSpeed
  // still has the final word, and a refusal plays the error sound.
  if (canAfford) {
    ReplaceOnPress(purchaseButton, nullptr, [this] {
      if (onPurchaseCallback) onPurchaseCallback(speedAmount);
    });
  } else {
    ReplaceOnPress(purchaseButton, nullptr, [this] { shownomoney(); });
  }
}

void SpeedPurchaseCardUI::shownomoney() {
  if (Nomaoney) Nomaoney->SetActive(true);
}

void SpeedShopUI::OnCreate() {
  if (!audioSource) {
    audioSource = object().Add<AudioSource>();
    audioSource->positional = true;
  }
}

void SpeedShopUI::OnStart() {
  const auto purchase = WhileAlive(*this, [this](int amount) { Purchase(amount); });
  const auto grant = WhileAlive(*this, [this](int amount) { Grant(amount); });
  for (auto [card, amount] : {std::pair{&card1, 1}, {&card5, 5}, {&card10, 10}}) {
    card->Initialize(amount, purchase, grant);
    for (const Ref<Button>& button : {card->purchaseButton, card->iapButton}) {
      if (button) button->object().GetOrAdd<shell::Button3DClicker>();
    }
  }
  // Subscribed once the cards have their amounts: Refresh prices each card by its speedAmount,
  // which is 1 on all of them until Initialize runs.
  if (speedManager) {
    speedManager->OnSpeedPointsChanged.Subscribe(*this, [this](int) { Refresh(); });
    speedManager->OnSpeedChanged.Subscribe(*this, [this](float) { Refresh(); });
    speedManager->OnPricesChanged.Subscribe(*this, [this] { Refresh(); });
  }
  if (moneyManager) moneyManager->OnBucksChanged.Subscribe(*this, [this](int) { Refresh(); });
  StartRoutine(FirstRefresh());
}

Routine SpeedShopUI::FirstRefresh() {
  co_await NextFrame();
  // A player who really has 0 points sits out the full 2 seconds, though an event may refresh the
  // board sooner. Without a speed manager the wait ends at once.
  co_await WaitWhile([this] { return speedManager && speedManager->currentSpeedPoints == 0; }, kFiguresWaitSeconds);
  Refresh();
}

void SpeedShopUI::OnFrame() {
  if (!enableBillboard || !canvas) return;
  // Takes over the camera's rotation instead of turning towards its position, so the board stays
  // parallel to the view wherever the camera stands.
  if (const auto camera = Camera::Main()) canvas->transform().SetRotation(camera->transform().rotation());
}

void SpeedShopUI::Refresh() {
  if (!speedManager) return;
  const int points = speedManager->currentSpeedPoints;
  if (globalCurrentSpeedText) globalCurrentSpeedText->SetText(FixedText(speedManager->CurrentSpeed(), 1));
  if (globalSpeedPointsText) globalSpeedPointsText->SetText(std::to_string(points));
  for (SpeedPurchaseCardUI* card : {&card1, &card5, &card10}) {
    const float price = speedManager->GetPriceForPoints(card->speedAmount);
    // Without a money manager no price counts as payable, and every coin button opens its card's
    // panel.
    const bool canAfford = moneyManager && CanPay(price, moneyManager->Bucks);
    card->UpdateUI(points, speedManager->PointsAfter(card->speedAmount), price, canAfford);
  }
}

void SpeedShopUI::Play(const Ref<AudioClip>& clip) {
  if (clip && audioSource) audioSource->PlayOnce(clip);
}

void SpeedShopUI::Purchase(int amount) {
  if (!speedManager) return;
  if (speedManager->TryPurchaseSpeed(amount)) {
    Play(purchaseSound);
    if (enableLogging) Log::Info("[SpeedShopUI] Successfully purchased +{} speed", amount);
  } else {
    Play(errorSound);
    if (enableLogging) Log::Info("[SpeedShopUI] Failed to purchase +{} speed (not enough money)", amount);
  }
  Refresh();
}

void SpeedShopUI::Grant(int amount) {
  if (!speedManager) return;
  if (speedManager->PurchaseSpeedIAP(amount)) {
    Play(purchaseSound);
    if (enableLogging) Log::Info("[SpeedShopUI] IAP: Successfully added +{} speed (free)", amount);
  }
  Refresh();
}

}  // namespace tumble::collect_steal
