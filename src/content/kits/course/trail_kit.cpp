/*
 * Sells trails on a shop panel and hangs the matching ribbons on the player. The index into one
 * table ties everything together: the ribbon, the buy button and the wear button of a trail are
 * appended to the shop's lists in the same pass, so equal positions belong to the same trail. The
 * round button on the screen and the pad at the kiosk both open the panel through the wallet,
 * which is given the panel's root for that.
 */
#include "content/kits/course/trail_kit.h"

#include "content/art/scenery.h"
#include "content/art/ui_theme.h"
#include "content/kits/course/solids.h"
#include "course/trigger_props.h"
#include "platform/effects/ribbons.h"
#include "shell/prizes/trail_shop.h"
#include "shell/wallet/money_manager.h"

namespace tumble::kits {
namespace {

using namespace art;
using namespace art::palette;
using shell::MoneyManager;
using shell::TrailShop;

struct Trail {
  const char* name;
  const char* emoji;
  int price;
  std::array<Color, 4> colors;  ///< From the player to the tail.
};

// A trail's position is its identity in the shop, so a new order changes what each index means.
// The kiosk shows off the last entry.
constexpr std::array<Trail, 6> kTrails{{{"Mint", "🍀", 500, {kGo, kGo, kGrass, kWhite}},
                                        {"Ocean", "🌊", 1000, {kBlue, kWater, kWater, kWhite}},
                                        {"Candy", "🍭", 2500, {kPink, kWhite, kPink, kWhite}},
                                        {"Galaxy", "🔮", 5000, {kVip, kBlue, kVip, kPink}},
                                        {"Gold", "⭐", 10'000, {kCoin, kSand, kCoin, kWhite}},
                                        {"Rainbow", "🌈", 20'000, {kPink, kCoin, kGo, kBlue}}}};

// Needs `wallet` set before a player can step on it, since the reference is used without a check.
class KioskPad : public course::PlayerTrigger {
 public:
  Ref<MoneyManager> wallet;

 private:
  void OnPlayerEnter() override { wallet->OpenTrailsPanel(); }
};

// The last colour is added once more with no alpha, five in all, so the tail fades out without
// changing its hue. Callers may adjust the ribbon through the returned reference.
RibbonTrail& AddRibbon(Object& object, const Trail& trail) {
  auto& ribbon = object.Add<RibbonTrail>();
  ribbon.colors.assign(trail.colors.begin(), trail.colors.end());
  ribbon.colors.push_back(trail.colors.back().WithAlpha(0));
  ribbon.startWidth = 0.7f;
  ribbon.endWidth = 0.2f;
  return ribbon;
}

// Builds one card of the shop. `shop.moneyManager` must already be set, because the wear button
// binds to what it refers to.
void AddGoods(Rect& shelf, TrailShop& shop, int index) {
  const Trail& trail = kTrails[index];
  Image& card = ui::AddCard(shelf, trail.name, {}, Lighter(trail.colors[0], 0.75f));
  ui::AddText(card, trail.name, Spot::At(anchor::kTop, {0, -10}, {300, 54}), 42);
  // Runs from the tail to the head so that each piece overlaps the smaller one behind it. Piece 3
  // is 31 high at x -108, and piece 0 is 58 high at x 36; 72 wide and 48 apart, neighbours share
  // 24.
  for (int piece = std::ssize(trail.colors) - 1; piece >= 0; --piece) {
    const auto behind = static_cast<float>(piece);
    ui::AddCard(card, "Ribbon", Spot::Centered({36 - 48 * behind, 36}, {72, 58 - 9 * behind}), trail.colors[piece])
        .SetBox({.corner = BoxStyle::kRound, .rim = 4, .rimColor = kInk});
  }
  ui::AddIcon(card, trail.emoji, Spot::Centered({104, 36}, {84, 84}));

  // The buy and wear buttons share this one spot, exactly on top of each other.
  const Spot below = Spot::At(anchor::kBottom, {0, 14}, {310, 112});
  // Buy is passed only the index, so the price is handed over by the binding before it.
  Button& buy = ui::AddButton(card, std::to_string(trail.price), below, ui::Role::Coins)
                    .Bind(shop, &TrailShop::SetBuyPrice, trail.price)
                    .Bind(shop, &TrailShop::Buy, index);
  buy.object().name = fmt::format("Buy {}", trail.name);
  shop.buyButtons.emplace_back(buy);
  // The panel closes, since the trail itself is the answer.
  Button& wear = ui::AddButton(card, "Wear", below)
                     .Bind(shop, &TrailShop::Equip, index)
                     .Bind(*shop.moneyManager, &MoneyManager::offAll);
  wear.object().name = fmt::format("Wear {}", trail.name);
  shop.equipButtons.emplace_back(wear);
}

void AddKiosk(Object& plaza, Vec3 foot, MoneyManager& wallet) {
  constexpr Vec3 kHub{0, 2.2f, 1.7f};
  Object& kiosk = AddZone(plaza, "TrailKiosk", foot, {2.2f, 2, 2.2f});
  // Turned round so that the board, at +z in the kiosk's own space, stands behind the pad for a
  // player who comes from the plaza's +z. What is added below is placed in that turned space.
  kiosk.transform().Rotate({0, 180, 0});
  kiosk.Add<KioskPad>().wallet = wallet;
  Show(kiosk, Model()
                  .Cylinder(1.3f, 0.1f, {.color = kPink, .sides = 24}, 0.03f)
                  .Box({1.4f, 0.8f, 0.5f}, {.at = {0, 0.4f, kHub.z}, .color = kPink})
                  .Cylinder(1.45f, 0.2f, {.at = kHub, .color = Darker(kVip, 0.6f), .turn = {90, 0, 0}, .sides = 24})
                  .Ring(1.45f, 0.26f, {.at = kHub, .color = kPanel, .turn = {90, 0, 0}, .sides = 24}));
  AddSolidBox(kiosk.AddChild("Board", Flat(kHub)), {2.8f, 3.6f, 0.4f}, kUp * 1.8f);
  ui::AddHeadline(ui::AddSign(kiosk, "Sign", kHub + kUp * 2.0f, {300, 80}), "Trails", Spot::Fill(), 64);

  // Moved 0.4 m towards the player, so the comet circles in front of the board and not inside it.
  Object& center = kiosk.AddChild("Orbit", kHub - kForward * 0.4f);
  Object& comet = AddModel(center, "Comet", Model().Sphere(0.24f, {.color = kCoin}), {}, materials::Glowing());
  auto& orbit = comet.Add<shell::ShopTrailSpinner>();
  orbit.plane = shell::ShopTrailSpinner::VerticalPlane::XY_AroundZ;
  orbit.radius = 0.9f;
  // A turn takes 1.8 s, and the ribbon lives for 1.4 s, so it covers 280 degrees of the circle and
  // never closes.
  orbit.orbitSpeedDeg = 200;
  RibbonTrail& ribbon = AddRibbon(comet, kTrails.back());
  ribbon.lifetime = 1.4f;
  // Replaces the width that AddRibbon has set, so it has to come after that call.
  ribbon.startWidth = 0.45f;
}

}  // namespace

void AddTrailShop(Object& plaza, Vec3 kioskFoot, Rect& hud, course::PlayerCheck& player) {
  MoneyManager& wallet = *player.MoneyManager;
  auto& shop = AddRect(hud.object(), "TrailShop", Spot::Fill()).object().Add<TrailShop>();
  shop.moneyManager = wallet;
  shop.myCharacterController = player.controller;

  const ui::Panel panel = ui::AddPanel(shop, "Trails", {1170, 770}, {.band = kBlue});
  wallet.trailspanel = panel.root;
  // Three cells of 352 and two spacings of 14 take 1084 of the panel's 1170 in width. Six trails
  // fill two rows, 586 high; a third row would need 886 and not fit in 770.
  panel.body.object().Add<CellGrid>(
      GridShape{.cell = {352, 286}, .spacing = {14, 14}, .lanes = 3, .align = anchor::kCenter});
  for (int index = 0; index < std::ssize(kTrails); ++index) {
    // The ribbon's object is a child of the player, so it is drawn along wherever the player goes.
    Object& trail = player.object().AddChild(fmt::format("Trail{}", index), kUp * 0.6f);
    AddRibbon(trail, kTrails[index]);
    shop.trails.emplace_back(trail);
    AddGoods(panel.body, shop, index);
  }

  ui::AddRoundButton(hud, "OpenTrails", "🌈", Spot::At(anchor::kTopLeft, {132, -384}, {116, 116}))
      .Bind(wallet, &MoneyManager::OpenTrailsPanel);
  AddKiosk(plaza, kioskFoot, wallet);
}

}  // namespace tumble::kits
