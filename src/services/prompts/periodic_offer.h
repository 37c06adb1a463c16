#pragma once

#include "platform/scene/object.h"

namespace tumble::shell {
class Saves;
}

namespace tumble::services {

/// Counts the starts of its scene, and keeps its own object active only on every few, for players who see ads.
class ActivateOnSecondLaunch : public Component {
 public:
  int showEveryNLaunch = 3;           ///< At least 1.
  float minTimeAfterFirstShow = 900;  ///< Seconds since the very first start.
  Ref<shell::Saves> savesData;

  bool CheckShouldShow(int sceneLaunchCount) const;
  bool CheckTimeCondition() const;
  /// For developers.
  void ResetCounters();

 private:
  void OnStart() override;
};

}  // namespace tumble::services
