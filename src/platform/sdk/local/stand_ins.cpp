/*
 * Gathers the local services in one object that owns them and hands out references to them. They
 * are all made from a single Answers, built on the caller's Script, and Poll has it deliver.
 */
#include "platform/sdk/local/stand_ins.h"

namespace tumble::sdk {
namespace {

class StandIns : public Outside {
 public:
  StandIns(Script& script, const std::filesystem::path& folder)
      : answers_(script), consent_(MakeLocalConsent(answers_, folder)) {}

  Ads& ads() override { return *ads_; }
  Consent& consent() override { return *consent_; }
  RemoteConfig& remoteConfig() override { return *remoteConfig_; }
  Push& push() override { return *push_; }
  Attribution& attribution() override { return *attribution_; }
  Analytics& analytics() override { return *analytics_; }
  AppStore& appStore() override { return *appStore_; }
  Device& device() override { return *device_; }
  Locales& locales() override { return *locales_; }

  void Poll() override { answers_.Deliver(); }

 private:
  // Must stay the first member: the services below are made from it in order of declaration, and
  // are destroyed before it.
  Answers answers_;
  std::unique_ptr<Ads> ads_ = MakeLocalAds(answers_);
  // Made in the constructor's initialiser list, since it alone also needs the folder.
  std::unique_ptr<Consent> consent_;
  std::unique_ptr<RemoteConfig> remoteConfig_ = MakeLocalRemoteConfig(answers_);
  std::unique_ptr<Push> push_ = MakeLocalPush(answers_);
  std::unique_ptr<Attribution> attribution_ = MakeLocalAttribution(answers_);
  std::unique_ptr<Analytics> analytics_ = MakeLocalAnalytics(answers_);
  std::unique_ptr<AppStore> appStore_ = MakeLocalAppStore(answers_);
  std::unique_ptr<Device> device_ = MakeLocalDevice(answers_);
  std::unique_ptr<Locales> locales_ = MakeLocalLocales(answers_);
};

}  // namespace

std::unique_ptr<Outside> MakeStandIns(Script& script, const std::filesystem::path& folder) {
  return std::make_unique<StandIns>(script, folder);
}

}  // namespace tumble::sdk
