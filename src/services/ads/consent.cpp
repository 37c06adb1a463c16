/*
 * Asks for consent and reports the outcome once, polling each frame instead of waiting on the
 * consent service's callbacks. BeginGathering starts the update and, if needed, the form; Gather
 * watches the shared result, CanRequestAds and the clock, and stops at whichever comes first.
 */
#include "services/ads/consent.h"

#include <atomic>

#include "platform/sdk/outside.h"

namespace tumble::services {
namespace {

/// Shared with callbacks that may come on another thread, or after the time-out.
struct Gathering {
  std::string error;  ///< To be read only once `finished` is set.
  std::atomic<bool> finished = false;
};

std::shared_ptr<Gathering> BeginGathering(sdk::Consent& consent) {
  // Held by the callbacks as well, so an answer after the time-out still has somewhere to go.
  const auto gathering = std::make_shared<Gathering>();
  const auto finish = [gathering](std::string error) {
    // The error must be stored before the flag: a reader that sees `finished` may then read the
    // whole string.
    gathering->error = std::move(error);
    gathering->finished = true;
  };
  consent.Update([&consent, finish](std::string error) {
    if (error.empty() && consent.IsRequired()) {
      consent.ShowFormIfRequired(finish);
    } else {
      finish(error);
    }
  });
  return gathering;
}

}  // namespace

void AdMobConsent::GatherConsent(Completion onComplete) {
  if (!onComplete) onComplete = [](const std::string&) {};
  if (sdk::Outside::Get().consent().CanRequestAds()) return onComplete("");
  StartRoutine(Gather(std::move(onComplete)));
}

Routine AdMobConsent::Gather(Completion onComplete) {
  co_await NextFrame();
  sdk::Consent& consent = sdk::Outside::Get().consent();
  const auto gathering = BeginGathering(consent);
  // A timeoutSec of 0 or less still waits 0.1 seconds.
  const double giveUpAt = Time::PreciseReal() + std::max(timeoutSec, 0.1f);
  while (!gathering->finished && !consent.CanRequestAds() && Time::PreciseReal() < giveUpAt) co_await NextFrame();
  onComplete(gathering->finished ? gathering->error : consent.CanRequestAds() ? "" : "timeout");
}

}  // namespace tumble::services
