#pragma once

#include "content/art/ui_theme.h"
#include "shell/wallet/money_manager.h"

namespace tumble::kits {

struct WalletOptions {
  bool minigame = true;    ///< False in the menu.
  bool slapTower = false;  ///< The hand is the player's from the start; only the club is for sale.
};

/// The progress store, the wallet and the ad break on one object, with the balance at the top right and the wallet's
/// own panels. The scene's name is the map id. Author it before whatever reads progress.
shell::MoneyManager& AddWallet(Scene& scene, const WalletOptions& options = {});

/// The balance at the top right, its gain popup, the not-enough panel and the notice that no ad is ready: what either
/// wallet shows.
void AddPurse(Scene& scene, shell::Wallet& wallet);

/// The break before an interstitial, on the object of a wallet.
void AddAdBreak(Scene& scene, Object& wallet);

/// Makes a button offer a product of the store. `grant` runs only when it is bought.
Button& Sell(Button& button, std::string productId, std::function<void()> grant);
Button& SellNoAds(Button& button, shell::MoneyManager& wallet);
/// "+300" for an ad.
Button& AddFreeCoinsButton(art::ui::Parent parent, const Spot& spot, shell::Wallet& wallet);

/// Boosters for coins, and coins for an ad or from the store. It starts closed.
art::ui::Panel AddCoinShop(art::ui::Parent screen, shell::MoneyManager& wallet);

}  // namespace tumble::kits
