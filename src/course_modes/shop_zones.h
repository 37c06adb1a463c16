#pragma once

#include "course/trigger_props.h"

namespace tumble {
class Collider;
}
namespace tumble::shell {
class MoneyManager;
}

namespace tumble::course_modes {

/// The gate of a VIP zone. The wallet opens it.
class VipManager : public Component {
 public:
  Ref<Collider> _vipBoxCollider;
  Ref<Object> canvas3d;  ///< The price sign.

  void DiactivateBoxColliderVIP();
  /// Answers no ad: the VIP zone is only sold.
  void Rewarded(int) {}
};

/// A zone that shows a panel, and may pay a gift on the first entry.
class RealShopActivate : public course::PlayerTrigger {
 public:
  Ref<Object> Shop;
  bool autoclose = false;     ///< Leaving hides the panel again.
  bool isGiverMoney = false;  ///< The next entry pays.
  int moneyToGet = 0;         ///< Coins.
  Ref<shell::MoneyManager> moneyManager;

 private:
  void OnPlayerEnter() override;
  void OnPlayerExit() override;
};

}  // namespace tumble::course_modes
