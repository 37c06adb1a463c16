#include "services/ads/ad_break.h"

#include "services/ads/ad_service.h"
#include "services/freeze.h"

namespace tumble::services {

void CoffeeBreakManager::ShowAdWithCoffeeBreak() {
  if (AdMobService::Instance && AdMobService::Instance->CanShowInterstitial()) StartCoffeeBreak();
}

void CoffeeBreakManager::StartCoffeeBreak() {
  StopRoutines();
  isCountingDown_ = true;
  isWaitingForAdClose_ = false;
  SetFrozen(true);
  if (coffeeBreakPanel) coffeeBreakPanel->SetActive(true);
  StartRoutine(Count());
}

void CoffeeBreakManager::EndCoffeeBreak() {
  StopRoutines();
  isCountingDown_ = isWaitingForAdClose_ = false;
  if (coffeeBreakPanel) coffeeBreakPanel->SetActive(false);
  SetFrozen(false);
}

void CoffeeBreakManager::OnStart() {
  if (coffeeBreakPanel) coffeeBreakPanel->SetActive(false);
  if (Require(countdownText, "countdownText")) countdownText->SetText("3");
  if (const auto ads = AdMobService::Instance) {
    ads->OnInterstitialClosed.Subscribe(*this, &CoffeeBreakManager::ContinueCountdown);
    ads->OnInterstitialFailed.Subscribe(*this, &CoffeeBreakManager::OnAdFailed);
  }
}

void CoffeeBreakManager::OnDestroy() {
  // Time scale and volume outlast the scene.
  if (isCountingDown_) SetFrozen(false);
}

Routine CoffeeBreakManager::Count() {
  co_await Show("3", countdownTime);
  co_await Show("2", countdownTime);
  co_await Show("1", countdownTime);
  ShowAd();
  co_await Until([this] { return !isWaitingForAdClose_; });
  if (!isCountingDown_) co_return;
  co_await Show("1", 2 * countdownTime);
  co_await Show("0", zeroDisplayTime);
  EndCoffeeBreak();
}

Routine CoffeeBreakManager::Show(const char* digit, float seconds) {
  countdownText->SetText(digit);
  for (float left = seconds; left > 0; left -= Time::UnscaledDelta()) co_await NextFrame();
}

void CoffeeBreakManager::ShowAd() {
  isWaitingForAdClose_ = true;
  AdMobService::Instance ? AdMobService::Instance->ShowInterstitial() : OnAdFailed();
}

void CoffeeBreakManager::OnAdFailed() {
  if (isWaitingForAdClose_) EndCoffeeBreak();
}

}  // namespace tumble::services
