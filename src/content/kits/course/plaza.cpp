/*
 * Furnishes the plaza with children of the object it is given, so feet and first places are in the
 * plaza's own space. The skin pads and the kiosk each tie a trigger zone to what it works on: the
 * player's skin manager for the pads, the coin shop and the wallet for the kiosk. The fountain and
 * the flower bed need neither and run on the settings of their own components. The functions share
 * no state here, so none relies on another having been called first.
 */
#include "content/kits/course/plaza.h"

#include "content/art/characters/character.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/kits/course/solids.h"
#include "content/kits/wallet_kit.h"
#include "course_modes/object_spawner.h"
#include "course_modes/shop_zones.h"
#include "platform/effects/particle_emitter.h"
#include "rendering/surface_textures.h"
#include "shell/skins/map_skins.h"

namespace tumble::kits {

using namespace art;
using namespace art::palette;

void AddSkinPads(Object& plaza, Vec3 first, Object& player, shell::MoneyManager& wallet) {
  constexpr int kPads = 5;
  // The player must already carry its MapSkinManager when the pads are laid, as the result is
  // dereferenced at once.
  shell::MapSkinManager& dresser = *player.Get<shell::MapSkinManager>();
  for (int skin = 0; skin < kPads; ++skin) {
    const std::string product = shell::SkinProduct(skin);
    // An empty product marks a skin that isn't sold: its pad takes the other colour and, further
    // down, gets no store button.
    const Color color = product.empty() ? kGo : kVip;
    Object& pad = AddZone(plaza, "SkinPad", first + kRight * (4.0f * static_cast<float>(skin)), {2, 2, 2});
    auto& trigger = pad.Add<shell::BuySkinTrigger>();
    trigger.mapSkinManager = dresser;
    trigger.skinIndex = skin;

    // The top of the plinth, which also gives its centre: half of y puts the middle of the 0.8 m
    // cylinder at 0.4, so it stands on the ground. It begins at z 2.4 - 0.9 = 1.5, clear of the
    // trigger, which ends at 1.
    constexpr Vec3 kPlinth{0, 0.8f, 2.4f};
    Show(pad, Model()
                  .Cylinder(1.2f, 0.1f, {.color = color, .sides = 24}, 0.03f)
                  .Cylinder(0.9f, kPlinth.y, {.at = kPlinth * Vec3(1, 0.5f, 1), .color = Lighter(color, 0.5f)}));
    AddSolidBox(pad.AddChild("Statue", Flat(kPlinth)), {1.4f, 2.8f, 1.4f}, kUp * 1.4f);
    AddSkin(pad, skin, kPlinth).transform().Rotate({0, 180, 0});
    ui::AddHeadline(ui::AddSign(pad, "Name", kPlinth + kUp * 2.9f, {340, 70}), SkinName(skin), Spot::Fill(), 56);
    if (product.empty()) continue;

    // Never shown: the pad clicks it.
    Button& store = pad.AddChild("Store").Add<Button>();
    store.SetEnabled(false);
    // The callback is kept after the loop ends, so it copies `skin` but refers to the wallet and
    // the dresser, which must live as long as the button. The wallet is told before the dresser.
    dresser.storeButtons[skin] = Sell(store, product, [&wallet, &dresser, skin] {
      wallet.PurchaseIAPCurrentSkin(skin);
      dresser.PurchaseAndApply(skin);
    });
  }
}

void AddFountain(Object& plaza, Vec3 foot) {
  const Model basin = Model()
                          .Ring(2.4f, 0.7f, {.at = kUp * 0.25f, .color = kPanel, .sides = 24})
                          .Cone(0.6f, 1.4f, {.at = kUp * 0.7f, .color = kPink}, 0.3f)
                          .Sphere(0.45f, {.at = kUp * 1.5f, .color = kCoin});
  Object& fountain = AddModel(plaza, "Fountain", basin, foot);
  // Of the fountain only this narrow capsule is made solid; the basin's ring and the water are
  // given no collider.
  fountain.Add<CapsuleCollider>(0.55f, 3.8f);
  AddModel(fountain, "Water", Model().Cylinder(2.3f, 0.1f), kUp * 0.3f, materials::Water())
      .Add<rendering::TextureScroller>();

  auto& spray = fountain.AddChild("Spray", kUp * 1.9f).Add<ParticleEmitter>();
  spray.colors = {Lighter(kWater, 0.3f), kWhite};
  spray.loops = true;
  // At 40 a second for 1.3 s each, about 52 drops are in the air at once.
  spray.rate = 40;
  spray.lifetime = 1.3f;
  spray.spread = 16;
  spray.speed = 5;
  spray.gravity = 9;
}

void AddFlowerBed(Object& plaza, Vec3 first) {
  Object& bed = plaza.AddChild("FlowerBed", first);
  // The places stand at x 0, 4 and so on up to 28. Their number and the spawner's limit of 8 are
  // written separately, so change them together.
  for (int place = 0; place < 8; ++place) bed.AddChild("Place", kRight * (4.0f * static_cast<float>(place)));
  auto& spawner = bed.Add<course_modes::ObjectSpawner>();
  spawner.noSpawnChance = 0;
  spawner.maxObjectsToSpawn = 8;
  spawner.useRandomScale = true;
  spawner.scaleRange = {2.5f, 3.5f};
  for (const Color petals : {kPink, kPanel, kBlue}) {
    // Copies `petals`, as the template is kept after the loop variable is gone.
    spawner.templates.push_back({"Flower", [petals](Object& flower) { Show(flower, props::Flower(petals)); }});
  }
}

/// A market stall under a striped awning, with its counter towards -z.
Model ShopStall() {
  // AddShopKiosk sizes its collider by hand, 3.8 by 2.8 by 2, to fit these, so a change here needs
  // one there.
  constexpr float kWidth = 3.6f, kBack = 1.9f, kPost = 2.8f;
  Model stall;
  stall.Box({kWidth, 1.1f, 0.8f}, {.at = {0, 0.55f, 0.5f}, .color = kPanel})
      .Box({kWidth + 0.1f, 0.16f, 0.95f}, {.at = {0, 1.15f, 0.5f}, .color = kWood})
      .Box({kWidth - 0.3f, 0.34f, 0.06f}, {.at = {0, 0.6f, 0.08f}, .color = kCoin})
      .Box({kWidth, kPost, 0.16f}, {.at = {0, kPost / 2, kBack}, .color = Lighter(kVip, 0.55f)});
  for (const float x : {-kWidth / 2, kWidth / 2}) {
    for (const float z : {0.15f, kBack}) stall.Rod({x, 0, z}, {x, kPost + 0.2f, z}, 0.08f, kPanel);
  }
  constexpr int kStripes = 6;
  constexpr float kStripe = (kWidth + 0.4f) / kStripes;
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    // The awning is 0.4 m wider than the stall, so a stripe is 4 / 6 = 0.67 m wide and the centres
    // run from -1.67 to 1.67.
    const float x = -(kWidth + 0.4f) / 2 + kStripe * (static_cast<float>(stripe) + 0.5f);
    const Color color = stripe % 2 ? kPanel : kVip;
    stall.Box({kStripe, 0.1f, kBack + 0.7f}, {.at = {x, kPost + 0.25f, 0.8f}, .color = color, .turn = {-14, 0, 0}},
              0.03f);
    // The tilt brings the awning's front edge down to about 2.74 m, where these flattened balls
    // hang as a scalloped hem.
    stall.Sphere(kStripe / 2, {.at = {x, kPost - 0.1f, -0.52f}, .color = color, .scale = {1, 0.7f, 0.4f}});
  }
  // Wares on the counter: a stack of coins, a chest and a present.
  for (int coin = 0; coin < 4; ++coin) {
    stall.Cylinder(0.24f, 0.07f, {.at = {-0.9f, 1.27f + 0.08f * static_cast<float>(coin), 0.45f}, .color = kCoin},
                   0.02f);
  }
  // The counter's top is at 1.15 + 0.08 = 1.23 m, and a ware's centre lies half its height above
  // that: 1.23 + 0.2 = 1.43 for the chest.
  stall.Box({0.6f, 0.4f, 0.42f}, {.at = {0, 1.43f, 0.55f}, .color = kWood})
      .Box({0.64f, 0.1f, 0.46f}, {.at = {0, 1.5f, 0.55f}, .color = kCoin}, 0.03f)
      .Box({0.42f, 0.42f, 0.42f}, {.at = {0.85f, 1.44f, 0.5f}, .color = kPink})
      .Box({0.1f, 0.44f, 0.44f}, {.at = {0.85f, 1.44f, 0.5f}, .color = kCoin}, 0.02f);
  return stall;
}

void AddShopKiosk(Object& plaza, Vec3 foot, float yaw, Rect& hud, shell::MoneyManager& wallet) {
  Object& kiosk = AddModel(plaza, "ShopKiosk", ShopStall(), foot);
  kiosk.transform().Rotate({0, yaw, 0});
  // Fills z from 0 to 2, while the counter's zone below spans -1.9 to -0.1, so the stall doesn't
  // keep the player out of the zone.
  AddSolidBox(kiosk, {3.8f, 2.8f, 2}, {0, 1.4f, 1});
  ui::AddHeadline(ui::AddSign(kiosk, "Sign", {0, 3.75f, -0.2f}, {340, 100}), "🪙 Shop", Spot::Fill(), 76);

  // The player stands at the counter for as long as the shop is open.
  Object& counter = AddZone(kiosk, "Counter", {0, 0, -1}, {3, 2, 1.8f});
  Show(counter, Model().Cylinder(1.2f, 0.1f, {.color = kVip, .sides = 24}, 0.03f), materials::Glowing());
  const ui::Panel shop = AddCoinShop(hud, wallet);
  // Looked up by name, so the shop's body must keep an object called NoAds.
  wallet.noadsbutton1 = shop.body.object().Find("NoAds");
  auto& zone = counter.Add<course_modes::RealShopActivate>();
  zone.Shop = shop.root;
  zone.autoclose = true;
  zone.moneyManager = wallet;
}

}  // namespace tumble::kits
