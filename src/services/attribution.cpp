/*
 * Decides from the install referrer whether attribution runs at all. OnCreate starts the lookup,
 * OnReferrer classifies the install and starts the service unless it is skipped, and LogAdRevenue
 * follows the same IsSkipped rule.
 */
#include "services/attribution.h"

#include "platform/sdk/outside.h"
#include "services/long_lived.h"

namespace tumble::services {

void AppsFlyerAdAndIAPCallbacks::LogAdRevenue(const std::string& network, const std::string& adUnitId,
                                              const std::string& adFormat, const std::string& currency,
                                              double revenue) {
  if (_instance && _instance->IsSkipped()) return;
  sdk::Outside::Get().attribution().ReportRevenue(
      {.network = network, .mediation = "admob", .currency = currency, .amount = revenue},
      {{"ad_unit", adUnitId}, {"ad_type", adFormat}});
}

void AppsFlyerAdAndIAPCallbacks::OnCreate() {
  // A duplicate stops here, so it starts no second lookup.
  if (!BecomeOnlyInstance(*this, _instance)) return;
  sdk::Outside::Get().attribution().LookUpReferrer(
      WhileAlive(*this, [this](std::string error, std::string referrer) { OnReferrer(error, referrer); }));
}

void AppsFlyerAdAndIAPCallbacks::OnReferrer(const std::string& error, const std::string& referrer) {
  // A failed lookup or an empty referrer counts as organic too. A referrer with
  // "utm_source=google-play" is organic; one with another source counts as a campaign.
  isOrganicUser_ = !error.empty() || referrer.empty() || referrer.find("utm_source=google-play") != referrer.npos;
  // Set ahead of the early return, so the check also reads as completed for skipped installs.
  organicCheckCompleted_ = true;
  if (IsSkipped()) return;

  sdk::Attribution& attribution = sdk::Outside::Get().attribution();
  attribution.SetDebug(false);
  attribution.Initialise(appsFlyerDevKey, iosAppId);
  attribution.Start();
}

}  // namespace tumble::services
