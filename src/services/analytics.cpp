/*
 * Turns game events into named reports with small JSON bodies and hands them to the analytics
 * service. Each public function fills one fixed template; the two for watched ads share AdWatched.
 */
#include "services/analytics.h"

#include "platform/sdk/outside.h"

namespace tumble::services::analytics {
namespace {

void Report(const std::string& name, const std::string& body) { sdk::Outside::Get().analytics().Report(name, body); }

void AdWatched(std::string_view type, std::string_view placement) {
  // Doubled braces print as single ones. Values go in unescaped, so a quote or backslash in a
  // placement would break the JSON.
  Report("video_ads_success", fmt::format(R"({{"ad_type":"{}", "placement":"{}"}})", type, placement));
}

}  // namespace

void ModeStarted(std::string_view sceneName) {
  Report("game_mode", fmt::format(R"({{ "mode_name":"{}"}})", sceneName));
}

void RewardGranted(std::string_view placement) { AdWatched("reward", placement); }

void InterstitialWatched() { AdWatched("interstitial", "ad_inter"); }

void Purchased(std::string_view productId) {
  Report("payment_succeed", fmt::format(R"({{ "inapp_id":"{}"}})", productId));
}

void PlaneLaunched(int stageNumber) {
  Report("stage_start_build_plane", fmt::format(R"({{ "stage_number": {} }})", stageNumber));
  sdk::Outside::Get().analytics().Flush();
}

}  // namespace tumble::services::analytics
