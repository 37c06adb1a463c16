/*
 * Loads, shows and replaces full-screen ads, and reports what they and the banner views earn.
 * Start-up runs two independent paths: SetTimers waits for the remote settings and opens the
 * pacing, while consent leads to Initialise and the first loads. A full-screen ad then goes round
 * a loop: Load, OnLoaded, Present, and OnClosed or OnShowFailed, which discard it and load the
 * next. Callbacks from the ads service pass through Posting, so slots and timers are touched on
 * the main thread.
 */
#include "services/ads/ad_service.h"

#include "platform/audio/audio.h"
#include "platform/core/text.h"
#include "platform/game/application.h"
#include "platform/sdk/outside.h"
#include "services/ads/consent.h"
#include "services/analytics.h"
#include "services/attribution.h"
#include "services/freeze.h"
#include "services/long_lived.h"
#include "services/remote_settings.h"

namespace tumble::services {
namespace {

// Caps the wait between load attempts at 2 to the power 6, which is 64 seconds.
constexpr int kLongestRetryPower = 6;
constexpr float kLongestSilence = 5;

// Accepts shared and unique pointers alike. A null one, an empty name and an exception all give
// "admob".
std::string NetworkOf(const auto& adOrView) {
  try {
    if (std::string name = adOrView ? adOrView->AdapterName() : ""; !name.empty()) return name;
  } catch (const std::exception&) {
    // The name only labels a report, which is worth sending without it.
  }
  return "admob";
}

}  // namespace

// The slot may hold a newer ad by the time `shown` ends, so the slot is emptied only if it still
// holds that same ad.
void AdMobService::AdSlot::Discard(const Ad& shown) {
  watchdog.Stop();
  shown->Destroy();
  if (ad == shown) ad.reset();
}

void AdMobService::OnCreate() { BecomeOnlyInstance(*this, Instance); }

void AdMobService::OnStart() {
  // Started before the consent check, so the pacing clock doesn't depend on the user's answer.
  StartRoutine(SetTimers());
  const auto consent = object().Get<AdMobConsent>();
  if (!Require(consent, "consentController")) return;
  consent->GatherConsent(WhileAlive(*this, [this](const std::string& error) { Initialise(error); }));
}

void AdMobService::OnDestroy() {
  for (AdSlot* slot : {&interstitial_, &rewarded_}) {
    if (slot->ad) slot->ad->Destroy();
  }
  DestroyBanner();
  DestroyMREC();
}

void AdMobService::Initialise(const std::string& consentError) {
  // A consent error is only logged; initialisation goes on in either case.
  if (!consentError.empty()) Log("Consent error: " + consentError);
  sdk::Outside::Get().ads().Initialise(Posting([this] {
    Log("AdMob initialized");
    Log(fmt::format("Current first interstitial delay = {}", GetFirstInterstitialDelay()));
    Log(fmt::format("Current interstitial cooldown = {}", GetInterstitialCooldown()));
    LoadInterstitial();
    LoadRewarded();
  }));
}

Routine AdMobService::SetTimers() {
  Log("Waiting for FirebaseManager...");
  co_await FirebaseManager::WaitUntilReady();
  const float delay = GetFirstInterstitialDelay();
  // The first delay counts from the moment the remote settings are ready, not from launch: ready
  // at 10 with a delay of 60 allows the first interstitial at 70.
  sessionStartRealtime_ = Time::Real();
  nextInterstitialTime_ = sessionStartRealtime_ + delay;
  adTimersInitialized_ = true;
  Log("Ad timers initialized.");
  Log(fmt::format("First interstitial delay = {}", delay));
  Log(fmt::format("Interstitial cooldown = {}", GetInterstitialCooldown()));
  Log(fmt::format("Next interstitial allowed at = {}", nextInterstitialTime_));
}

float AdMobService::GetFirstInterstitialDelay() const {
  const auto remote = FirebaseManager::IfReady();
  return PacingValue("GetFirstInterstitialDelay", remote ? std::optional(remote->AdsFirstShowDelaySec()) : std::nullopt,
                     firstInterstitialDelay);
}

float AdMobService::GetInterstitialCooldown() const {
  const auto remote = FirebaseManager::IfReady();
  return PacingValue("GetInterstitialCooldown",
                     remote ? std::optional(remote->AdsBetweenInterstitialSec()) : std::nullopt, interstitialCooldown);
}

float AdMobService::PacingValue(std::string_view name, std::optional<int> remote, float fallback) const {
  // A remote value wins even when it is 0, which means no wait; the local one serves only while
  // there is no remote. Negative values become 0.
  const float seconds = std::max(remote ? static_cast<float>(*remote) : fallback, 0.0f);
  Log(fmt::format("{} FROM {} = {}", name, remote ? "FIREBASE" : "LOCAL FALLBACK", seconds));
  return seconds;
}

bool AdMobService::HasPassedFirstInterstitialDelay() const {
  // Reads the delay afresh on each call, while nextInterstitialTime_ keeps the value it was
  // computed with. CanShowInterstitial needs both to have passed.
  return Time::Real() >= sessionStartRealtime_ + GetFirstInterstitialDelay();
}

bool AdMobService::CanShowInterstitial() const {
  // Until SetTimers has run, nextInterstitialTime_ is 0 and would count as a cooldown already
  // over.
  if (!adTimersInitialized_) {
    Log("CanShowInterstitial = false, timers not initialized yet");
    return false;
  }
  const bool adLoaded = interstitial_.CanShow();
  const bool firstDelayPassed = HasPassedFirstInterstitialDelay();
  const bool cooldownPassed = Time::Real() >= nextInterstitialTime_;
  Log(fmt::format(
      "CanShowInterstitial check: adLoaded={}, firstDelayPassed={}, cooldownPassed={}, now={}, nextInterstitialTime={}",
      FlagText(adLoaded), FlagText(firstDelayPassed), FlagText(cooldownPassed), Time::Real(), nextInterstitialTime_));
  return adLoaded && firstDelayPassed && cooldownPassed;
}

void AdMobService::ShowInterstitial() {
  if (CanShowInterstitial()) return Present(interstitial_, {});
  Log("ShowInterstitial blocked");
  // A refusal is raised like a failed show, so that a caller waiting for an answer, such as
  // CoffeeBreakManager, gets one. It arrives before this method returns.
  OnInterstitialFailed.Raise();
}

void AdMobService::ShowRewarded(int rewardid) {
  // Unlike a refused interstitial, this raises no event; TryShowRewarded tells the caller through
  // its result.
  if (!CanShowRewarded()) return Log("ShowRewarded blocked");
  Present(rewarded_, Posting([this, rewardid] { StartRoutine(GrantWhenInFront(rewardid)); }));
}

bool AdMobService::TryShowRewarded(int rewardid) {
  if (!CanShowRewarded()) return false;
  ShowRewarded(rewardid);
  // OnClosed and OnShowFailed set the volume back to 1 for the rewarded slot.
  Audio::SetVolume(0);
  return true;
}

void AdMobService::Present(AdSlot& slot, std::function<void()> earned) {
  // Runs before Show, so that an answer finds the watchdog in place to stop.
  slot.watchdog = StartRoutine(FailUnlessAnswered(&slot, slot.ad));
  slot.ad->Show(std::move(earned));
}

// Takes the ad by value, so the waiting routine keeps it alive even if the slot lets go of it.
Routine AdMobService::FailUnlessAnswered(AdSlot* slot, Ad ad) {
  // The game waits muted or frozen. Unscaled time stands still behind an ad, so only silence lets this run out.
  co_await UnscaledSeconds(kLongestSilence);
  OnShowFailed(*slot, ad);
}

// Runs apart from OnClosed, so listeners can't count on the reward coming before or after
// OnRewardedClosed.
Routine AdMobService::GrantWhenInFront(int rewardid) {
  co_await NextFrame();
  co_await Until(Application::HasFocus);
  OnUserEarnedReward.Raise(rewardid);
}

void AdMobService::Load(AdSlot& slot) {
  sdk::Outside::Get().ads().Load(slot.kind, androidIds.*slot.unit,
                                 Posting([this, &slot](const Ad& ad, const std::string& error) {
                                   // Success needs both an ad and an empty error; any other answer
                                   // counts as a failed load and is retried.
                                   if (ad && error.empty()) {
                                     OnLoaded(slot, ad);
                                   } else {
                                     OnLoadFailed(slot);
                                   }
                                 }));
}

void AdMobService::OnLoaded(AdSlot& slot, const Ad& ad) {
  // Covers a load that finishes while an earlier ad is still unused. An ad that can no longer be
  // shown is just replaced here; its own callbacks still hold it for Discard.
  if (slot.CanShow()) slot.ad->Destroy();
  slot.ad = ad;
  slot.failedLoads = 0;
  Log(fmt::format("{} loaded", slot.title));

  const bool rewarded = &slot == &rewarded_;
  // The closed and failed callbacks copy `ad`, so each discards the ad it belongs to, whatever the
  // slot holds by then. The network name is read once, here, whereas a view's is read at each
  // payment.
  ad->Listen({
      .opened = Posting([this, &slot, rewarded] {
        // Opening is the answer the watchdog waits for; left running, it could report an ad on
        // screen as failed.
        slot.watchdog.Stop();
        Log(fmt::format("{} opened", slot.title));
        (rewarded ? OnRewardedShow : OnInterstitialShow).Raise();
      }),
      .closed = Posting([this, &slot, ad] { OnClosed(slot, ad); }),
      .failed = Posting([this, &slot, ad] { OnShowFailed(slot, ad); }),
      .clicked = Posting([this, rewarded] {
        if (!rewarded) return;
        Log("Rewarded clicked");
        OnRewardedClick.Raise();
      }),
      .paid =
          Posting([this, &slot, network = NetworkOf(ad)](const sdk::AdValue& value) { OnPaid(slot, network, value); }),
  });
}

void AdMobService::OnLoadFailed(AdSlot& slot) {
  // The count goes up here, inside the message's arguments, which are evaluated even with debug
  // logs off.
  Log(fmt::format("{} load failed. Retry = {}", slot.title, ++slot.failedLoads));
  // The wait doubles with each failure in a row: 2 seconds, 4, 8 and so on up to 64. OnLoaded sets
  // the count back to 0.
  CallAfter(static_cast<float>(1 << std::min(slot.failedLoads, kLongestRetryPower)), slot.reload);
}

void AdMobService::OnClosed(AdSlot& slot, const Ad& ad) {
  Log(fmt::format("{} closed", slot.title));
  slot.Discard(ad);
  if (&slot == &rewarded_) {
    Audio::SetVolume(1);
    OnRewardedClosed.Raise();
  } else {
    const float cooldown = GetInterstitialCooldown();
    // Counted from the close, not from the opening: a close at 100 with a cooldown of 45 allows
    // the next at 145. Set before the event is raised, so listeners that ask CanShowInterstitial
    // already meet the new limit.
    nextInterstitialTime_ = Time::Real() + cooldown;
    Log(fmt::format("Next interstitial allowed in {} sec", cooldown));
    if (IsLive()) analytics::InterstitialWatched();
    OnInterstitialClosed.Raise();
  }
  Load(slot);
}

void AdMobService::OnShowFailed(AdSlot& slot, const Ad& ad) {
  Log(fmt::format("{} fullscreen failed", slot.title));
  slot.Discard(ad);
  if (&slot == &rewarded_) {
    Audio::SetVolume(1);
  } else {
    // The cooldown is left as it was, since no interstitial was watched; the next one waits only
    // for its load.
    OnInterstitialFailed.Raise();
  }
  Load(slot);
}

void AdMobService::Show(ViewSlot& slot, sdk::AdPosition position) {
  const std::string& unitId = androidIds.*slot.unit;
  if (unitId.empty()) return;
  // Created, given its callbacks and loaded once; later calls only show it. After DestroyBanner or
  // DestroyMREC the next call builds a new view, at the position given then.
  if (!slot.view) {
    slot.view = sdk::Outside::Get().ads().CreateView(unitId, slot.size, position);
    slot.view->Load({
        .loaded = Posting([this, &slot] { Log(fmt::format("{} loaded", slot.title)); }),
        .failed = Posting([&slot](const std::string& error) {
          tumble::Log::Error("[AdMobService] {} failed: {}", slot.title, error);
        }),
        .paid = Posting([this, &slot](const sdk::AdValue& value) { OnPaid(slot, NetworkOf(slot.view), value); }),
    });
  }
  slot.view->Show();
}

void AdMobService::OnPaid(const Placement& placement, const std::string& network, const sdk::AdValue& value) {
  // Revenue arrives in millionths of the currency, so 2500 becomes 0.0025. An empty currency is
  // reported as USD.
  const PaidInfo paid{.Format = placement.format,
                      .AdUnitId = androidIds.*placement.unit,
                      .Network = network,
                      .Currency = value.currency.empty() ? "USD" : value.currency,
                      .Revenue = static_cast<double>(value.millionths) / 1e6};
  OnAdPaid.Raise(paid);
  AppsFlyerAdAndIAPCallbacks::LogAdRevenue(paid.Network, paid.AdUnitId, paid.Format, paid.Currency, paid.Revenue);
}

void AdMobService::Log(std::string_view text) const {
  if (enableDebugLogs) tumble::Log::Info("[AdMobService] {}", text);
}

}  // namespace tumble::services
