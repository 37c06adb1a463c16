#pragma once

#include <memory>

#include "platform/core/event.h"
#include "platform/scene/object.h"
#include "platform/sdk/ads.h"
#include "services/main_thread.h"

namespace tumble::services {

struct AdUnitSet {
  std::string interstitial;
  std::string rewarded;
  std::string banner;  ///< Empty for no banner, like `mrec`.
  std::string mrec;
};

struct PaidInfo {
  std::string Format;  ///< "interstitial", "rewarded", "banner" or "mrec".
  std::string AdUnitId;
  std::string Network;
  std::string Currency;
  double Revenue = 0;
};

/// The only code that talks to the ads service. It keeps one ad of each kind loaded and paces the interstitials.
/// Its object also needs an `AdMobConsent`.
class AdMobService : public Component {
 public:
  static inline Ref<AdMobService> Instance;

  AdUnitSet androidIds;
  float interstitialCooldown = 45;    ///< Real seconds, until the remote value is ready.
  float firstInterstitialDelay = 60;  ///< Likewise.
  bool enableDebugLogs = true;

  Event<> OnInterstitialShow;
  Event<> OnInterstitialClosed;
  Event<> OnInterstitialFailed;  ///< Refused, or could not be shown: no close will follow.
  Event<> OnRewardedShow;
  Event<> OnRewardedClick;
  Event<> OnRewardedClosed;
  Event<int> OnUserEarnedReward;  ///< With the id given to `ShowRewarded`, once the game is in front again.
  Event<const PaidInfo&> OnAdPaid;

  /// The units that every load and view asks for.
  const AdUnitSet& IDs() const { return androidIds; }

  bool CanShowInterstitial() const;
  void ShowInterstitial();
  bool HasPassedFirstInterstitialDelay() const;
  float GetFirstInterstitialDelay() const;
  float GetInterstitialCooldown() const;
  void LoadInterstitial() { Load(interstitial_); }

  bool CanShowRewarded() const { return rewarded_.CanShow(); }
  /// The service gives the sound back however the ad ends.
  void ShowRewarded(int rewardid);
  /// Mutes the game and shows the ad. False when none is ready.
  bool TryShowRewarded(int rewardid);
  void LoadRewarded() { Load(rewarded_); }

  /// A view that exists keeps its first position.
  void ShowBanner(sdk::AdPosition position) { Show(banner_, position); }
  void HideBanner() { banner_.Hide(); }
  void DestroyBanner() { banner_.view.reset(); }
  void ShowMREC(sdk::AdPosition position) { Show(mrec_, position); }
  void HideMREC() { mrec_.Hide(); }
  void DestroyMREC() { mrec_.view.reset(); }

  void Log(std::string_view text) const;

 private:
  using Ad = std::shared_ptr<sdk::FullScreenAd>;

  struct Placement {
    const char* title;   ///< In the log.
    const char* format;  ///< In revenue reports.
    std::string AdUnitSet::*unit;
  };
  struct AdSlot : Placement {
    sdk::AdKind kind;
    void (AdMobService::*reload)();
    Ad ad;
    int failedLoads = 0;
    RoutineHandle watchdog;

    void Discard(const Ad& shown);
    bool CanShow() const { return ad && ad->CanShow(); }
  };
  struct ViewSlot : Placement {
    sdk::AdSize size;
    std::unique_ptr<sdk::AdView> view;

    void Hide() const {
      if (view) view->Hide();
    }
  };

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  /// A callback for the ads service, which it may call from any thread: it runs on the main thread, unless this
  /// service has gone by then.
  template <class Action>
  auto Posting(Action action) const {
    return UThread::Posting(*this, std::move(action));
  }

  Routine SetTimers();
  void Present(AdSlot& slot, std::function<void()> earned);
  Routine FailUnlessAnswered(AdSlot* slot, Ad ad);
  Routine GrantWhenInFront(int rewardid);
  void Initialise(const std::string& consentError);
  float PacingValue(std::string_view name, std::optional<int> remote, float fallback) const;
  void Load(AdSlot& slot);
  void OnLoaded(AdSlot& slot, const Ad& ad);
  void OnLoadFailed(AdSlot& slot);
  void OnClosed(AdSlot& slot, const Ad& ad);
  void OnShowFailed(AdSlot& slot, const Ad& ad);
  void Show(ViewSlot& slot, sdk::AdPosition position);
  void OnPaid(const Placement& placement, const std::string& network, const sdk::AdValue& value);

  AdSlot interstitial_{{"Interstitial", "interstitial", &AdUnitSet::interstitial},
                       sdk::AdKind::Interstitial,
                       &AdMobService::LoadInterstitial};
  AdSlot rewarded_{{"Rewarded", "rewarded", &AdUnitSet::rewarded}, sdk::AdKind::Rewarded, &AdMobService::LoadRewarded};
  ViewSlot banner_{{"Banner", "banner", &AdUnitSet::banner}, sdk::AdSize::Banner};
  ViewSlot mrec_{{"MREC", "mrec", &AdUnitSet::mrec}, sdk::AdSize::MediumRectangle};

  bool adTimersInitialized_ = false;
  float sessionStartRealtime_ = 0;
  float nextInterstitialTime_ = 0;
};

}  // namespace tumble::services
