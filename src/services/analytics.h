#pragma once

#include <string_view>

// The analytics events. Their receivers rely on every blank in the bodies.
namespace tumble::services::analytics {

void ModeStarted(std::string_view sceneName);
void RewardGranted(std::string_view placement);
void InterstitialWatched();
void Purchased(std::string_view productId);
/// The workshop's plane took off for the `stageNumber`th time; sent at once.
void PlaneLaunched(int stageNumber);

}  // namespace tumble::services::analytics
