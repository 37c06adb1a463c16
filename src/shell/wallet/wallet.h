#pragma once

#include "platform/scene/object.h"

namespace tumble {
class AudioSource;
class Label;
}  // namespace tumble

namespace tumble::shell {

/// What the two wallets share: the balance with its text and its gain popup, the not-enough panel, and the rewarded
/// ad's request with its not-ready notice. Each wallet shows and keeps the balance in `RefreshTXT` its own way.
class Wallet : public Component {
 public:
  Ref<Label> Buckstxt;
  Ref<Object> moneyplus;  ///< The popup that shows a gain.
  Ref<Label> moneyplustxt;
  Ref<AudioSource> moneysound;
  Ref<Object> NotEnoughMoney;
  Ref<Object> adnotreadyWait;  ///< Shown for four seconds when a player asks for an ad that is not there yet.

  int Bucks = 0;  ///< The balance. Change it through the operations.

  /// Saturates rather than overflows.
  void AddCurrency(int value);
  void ShowNotEnoughMoney() { NotEnoughMoney->SetActive(true); }
  /// Shows and keeps the balance.
  virtual void RefreshTXT() = 0;

  /// Plays a rewarded ad; the grant comes back through the ad service's event.
  void ShowReward(int rew);
  /// Destroys the banner, which belongs to the scene, and goes back to the menu.
  void OpenMenu();
  /// Only reports the purchase of a coin pack; the coins come through `AddCurrency`.
  void GiveMonAnalitycs(int v);

 protected:
  /// Each one that the scene left unset, with the object's path.
  void RequireFeedback();
  void MoneyOff();
  void OffADNotReaDY() { adnotreadyWait->SetActive(false); }
};

}  // namespace tumble::shell
