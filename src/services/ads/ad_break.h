#pragma once

#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace tumble::services {

/// Freezes the game and counts 3, 2, 1 before an interstitial, and 1, 0 after it. It sits on the wallet's object.
class CoffeeBreakManager : public Component {
 public:
  Ref<Object> coffeeBreakPanel;  ///< Optional. Never this object or one above it.
  Ref<Label> countdownText;
  float countdownTime = 0.55f;   ///< Unscaled seconds a digit.
  float zeroDisplayTime = 0.2f;  ///< Likewise, for the last.

  /// Does nothing unless an interstitial may be shown now. During a break it starts over.
  void ShowAdWithCoffeeBreak();
  void StartCoffeeBreak();
  void EndCoffeeBreak();

 private:
  void OnStart() override;
  void OnDestroy() override;

  /// 3, 2, 1 and the ad.
  Routine CountToTheAd();
  /// The ad has closed: 1 and 0 again, then the game goes on.
  void ContinueCountdown();
  Routine CountFromTheAd();
  Routine Show(const char* digit, float seconds);
  void ShowAd();
  void OnAdFailed();

  bool isCountingDown_ = false;
  bool isWaitingForAdClose_ = false;
};

}  // namespace tumble::services
