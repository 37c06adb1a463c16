/*
 * Puts a price over something for sale and ties a trigger before it to an offer on the HUD, whose
 * button passes the purchase to the wallet.
 */
#include "content/kits/course/price_sign.h"

#include "content/kits/course/solids.h"
#include "course/trigger_props.h"

namespace tumble::kits {

using namespace art;

void AddPriceSign(Object& site, Rect& hud, shell::MoneyManager& wallet, const ForSale& goods) {
  // The 50K is plain text here and on the button, not taken from `goods`, so the two change
  // together.
  ui::AddHeadline(ui::AddSign(site, "Price", {0, 2.4f, -0.3f}, {360, 110}), "🪙 50K", Spot::Fill(), 90);

  const ui::Panel offer = ui::AddPanel(hud, goods.title, {720, 460}, {.band = palette::kVip, .dims = false});
  ui::AddText(offer.body, goods.pitch, Spot::At(anchor::kTop, {0, -8}, {600, 90}));
  // A click also hides the offer, whatever comes of the purchase.
  ui::AddButton(offer.body, "Keep for 50K", Spot::At(anchor::kBottom, {0, 8}, {580, 130}), ui::Role::Coins)
      .Bind(wallet, &shell::MoneyManager::BuySomething, std::string(goods.shopType))
      .Bind(offer.root, &Object::SetActive, false);

  auto& doorstep = AddZone(site, "Doorstep", {0, 0, -1.2f}, {4, 2, 2}).Add<course::OnOffUIPanel>();
  doorstep.uipanel = offer.root;
  doorstep.Autoclose = true;
}

}  // namespace tumble::kits
