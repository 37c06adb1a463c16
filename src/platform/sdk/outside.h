#pragma once

#include "platform/core/current.h"
#include "platform/sdk/ads.h"
#include "platform/sdk/app_store.h"
#include "platform/sdk/cloud.h"
#include "platform/sdk/device.h"

namespace tumble::sdk {

/// The outside services of the running game: `sdk::Outside::Get().analytics()`. A program hands in its own set.
/// A callback may outlive whoever gave it: wrap it in `WhileAlive`.
class Outside : public Current<Outside> {
 public:
  virtual ~Outside() = default;

  virtual Ads& ads() = 0;
  virtual Consent& consent() = 0;
  virtual RemoteConfig& remoteConfig() = 0;
  virtual Push& push() = 0;
  virtual Attribution& attribution() = 0;
  virtual Analytics& analytics() = 0;
  virtual AppStore& appStore() = 0;
  virtual Device& device() = 0;
  virtual Locales& locales() = 0;

  /// Called at the start of each frame, also while the game is covered.
  virtual void Poll() = 0;
};

}  // namespace tumble::sdk
