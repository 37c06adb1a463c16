#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
class AudioSource;
class Button;
}  // namespace tumble

namespace tumble::collect_steal {

class SaveManagerEscape;

/// The scene's own VIP flag, kept in the modes' store. Being VIP hides the objects of a list, such as the gates of the
/// VIP paths, and the offer panel. It is granted free, and never taken back in play.
class VIPManager : public Component {
 public:
  static inline Ref<VIPManager> Instance;

  std::vector<Ref<Object>> objectsToDisableOnVIP;  ///< Hidden while VIP, shown otherwise.
  Ref<SaveManagerEscape> saveManager;              ///< Optional; else the scene's store.
  bool enableLogging = true;

  Event<bool> OnVIPStatusChanged;  ///< After every activation and deactivation, with the new flag.

  bool IsVIP() const { return isVIP_; }

  /// False when VIP already. It takes no coins.
  bool PurchaseVIP();
  void ActivateVIP();
  void DeactivateVIP();
  void ToggleVIP();
  void LoadVIPStatus();
  void SaveVIPStatus();
  void ApplyVIPState();

 private:
  void OnCreate() override;
  void OnStart() override;
  Ref<SaveManagerEscape> Store() const;
  void SetVIP(bool vip);

  bool isVIP_ = false;
};

/// The VIP offer: a panel that hides itself while the player is VIP, with a button that grants it.
class VIPShopUI : public Component {
 public:
  Ref<Button> purchaseButton;  ///< Its action, `OnPurchaseClicked`, is the scene's binding.
  Ref<AudioClip> purchaseSound;
  Ref<AudioSource> audioSource;
  bool enableLogging = false;

  void OnPurchaseClicked();
  /// The same grant, for a caller outside the panel.
  void GivePurchase() { OnPurchaseClicked(); }
  void UpdateVisibility();
  void OnVIPStatusChanged(bool) { UpdateVisibility(); }

 private:
  void OnStart() override;
  void OnDestroy() override;
  Routine Resubscribe();
  void Subscribe();
};

}  // namespace tumble::collect_steal
