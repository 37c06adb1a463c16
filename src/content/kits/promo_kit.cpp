/*
 * Creates the store offers as cards stacked in one spot, and lists them in a PromoBannerManager on
 * the wallet's object. A purchase gives its goods through the wallet and is then reported to that
 * manager.
 */
#include "content/kits/promo_kit.h"

#include "content/kits/wallet_kit.h"
#include "shell/wallet/promo_banners.h"

namespace tumble::kits {

using namespace art;
using shell::MoneyManager;
using shell::PromoType;

void AddPromoBanners(Object& screen, const Spot& spot, MoneyManager& wallet) {
  auto& promos = wallet.object().Add<shell::PromoBannerManager>();
  promos.savesData = wallet.savesData;

  // The click handler outlives this call, so it copies the type and the grant, and refers only to
  // the manager, which lives in the scene.
  const auto add = [&](PromoType type, const char* title, const char* emoji, const char* product, auto grant) {
    Object& card = ui::AddCard(screen, "Promo", spot).object();
    ui::AddIcon(card, emoji, Spot::At(anchor::kLeft, {20, 0}, {96, 96}));
    ui::AddText(card, title, Spot::At(anchor::kLeft, {124, 0}, {330, 90}));
    Button& buy = ui::AddButton(card, "Get", Spot::At(anchor::kRight, {-16, 2}, {180, 110}), ui::Role::Store);
    Sell(buy, product, [&promos, type, grant] {
      grant();
      promos.OnBuy(type);
    });
    // All cards share the spot, so each starts hidden and waits for the manager.
    card.SetActive(false);
    promos.banners.push_back({type, card});
  };
  // Turns a method of the wallet into a grant: give(&MoneyManager::GiveJump) yields a function
  // that calls wallet.GiveJump(Paid::InStore).
  const auto give = [&wallet](auto booster) { return [&wallet, booster] { (wallet.*booster)(shell::Paid::InStore); }; };
  constexpr shell::CoinPack kPack = shell::kCoinPacks.back();

  add(PromoType::NoAds, "No ad breaks", "🚫", shell::kNoAdsProduct, [&wallet] { wallet.BuyNoAds(); });
  add(PromoType::jump, "Jump boots", "👢", shell::kJumpBoots.productId, give(&MoneyManager::GiveJump));
  add(PromoType::speed, "Speed pad", "⚡", shell::kSpeedPad.productId, give(&MoneyManager::GiveSpeed));
  add(PromoType::slaphand, "Slap hand", "🖐", shell::kSlapHand.productId, give(&MoneyManager::GiveRuka));
  add(PromoType::magiccarpet, "Magic carpet", "🧞", shell::kCarpet.productId, give(&MoneyManager::GiveKovrik));
  // The amount and the product come from the last pack, but the title is fixed text, so keep it in
  // step with the pack list.
  add(PromoType::money50k, "50,000 coins", "💎", kPack.productId, [&wallet, coins = kPack.coins] {
    wallet.AddCurrency(coins);
    wallet.GiveMonAnalitycs(coins);
  });
}

}  // namespace tumble::kits
