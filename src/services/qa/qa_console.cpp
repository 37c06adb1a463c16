/*
 * Gives testers buttons that call the ad, consent, age and update code directly, and a label that
 * shows the current state. Each button is bound to a log line and an action, so a press shows up
 * in the log before its effects. The actions look up their service when pressed and log a line
 * when it is missing, so the console also works in scenes without those services.
 */
#include "services/qa/qa_console.h"

#include "platform/core/text.h"
#include "platform/scene/scene.h"
#include "platform/sdk/outside.h"
#include "platform/storage/preferences.h"
#include "services/ads/ad_service.h"
#include "services/ads/consent.h"
#include "services/launch.h"
#include "services/prompts/age_gate.h"
#include "services/qa/qa_log.h"

namespace tumble::services {
namespace {

/// No grant answers it.
constexpr int kTestReward = 0;

// Wraps an action so that the service is looked up at each press. A service that appears after the
// buttons were bound is therefore still found.
std::function<void()> WithAds(std::function<void(AdMobService&)> action) {
  return [action] {
    if (AdMobService::Instance) {
      action(*AdMobService::Instance);
    } else {
      QALog::Log("AdMobService == null");
    }
  };
}

void TryInterstitial(AdMobService& ads) {
  // The line only informs the tester; the show call below is made either way.
  if (!ads.CanShowInterstitial()) QALog::Log("Interstitial not ready or cooldown");
  ads.ShowInterstitial();
}

void TryRewarded(AdMobService& ads) {
  if (!ads.CanShowRewarded()) QALog::Log("Rewarded not ready");
  ads.ShowRewarded(kTestReward);
}

void ForgetAge() {
  // `AgeGatePopup::HasSelection` tests for this key, so the next `AgeGateService` to start can ask
  // again if its gate is required.
  Preferences::Delete(AgeGatePopup::Key);
  Preferences::Flush();
}

void ResetConsent() {
  sdk::Consent& service = sdk::Outside::Get().consent();
  // The reset comes before the lookup, so it is done even when the scene has no `AdMobConsent` to
  // ask again.
  service.Reset();
  const auto consent = Scene::Active().Find<AdMobConsent>();
  if (!consent) return QALog::Log("AdMobConsent not found in scene");
  consent->GatherConsent([&service](const std::string& error) {
    if (!error.empty()) QALog::Log("Consent SDK: " + error);
    QALog::Log(fmt::format("CanRequestAds: {}", FlagText(service.CanRequestAds())));
  });
}

void CheckForUpdate() {
  if (AppUpdateService::instance) {
    AppUpdateService::instance->CheckForUpdate();
  } else {
    QALog::Log("AppUpdateService not found");
  }
}

}  // namespace

void QAConsoleUI::OnStart() {
  Bind(btnShowBannerTop, "Show Banner (Top)", WithAds([](auto& ads) { ads.ShowBanner(sdk::AdPosition::Top); }));
  // A pointer to a member function fits here, because `std::function` calls it on the service
  // reference it is given.
  Bind(btnHideBanner, "Hide Banner", WithAds(&AdMobService::HideBanner));
  Bind(btnShowMREC, "Show MREC (BottomRight)", WithAds([](auto& ads) { ads.ShowMREC(sdk::AdPosition::BottomRight); }));
  Bind(btnHideMREC, "Hide MREC", WithAds(&AdMobService::HideMREC));
  Bind(btnShowInterstitial, "Try Show Interstitial", WithAds(TryInterstitial));
  Bind(btnShowRewarded, "Try Show Rewarded", WithAds(TryRewarded));
  Bind(btnResetSaves, "Reset stored answers", ForgetAge);
  Bind(btnResetConsent, "Reset consent and request again", ResetConsent);
  Bind(btnCheckUpdate, "CheckForUpdate()", CheckForUpdate);

  // Unlike the buttons, these lines depend on the service being there when the console starts.
  if (const auto ads = AdMobService::Instance) {
    ads->OnInterstitialClosed.Subscribe(*this, [] { QALog::Log("Interstitial closed"); });
    ads->OnRewardedClosed.Subscribe(*this, [] { QALog::Log("Rewarded closed"); });
    ads->OnUserEarnedReward.Subscribe(*this, [](int) { QALog::Log("User earned reward"); });
  }
  CallRepeating(0.5f, 1, &QAConsoleUI::RefreshState);
}

void QAConsoleUI::Bind(Ref<Button> button, std::string line, std::function<void()> action) {
  if (!button) return;
  // The line and the action are captured by value, since the parameters end with this call while
  // the handler stays with the button.
  button->onClick.Subscribe(*this, [line, action] {
    QALog::Log(line);
    action();
  });
}

void QAConsoleUI::RefreshState() {
  if (!stateText) return;
  const auto ads = AdMobService::Instance;
  // A missing service reads as not ready.
  stateText->SetText(fmt::format("Consent CanRequestAds: {}\nInterstitial ready: {}\nRewarded ready: {}\nAge group: {}",
                                 FlagText(sdk::Outside::Get().consent().CanRequestAds()),
                                 FlagText(ads && ads->CanShowInterstitial()), FlagText(ads && ads->CanShowRewarded()),
                                 Preferences::GetString(AgeGatePopup::Key, "(not selected)")));
}

}  // namespace tumble::services
