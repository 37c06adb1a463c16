#pragma once

#include "plane_build/economy/plane_wallet.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "services/ads/ad_break.h"

namespace tumble::plane_build::testing {

/// The workshop's wallet on an object of its own with its ad break, its balance, popup and sound, and its three panels
/// hidden.
inline MoneyManagerBP& AddTestWallet(Scene& scene) {
  Object& purse = scene.Add("Wallet");
  auto& wallet = purse.Add<MoneyManagerBP>();
  purse.Add<services::CoffeeBreakManager>().countdownText = purse.AddChild("Break").Add<Label>();
  wallet.Buckstxt = purse.AddChild("Balance").Add<Label>();
  wallet.moneyplustxt = purse.AddChild("Gain").Add<Label>();
  wallet.moneyplus = wallet.moneyplustxt->object();
  wallet.moneysound = purse.Add<AudioSource>();
  for (Ref<Object>* panel : {&wallet.NotEnoughMoney, &wallet.adnotreadyWait, &wallet.RewBanner}) {
    *panel = purse.AddChild("Panel");
    panel->Get()->SetActive(false);
  }
  return wallet;
}

}  // namespace tumble::plane_build::testing
