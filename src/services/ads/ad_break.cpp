/*
 * Wraps an interstitial in a frozen countdown. StartCoffeeBreak freezes the game and starts the
 * first count, which ends by asking AdMobService for the ad. From there the service's events take
 * over: a close starts the second count, and a failure ends the break at once. Both ways lead to
 * EndCoffeeBreak, which unfreezes the game.
 */
#include "services/ads/ad_break.h"

#include "services/ads/ad_service.h"
#include "services/freeze.h"

namespace tumble::services {

void CoffeeBreakManager::ShowAdWithCoffeeBreak() {
  if (AdMobService::Instance && AdMobService::Instance->CanShowInterstitial()) StartCoffeeBreak();
}

void CoffeeBreakManager::StartCoffeeBreak() {
  // A restart must drop the running count, or two counts would each ask for an ad.
  StopRoutines();
  // Stays set while the ad is up too, until EndCoffeeBreak, so OnDestroy can unfreeze at any
  // stage.
  isCountingDown_ = true;
  isWaitingForAdClose_ = false;
  SetFrozen(true);
  if (coffeeBreakPanel) coffeeBreakPanel->SetActive(true);
  StartRoutine(CountToTheAd());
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

Routine CoffeeBreakManager::CountToTheAd() {
  co_await Show("3", countdownTime);
  co_await Show("2", countdownTime);
  co_await Show("1", countdownTime);
  ShowAd();
}

void CoffeeBreakManager::ContinueCountdown() {
  // A close of an interstitial that this break did not ask for is not its own.
  if (!std::exchange(isWaitingForAdClose_, false)) return;
  StartRoutine(CountFromTheAd());
}

Routine CoffeeBreakManager::CountFromTheAd() {
  // With the defaults this holds for 1.1 seconds, and the zero for 0.2 more.
  co_await Show("1", 2 * countdownTime);
  co_await Show("0", zeroDisplayTime);
  EndCoffeeBreak();
}

Routine CoffeeBreakManager::Show(const char* digit, float seconds) {
  countdownText->SetText(digit);
  co_await UnscaledSeconds(seconds);
}

void CoffeeBreakManager::ShowAd() {
  // Set before the request, because a refusal raises OnInterstitialFailed inside ShowInterstitial.
  // Set afterwards, OnAdFailed would ignore that event and the game would stay frozen.
  isWaitingForAdClose_ = true;
  if (AdMobService::Instance) {
    AdMobService::Instance->ShowInterstitial();
  } else {
    OnAdFailed();
  }
}

void CoffeeBreakManager::OnAdFailed() {
  if (isWaitingForAdClose_) EndCoffeeBreak();
}

}  // namespace tumble::services
