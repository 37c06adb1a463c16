/*
 * Builds the VIP room out of walls, a gate and things to step on, in the space of the object it is
 * given, with the door wall at z 0 and the back wall at z 10. The gate and the gift work through
 * the player's wallet, which must therefore exist before the room is built. The three pads stand
 * in one row, 2.5 m from the back wall.
 */
#include "content/kits/course/vip_room.h"

#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/kits/course/booster_pads.h"
#include "content/kits/course/price_sign.h"
#include "content/kits/course/solids.h"
#include "course/player/player_check.h"
#include "course_modes/moving_props.h"
#include "course_modes/shop_zones.h"
#include "shell/skins/map_skins.h"
#include "shell/wallet/money_manager.h"

namespace tumble::kits {
namespace {

using namespace art;
using namespace art::palette;
using shell::MoneyManager;

constexpr float kSide = 10;
constexpr float kHeight = 8;  // Room to mount the carpet.
constexpr float kDoorWidth = 4;
constexpr int kGift = 500;

// Everything drawn goes into one model, while each slab gets a collider object of its own. The
// bunting, the columns, the cone on the roof and the carpet strip are drawn only.
void AddWalls(Object& room) {
  constexpr float kThickness = 0.6f;
  // The door wall is two piers. With a side of 10 m and a door of 4 m each is 3 m wide and centred
  // 3.5 m out, so it covers 2 to 5 m.
  constexpr float kPier = (kSide - kDoorWidth) / 2;
  Model walls;
  const auto add = [&](Vec3 size, Vec3 center, Color color) {
    walls.Box(size, {.at = center, .color = color});
    AddSolidBox(room.AddChild("Wall"), size, center);
  };
  const Color plaster = Lighter(kVip, 0.75f);
  add({kSide, kHeight, kThickness}, {0, kHeight / 2, kSide}, plaster);
  add({kSide + 1.4f, kThickness, kSide + 1.4f}, {0, kHeight, kSide / 2}, kVip);
  for (const float side : {-1.0f, 1.0f}) {
    add({kThickness, kHeight, kSide}, {side * kSide / 2, kHeight / 2, kSide / 2}, plaster);
    // The ends are mirrored for the two sides, so the lines cross in the middle of the room.
    walls.Add(props::Bunting({side * 4.5f, 5, 0.5f}, {-side * 4.5f, 5, kSide - 0.5f}));
    add({kPier, kHeight, kThickness}, {side * (kSide - kPier) / 2, kHeight / 2, 0}, plaster);
    walls.Cylinder(0.4f, kHeight, {.at = {side * (kDoorWidth / 2 + 0.2f), kHeight / 2, -0.4f}, .color = kCoin});
  }
  walls.Cone(5, 3, {.at = {0, kHeight + 1.8f, kSide / 2}, .color = kVip, .sides = 16})
      .Striped(kCoin, 16)
      .Box({2.6f, 0.06f, kSide + 4}, {.at = {0, 0, kSide / 2 - 2.5f}, .color = kVip}, 0.01f);
  // A roof that cast its shadow would leave the room dull.
  Show(room.AddChild("Walls"), walls).castsShadow = false;
  AddPlatform(room, {0, 0, kSide / 2}, Vec2(kSide), Lighter(kCoin, 0.4f), 3);
  ui::AddHeadline(ui::AddSign(room, "Name", {0, kHeight - 0.1f, -0.9f}, {500, 150}), "👑 VIP 👑", Spot::Fill(), 120);
}

// The bars are just a picture, and the box on the gate object is what blocks the door. The gate
// gets hold of both, and the price sign hangs on the bars' object, so the two can be hidden
// together.
void AddGate(Object& room, Rect& hud, MoneyManager& wallet) {
  Model bars;
  for (const float x : {-1.5f, -0.5f, 0.5f, 1.5f}) bars.Rod({x, 0, 0}, {x, kHeight, 0}, 0.1f, kCoin);
  Object& notice = AddModel(room, "Closed", bars);
  AddPriceSign(notice, hud, wallet, {.shopType = "vip", .title = "VIP zone", .pitch = "Skins, coins and a carpet!"});

  auto& gate = room.AddChild("VipGate").Add<course_modes::VipManager>();
  gate._vipBoxCollider = AddSolidBox(gate.object(), {kDoorWidth, kHeight, 0.4f}, kUp * (kHeight / 2));
  gate.canvas3d = notice;
  wallet.vipmanager = gate;
}

// Makes the pad, its floating icon and its name, but no behaviour. The caller adds that to the
// returned zone, as the gift and the skins do.
Object& AddTreat(Object& room, std::string name, float x, std::string_view emoji) {
  Object& zone = AddZone(room, name, {x, 0, kSide - 2.5f}, {2.4f, 2, 2.4f});
  Show(zone, Model().Cylinder(1.2f, 0.16f, {.color = kGo, .sides = 24}, 0.04f), materials::Glowing());
  Rect& icon = ui::AddSign(zone, "Icon", kUp * 1.4f, Vec2(170));
  ui::AddIcon(icon, emoji, Spot::Fill());
  icon.object().Add<course_modes::OscillateTransform>().enableMove = true;
  ui::AddHeadline(ui::AddSign(zone, "Name", kUp * 2.9f, {400, 80}), name, Spot::Fill(), 60);
  return zone;
}

}  // namespace

shell::GetVipSkins& AddVipRoom(Object& site, Rect& hud, course::PlayerCheck& player) {
  AddWalls(site);
  AddGate(site, hud, *player.MoneyManager);
  AddFreeCarpetPad(site, {0, 0, kSide - 2.5f}, player);

  // Not dimmed, since this greeting comes up while the player is walking about the room.
  const ui::Panel welcome = ui::AddPanel(hud, "Welcome!", {720, 320}, {.band = kVip, .dims = false});
  ui::AddText(welcome.body, "One gift for each visit", Spot::Fill());
  auto& gift = AddTreat(site, "Gift", 3, "🎁").Add<course_modes::RealShopActivate>();
  gift.Shop = welcome.root;
  // The panel is given no button of its own here, so it relies on this to go away.
  gift.autoclose = true;
  gift.isGiverMoney = true;
  gift.moneyToGet = kGift;
  gift.moneyManager = player.MoneyManager;

  // Returned without any skins chosen, so the caller has to fill them in.
  auto& skins = AddTreat(site, "VIP skins", -3, "👕").Add<shell::GetVipSkins>();
  skins.SoundManager = player.SoundManager;
  skins.AudioClip = sounds::Reward();
  return skins;
}

}  // namespace tumble::kits
