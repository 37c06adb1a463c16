/*
 * Keeps the VIP flag, hides a list of objects while it is set, and shows or hides the shop panel
 * to match. At start the manager loads the flag and applies it without raising its event, so the
 * panel reads the flag itself a frame later. Later changes go through SetVIP, which saves, applies
 * and then notifies.
 */
#include "collect_steal/vip/vip.h"

#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/scene_singleton.h"
#include "platform/audio/audio_source.h"
#include "platform/core/text.h"

namespace tumble::collect_steal {

void VIPManager::OnCreate() { ClaimInstance(*this, Instance); }

void VIPManager::OnStart() {
  LoadVIPStatus();
  ApplyVIPState();
}

Ref<SaveManagerEscape> VIPManager::Store() const { return SaveManagerEscape::Resolve(saveManager); }

// Takes no payment itself. The result tells whether the flag changed, so a repeated purchase saves
// nothing and raises no event.
bool VIPManager::PurchaseVIP() {
  if (isVIP_) {
    if (enableLogging) Log::Info("[VIPManager] Already VIP, purchase skipped");
    return false;
  }
  ActivateVIP();
  if (enableLogging) Log::Info("[VIPManager] VIP purchased successfully (free)");
  return true;
}

void VIPManager::ActivateVIP() { SetVIP(true); }

void VIPManager::DeactivateVIP() { SetVIP(false); }

// Listeners are told last, when the flag is stored and the objects are switched. Equal values are
// not filtered out: setting the same state again saves and raises once more.
void VIPManager::SetVIP(bool vip) {
  isVIP_ = vip;
  SaveVIPStatus();
  ApplyVIPState();
  OnVIPStatusChanged.Raise(vip);
  if (enableLogging) Log::Info("[VIPManager] VIP {}", vip ? "activated" : "deactivated");
}

void VIPManager::ToggleVIP() {
  if (isVIP_) {
    DeactivateVIP();
  } else {
    ActivateVIP();
  }
}

void VIPManager::LoadVIPStatus() {
  const Ref<SaveManagerEscape> store = Store();
  if (!store) {
    Log::Error("[VIPManager] SaveManagerEscape is null, cannot load VIP status");
    isVIP_ = false;
    return;
  }
  isVIP_ = store->LoadVIPStatus();
  if (enableLogging) Log::Info("[VIPManager] VIP status loaded: {}", FlagText(isVIP_));
}

void VIPManager::SaveVIPStatus() {
  const Ref<SaveManagerEscape> store = Store();
  // A missing store does not undo the change; the flag still holds for this session.
  if (!store) return Log::Error("[VIPManager] SaveManagerEscape is null, cannot save VIP status");
  store->SaveVIPStatus(isVIP_);
}

void VIPManager::ApplyVIPState() {
  if (objectsToDisableOnVIP.empty()) {
    if (enableLogging) Log::Warning("[VIPManager] No objects configured to disable on VIP");
    return;
  }
  int applied = 0;
  for (const Ref<Object>& each : objectsToDisableOnVIP) {
    // Empty slots are skipped and not counted, so the logged total can be smaller than the list.
    if (!each) continue;
    each->SetActive(!isVIP_);
    ++applied;
    if (enableLogging) Log::Info("[VIPManager] Object '{}' set active: {}", each->name, FlagText(!isVIP_));
  }
  if (enableLogging) Log::Info("[VIPManager] Applied VIP state to {} objects. IsVIP: {}", applied, FlagText(isVIP_));
}

// Subscribes at once and again a frame later, in case the manager did not exist yet on the first
// try.
void VIPShopUI::OnStart() {
  Subscribe();
  StartRoutine(Resubscribe());
}

void VIPShopUI::Subscribe() {
  if (!VIPManager::Instance) return;
  // Removing first keeps the second call from leaving the handler registered twice.
  VIPManager::Instance->OnVIPStatusChanged.Unsubscribe(*this);
  VIPManager::Instance->OnVIPStatusChanged.Subscribe(*this, &VIPShopUI::OnVIPStatusChanged);
}

// A frame later, when the manager has loaded the flag.
Routine VIPShopUI::Resubscribe() {
  co_await NextFrame();
  Subscribe();
  UpdateVisibility();
}

void VIPShopUI::OnDestroy() {
  if (VIPManager::Instance) VIPManager::Instance->OnVIPStatusChanged.Unsubscribe(*this);
}

void VIPShopUI::OnPurchaseClicked() {
  if (!VIPManager::Instance) return Log::Error("[VIPShopUI] VIPManager.Instance is null!");
  // The purchase stands first in the condition, so it goes through even with no clip or audio
  // source set.
  if (VIPManager::Instance->PurchaseVIP() && purchaseSound && audioSource) audioSource->PlayOnce(purchaseSound);
}

void VIPShopUI::UpdateVisibility() {
  // A missing manager counts as not VIP, which leaves the panel visible.
  const bool vip = VIPManager::Instance && VIPManager::Instance->IsVIP();
  // The subscription outlives the hidden panel, so a later deactivation shows it again.
  object().SetActive(!vip);
  if (enableLogging) {
    Log::Info("[VIPShopUI] Visibility updated. IsVIP: {}, Active: {}", FlagText(vip), FlagText(!vip));
  }
}

}  // namespace tumble::collect_steal
