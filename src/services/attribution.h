#pragma once

#include "platform/scene/object.h"

namespace tumble::services {

/// Finds out where the install came from, and reports ad revenue for the installs that a campaign brought.
class AppsFlyerAdAndIAPCallbacks : public Component {
 public:
  std::string appsFlyerDevKey;  ///< A secret, from the build's settings.
  std::string iosAppId = "123456789";
  bool skipOrganicUsers = true;  ///< They are neither tracked nor reported.

  static Ref<AppsFlyerAdAndIAPCallbacks> Instance() { return _instance; }
  bool IsOrganicUser() const { return isOrganicUser_; }
  bool OrganicCheckCompleted() const { return organicCheckCompleted_; }

  static void LogAdRevenue(const std::string& network, const std::string& adUnitId, const std::string& adFormat,
                           const std::string& currency, double revenue);

 private:
  static inline Ref<AppsFlyerAdAndIAPCallbacks> _instance;

  void OnCreate() override;
  void OnReferrer(const std::string& error, const std::string& referrer);
  bool IsSkipped() const { return skipOrganicUsers && isOrganicUser_; }

  bool isOrganicUser_ = false;
  bool organicCheckCompleted_ = false;
};

}  // namespace tumble::services
