/*
 * Carries out what both wallets have in common: a gain updates the balance, popup and sound, and
 * an ad request either reaches the ad service or raises a notice. Timed calls hide the popup and
 * the notice again. The derived wallet's `RefreshTXT` does the showing and keeping, so it runs
 * after the balance has changed.
 */
#include "shell/wallet/wallet.h"

#include "platform/audio/audio_source.h"
#include "platform/core/math.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "services/ads/ad_service.h"
#include "services/analytics.h"
#include "shell/wallet/goods.h"

namespace tumble::shell {
namespace {

using services::AdMobService;

constexpr float kPopupSeconds = 3;
constexpr float kNotReadySeconds = 4;

}  // namespace

void Wallet::AddCurrency(int value) {
  moneyplus->SetActive(true);
  moneyplustxt->SetText(fmt::format("+{}", value));
  Bucks = SaturatedSum(Bucks, value);
  moneysound->Play();
  RefreshTXT();
  CallAfter(kPopupSeconds, &Wallet::MoneyOff);
}

void Wallet::MoneyOff() {
  moneyplustxt->SetText("");
  moneyplus->SetActive(false);
}

void Wallet::ShowReward(int rew) {
  // Without an ad service the request ends silently; the notice is for a service that could not
  // show the ad.
  if (!AdMobService::Instance || AdMobService::Instance->TryShowRewarded(rew)) return;
  adnotreadyWait->SetActive(true);
  // Restarts the wait: requests at 0 and 3 seconds hide the notice at 7, not at 4.
  CancelCalls(&Wallet::OffADNotReaDY);
  CallAfter(kNotReadySeconds, &Wallet::OffADNotReaDY);
}

void Wallet::OpenMenu() {
  if (AdMobService::Instance) AdMobService::Instance->DestroyBanner();
  Scene::Load(0);
}

void Wallet::GiveMonAnalitycs(int v) {
  const auto pack = std::ranges::find(kCoinPacks, v, &CoinPack::coins);
  if (pack != kCoinPacks.end()) services::analytics::Purchased(pack->productId);
}

void Wallet::RequireFeedback() {
  Require(moneyplus && moneyplustxt && moneysound, "moneyplus, moneyplustxt or moneysound");
  Require(NotEnoughMoney && adnotreadyWait, "NotEnoughMoney or adnotreadyWait");
}

}  // namespace tumble::shell
