#include "content/kits/course/plaza.h"

#include "content/art/characters/character.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/kits/course/solids.h"
#include "content/kits/wallet_kit.h"
#include "course_modes/object_spawner.h"
#include "platform/effects/particle_emitter.h"
#include "rendering/surface_textures.h"
#include "shell/skins/map_skins.h"

namespace tumble::kits {

using namespace art;
using namespace art::palette;

void AddSkinPads(Object& plaza, Vec3 first, Object& player, shell::MoneyManager& wallet) {
  constexpr int kPads = 5;
  shell::MapSkinManager& dresser = *player.Get<shell::MapSkinManager>();
  for (int skin = 0; skin < kPads; ++skin) {
    const std::string product = shell::SkinProduct(skin);
    const Color color = product.empty() ? kGo : kVip;
    Object& pad = AddZone(plaza, "SkinPad", first + kRight * (4.0f * static_cast<float>(skin)), {2, 2, 2});
    auto& trigger = pad.Add<shell::BuySkinTrigger>();
    trigger.mapSkinManager = dresser;
    trigger.skinIndex = skin;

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
  fountain.Add<CapsuleCollider>(0.55f, 3.8f);
  AddModel(fountain, "Water", Model().Cylinder(2.3f, 0.1f), kUp * 0.3f, materials::Water())
      .Add<rendering::TextureScroller>();

  auto& spray = fountain.AddChild("Spray", kUp * 1.9f).Add<ParticleEmitter>();
  spray.colors = {Lighter(kWater, 0.3f), kWhite};
  spray.loops = true;
  spray.rate = 40;
  spray.lifetime = 1.3f;
  spray.spread = 16;
  spray.speed = 5;
  spray.gravity = 9;
}

void AddFlowerBed(Object& plaza, Vec3 first) {
  Object& bed = plaza.AddChild("FlowerBed", first);
  for (int place = 0; place < 8; ++place) bed.AddChild("Place", kRight * (4.0f * static_cast<float>(place)));
  auto& spawner = bed.Add<course_modes::ObjectSpawner>();
  spawner.noSpawnChance = 0;
  spawner.maxObjectsToSpawn = 8;
  spawner.useRandomScale = true;
  spawner.scaleRange = {2.5f, 3.5f};
  for (const Color petals : {kPink, kPanel, kBlue}) {
    spawner.templates.push_back({"Flower", [petals](Object& flower) { Show(flower, props::Flower(petals)); }});
  }
}

}  // namespace tumble::kits
