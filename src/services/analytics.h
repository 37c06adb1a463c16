#pragma once

#include <string_view>

// The analytics events. Their receivers rely on every blank in the bodies.
namespace tumble::services::analytics {

void ModeStarted(std::string_view sceneName);
void RewardGranted(std::string_view placement);
void InterstitialWatched();
void Purchased(std::string_view productId);

}  // namespace tumble::services::analytics
