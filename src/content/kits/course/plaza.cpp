#include "content/kits/course/plaza.h"

#include "content/art/characters/character.h"
#include "content/art/scenery.h"
#include "content/kits/course/solids.h"
#include "content/kits/wallet_kit.h"
#include "course/bots/random_looks.h"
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

void AddMannequin(Object& plaza, Vec3 foot) {
  constexpr Vec3 kHead{0, 2, 0};
  Model stand;
  stand.Cylinder(0.7f, 0.2f, {.at = kUp * 0.1f, .color = kWood})
      .Rod({}, kHead, 0.08f, kWood)
      .Cone(0.55f, 1, {.at = kUp * 1.1f, .color = kPink}, 0.3f);
  for (const float x : {-0.17f, 0.17f})
    stand.Sphere(0.07f, {.at = kHead + Vec3(x, 0, -0.46f), .color = kInk, .sides = 8});
  Object& mannequin = AddModel(plaza, "Mannequin", stand, foot);
  AddSolidBox(mannequin, {1, 2.5f, 1}, kUp * 1.25f);

  auto& faces = mannequin.Add<course::ObjectManager>();
  faces.headRenderer = Show(mannequin.AddChild("Head", kHead), Model().Sphere(0.5f));
  faces.Head_Materials_Boys =
      faces.Head_Materials_Girls = {Assets::Create<Material>(kSand), Assets::Create<Material>(kWood)};
  for (const Color color : {kInk, kCoin}) {
    Model hair;
    hair.Sphere(0.52f, {.at = {0, 0.14f, 0.1f}, .color = color});
    faces.BoysHairs.emplace_back(AddModel(mannequin, "Hair", hair, kHead));
    for (const float x : {-0.55f, 0.55f}) hair.Sphere(0.22f, {.at = {x, 0.3f, 0.1f}, .color = color});
    faces.GirlsHairs.emplace_back(AddModel(mannequin, "Hair", hair, kHead));
  }
}

}  // namespace tumble::kits
