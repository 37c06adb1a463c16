#pragma once

#include "platform/scene/object.h"

namespace tumble::services {

/// Gathers the consent to ads, without ever holding them up for long.
class AdMobConsent : public Component {
 public:
  using Completion = std::function<void(const std::string& error)>;

  float timeoutSec = 5;  ///< Real seconds, at least 0.1. It runs while the form is up too.

  /// Calls `onComplete` exactly once: with no error, the consent service's own, or "timeout".
  void GatherConsent(Completion onComplete);

 private:
  Routine Gather(Completion onComplete);
};

}  // namespace tumble::services
