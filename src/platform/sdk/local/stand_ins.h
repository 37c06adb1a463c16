#pragma once

#include <filesystem>

#include "platform/sdk/local/answers.h"
#include "platform/sdk/outside.h"

// The local stand-ins. They use no network, and never claim that anything was sent, sold or earned.
namespace tumble::sdk {

/// Every service as a stand-in. They keep what they must remember in `folder`.
std::unique_ptr<Outside> MakeStandIns(Script& script, const std::filesystem::path& folder);

std::unique_ptr<Ads> MakeLocalAds(Answers& answers);
std::unique_ptr<Consent> MakeLocalConsent(Answers& answers, const std::filesystem::path& folder);
std::unique_ptr<RemoteConfig> MakeLocalRemoteConfig(Answers& answers);
std::unique_ptr<Push> MakeLocalPush(Answers& answers);
std::unique_ptr<Attribution> MakeLocalAttribution(Answers& answers);
std::unique_ptr<Analytics> MakeLocalAnalytics(Answers& answers);
std::unique_ptr<AppStore> MakeLocalAppStore(Answers& answers);
std::unique_ptr<Device> MakeLocalDevice(Answers& answers);
std::unique_ptr<Locales> MakeLocalLocales(Answers& answers);

}  // namespace tumble::sdk
