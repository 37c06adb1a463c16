#include "content/art/characters/accessory_models.h"
#include "content/art/characters/figure.h"

namespace tumble::art {
namespace {

using namespace figure;
using namespace palette;

/// Sets a hat on the head, tipped back to show the face. It is modelled with its brim at the origin, where a radius of
/// 0.47 clears any hair.
Model Worn(const Model& hat) {
  return Model().Add(hat, {.at = {0, 1.81f, -0.02f}, .turn = {-9, 0, 0}, .scale = {1.05f, 1, 1}});
}

Clay Skullcap(Color color) {
  Clay cap;
  cap.Dome(1, {.color = color, .scale = {0.47f, 0.38f, 0.47f}});
  return cap;
}

Clay Brim(float radius, Color color) {
  Clay brim;
  brim.Cylinder(radius, 0.06f, {.color = color, .sides = 20}, 0.02f);
  return brim;
}

Model Cap() {
  return Worn(Skullcap(kBlue)
                  .Ball({0, 0.02f, 0.46f}, {0.34f, 0.04f, 0.32f}, kCoin)
                  .Ball({0, 0.38f, 0}, Vec3(0.055f), kCoin, 8));
}

Model BobbleHat() {
  Clay hat = Skullcap(kGo);
  hat.Striped(Lighter(kGo, 0.3f), 16).Ring(0.45f, 0.15f, {.at = {0, 0.02f, 0}, .color = kWhite});
  return Worn(hat.Ball({0, 0.47f, 0}, Vec3(0.14f), kWhite));
}

Model PartyHat() {
  Clay hat;
  hat.Cone(0.36f, 0.72f, {.at = {0, 0.44f, 0}, .color = kPink})
      .Striped(kCoin, 8)
      .Ring(0.35f, 0.12f, {.at = {0, 0.09f, 0}, .color = kWater});
  return Worn(hat.Ball({0, 0.8f, 0}, Vec3(0.09f), kWater, 8));
}

Model TopHat() {
  return Worn(Brim(0.62f, kCharcoal)
                  .Cone(0.39f, 0.58f, {.at = {0, 0.3f, 0}, .color = kCharcoal}, 0.44f)
                  .Cylinder(0.42f, 0.13f, {.at = {0, 0.1f, 0}, .color = kCherry}, 0.01f));
}

Model SunHat() {
  Clay hat = Brim(0.76f, kSand);
  hat.Add(Skullcap(kSand)).Ring(0.45f, 0.1f, {.at = {0, 0.07f, 0}, .color = kPink});
  return Worn(hat.Star({0.2f, 0.16f, 0.44f}, 0.15f, kWhite));
}

Model HandHat() {
  const Color glove = Color::Hex(0xFFD95A);
  Clay hat = Skullcap(kCherry);
  hat.Ball({0, 0.54f, 0}, {0.25f, 0.23f, 0.11f}, glove).Limb({-0.18f, 0.5f, 0}, {-0.38f, 0.64f, 0}, 0.065f, glove);
  for (const float x : {-0.15f, -0.05f, 0.06f, 0.16f}) {
    hat.Limb({x, 0.62f, 0}, {x * 1.6f, 0.98f - std::abs(x) * 0.6f, 0}, 0.06f, glove);
  }
  return Worn(hat.Cylinder(0.17f, 0.1f, {.at = {0, 0.37f, 0}, .sides = 10}));
}

Model ChefsHat() {
  Clay hat;
  hat.Cylinder(0.43f, 0.32f, {.at = {0, 0.15f, 0}}, 0.03f);
  for (float turn = 0; turn < 360; turn += 72) hat.Ball(Euler(0, turn, 0) * Vec3(0, 0.46f, 0.27f), Vec3(0.26f), kWhite);
  return Worn(hat.Ball({0, 0.56f, 0}, Vec3(0.26f), kWhite));
}

Model PropellerCap() {
  Clay hat = Skullcap(kCoin);
  hat.Striped(kCherry, 8).Rod({0, 0.36f, 0}, {0, 0.56f, 0}, 0.025f, kCharcoal);
  for (const float side : kSides)
    hat.Ball({side * 0.24f, 0.56f, 0}, {0.24f, 0.025f, 0.09f}, kWater, 10, {side * 25, 0, 0});
  return Worn(hat.Ball({0, 0.57f, 0}, Vec3(0.055f), kCherry, 8));
}

Model PirateHat() {
  Clay hat = Skullcap(kCharcoal);
  hat.Dome(1, {.at = {0, 0.01f, 0.3f}, .color = kCharcoal, .scale = {0.72f, 0.5f, 0.2f}})
      .Ring(0.46f, 0.07f, {.color = kCoin});
  hat.Ball({0, 0.27f, 0.46f}, {0.1f, 0.09f, 0.04f}, kWhite);
  for (const float side : kSides)
    hat.Limb({side * 0.16f, 0.07f, 0.5f}, {side * -0.16f, 0.18f, 0.49f}, 0.022f, kWhite, 6);
  return Worn(hat);
}

Model HornedHelmet() {
  Clay hat = Skullcap(kSteel);
  hat.Ring(0.46f, 0.11f, {.at = {0, 0.02f, 0}, .color = kWood});
  for (const float side : kSides) {
    hat.Limb({side * 0.38f, 0.16f, 0}, {side * 0.6f, 0.25f, 0}, 0.11f, kCream)
        .Spike({side * 0.61f, 0.27f, 0}, {side * 0.72f, 0.64f, 0}, 0.105f, kCream);
  }
  return Worn(hat);
}

Model Toadstool() {
  Clay hat;
  const Vec3 radii(0.68f, 0.44f, 0.68f);
  hat.Dome(1, {.color = kWater, .scale = radii, .sides = 20}).Cylinder(0.62f, 0.07f, {.color = kCream}, 0.03f);
  for (int spot = 0; spot < 9; ++spot) {
    const Vec3 turn(spot < 6 ? 66 : 28, static_cast<float>(spot) * (spot < 6 ? 60 : 120), 0);
    hat.Ball(Euler(turn) * kUp * radii * 0.98f, {0.12f, 0.035f, 0.11f}, kSand, 10, {turn.x * 0.8f, turn.y, 0});
  }
  return Worn(hat);
}

Model WizardHat() {
  const Color cloth = Color::Hex(0x4B55D9);
  Clay hat = Brim(0.7f, cloth);
  hat.Cone(0.45f, 0.55f, {.at = {0, 0.28f, 0}, .color = cloth}, 0.17f)
      .Ring(0.43f, 0.08f, {.at = {0, 0.06f, 0}, .color = kCoin});
  hat.Spike({0, 0.5f, 0}, {0.2f, 0.95f, -0.08f}, 0.19f, cloth).Star({0.22f, 0.98f, -0.08f}, 0.13f, kCoin);
  return Worn(hat);
}

Model Crown() {
  Clay hat = Skullcap(kVip);
  hat.Cylinder(0.48f, 0.17f, {.at = {0, 0.07f, 0}, .color = kCoin}, 0.02f);
  for (float turn = 0; turn < 360; turn += 60) {
    const Quat round = Euler(0, turn, 0);
    hat.Spike(round * Vec3(0, 0.12f, 0.37f), round * Vec3(0, 0.46f, 0.47f), 0.13f, kCoin)
        .Ball(round * Vec3(0, 0.47f, 0.47f), Vec3(0.055f), kWhite, 8)
        .Ball(round * Vec3(0, 0.07f, 0.475f), Vec3(0.05f), kCherry, 6);
  }
  return Worn(hat);
}

// Metres off the head. Glasses lie over masks, and both over the face.
constexpr float kMaskLift = 0.055f;
constexpr float kLensLift = 0.095f;

/// A band round the head at the height of the eyes, open at the front.
Clay Strap(Color color, float thickness) {
  Clay band;
  for (float x = 0.36f; x < 2.85f; x += 0.17f)
    band.Rod({x, kEye.y + 0.02f, 0.055f}, {x + 0.18f, kEye.y + 0.02f, 0.055f}, thickness / 2, color);
  return Clay().OnHead(band);
}

/// Two of a lens that is drawn about the origin, with a bridge and a band.
Model Spectacles(const Model& lens, Color frame, float band = 0.04f) {
  Clay front;
  for (const float side : kSides) front.Add(lens, {.at = {side * kEye.x, kEye.y, kLensLift}});
  front.Rod({-0.06f, kEye.y + 0.03f, kLensLift}, {0.06f, kEye.y + 0.03f, kLensLift}, 0.02f, frame);
  return Strap(frame, band).OnHead(front);
}

Clay Rim(Color color, float thickness) {
  Clay rim;
  rim.Ring(0.145f, thickness, {.color = color, .turn = kFacingForward, .sides = 12});
  return rim;
}

Clay Glint() { return Clay().Dab({0.05f, 0.04f, 0.025f}, {0.018f, 0.045f}, kWhite, -35); }

Model SpeedGoggles() {
  Clay lens = Rim(kCoin, 0.075f);
  lens.Dab({}, Vec2(0.14f), kWater).Add(Glint());
  Clay goggles;
  goggles.Add(Spectacles(lens, kCharcoal, 0.09f));
  for (const float side : kSides) {
    for (const float rise : {0.06f, 0.22f})
      goggles.Spike({side * 0.56f, 1.52f, 0.1f}, {side * 0.68f, 1.52f + rise, -0.26f}, 0.08f, kCoin, 0.4f);
  }
  return goggles;
}

Model RoundGlasses() { return Spectacles(Rim(kCherry, 0.04f), kCherry); }
Model Sunglasses() { return Spectacles(Glint().Box({0.31f, 0.21f, 0.04f}, {.color = kInk}), kInk); }
Model StarGlasses() { return Spectacles(Clay().Star({}, 0.22f, kCoin).Dab({0, 0, 0.035f}, Vec2(0.075f), kVip), kCoin); }
Model HeartGlasses() { return Spectacles(Clay().Heart({}, 0.165f, kPink), kWhite); }

Model CinemaGlasses() {
  Clay front;
  for (const float side : kSides) {
    front.Box({0.38f, 0.25f, 0.04f}, {.at = {side * kEye.x, kEye.y, kLensLift}})
        .Box({0.26f, 0.16f, 0.04f},
             {.at = {side * kEye.x, kEye.y, kLensLift + 0.004f}, .color = side < 0 ? kWater : kCherry});
  }
  return Strap(kWhite, 0.05f).OnHead(front);
}

Model Snorkel() {
  Clay front;
  front.Dab({0, kEye.y, kLensLift - 0.01f}, {0.42f, 0.18f}, kGo)
      .Dab({0, kEye.y, kLensLift + 0.005f}, {0.35f, 0.13f}, kSkyHorizon);
  for (const float side : kSides) front.Dab({side * 0.17f, kEye.y, kLensLift + 0.02f}, {0.045f, 0.065f}, kInk);
  return Strap(kGo, 0.07f)
      .OnHead(front)
      .Limb({0.12f, 1.27f, 0.46f}, {0.52f, 1.3f, 0.3f}, 0.045f, kOrange)
      .Limb({0.52f, 1.3f, 0.3f}, {0.64f, 2.02f, 0.2f}, 0.045f, kOrange);
}

Model NeonVisor() {
  Clay front;
  front.Dab({0, kEye.y, kLensLift - 0.01f}, {0.55f, 0.14f}, kInk)
      .Dab({0, kEye.y, kLensLift + 0.01f}, {0.44f, 0.04f}, Color::Hex(0x6FFFE0));
  Clay visor = Strap(kVip, 0.07f).OnHead(front);
  for (const float side : kSides) visor.Ball({side * 0.57f, 1.5f, 0.1f}, {0.07f, 0.14f, 0.14f}, kVip);
  return visor;
}

/// The layer of paint on a mask.
constexpr float kPaintLift = kMaskLift + 0.014f;

Clay Plate(Color color) { return Clay().Dab({0, -0.06f, kMaskLift}, {0.44f, 0.33f}, color); }

Clay EyeHoles(Color around) {
  Clay eyes;
  for (const float side : kSides) {
    eyes.Dab({side * kEye.x, kEye.y, kPaintLift}, {0.1f, 0.09f}, around)
        .Dab({side * kEye.x, kEye.y, kPaintLift + 0.012f}, Vec2(0.05f), kInk);
  }
  return eyes;
}

Model Tied(const Model& drawing, Color band) { return Strap(band, 0.05f).OnHead(drawing); }

Model HeroMask() {
  Clay mask = EyeHoles(kWhite);
  for (const float side : kSides)
    mask.Dab({side * 0.21f, kEye.y + 0.01f, kMaskLift}, {0.25f, 0.135f}, kCherry, side * 14);
  Clay tied = Strap(kCherry, 0.09f).OnHead(mask);
  for (const float side : kSides)
    tied.Ball({side * 0.12f, 1.42f, -0.56f}, {0.06f, 0.17f, 0.03f}, kCherry, 8, {15, 0, side * 40});
  return tied;
}

Model Bandana() {
  Clay cloth;
  cloth.Dab({0, -0.3f, kMaskLift}, {0.62f, 0.19f}, kBlue)
      .Spike({0, -0.36f, kMaskLift + 0.02f}, {0, -0.6f, 0.2f}, 0.15f, kBlue);
  for (const float x : {-0.36f, -0.18f, 0.0f, 0.18f, 0.36f}) cloth.Dab({x, -0.25f, kPaintLift}, Vec2(0.035f), kWhite);
  return Clay().OnHead(cloth).Ring(0.44f, 0.09f, {.at = {0, 1.29f, 0}, .color = kBlue, .scale = {1.1f, 1, 1}});
}

Model Moustache() {
  Clay disguise;
  disguise.Ball({0, -0.1f, 0.09f}, Vec3(0.075f, 0.075f, 0.09f), Color::Hex(0xFF9D8A));
  for (const float side : kSides) {
    disguise.Ball({side * 0.14f, -0.2f, 0.06f}, {0.16f, 0.065f, 0.05f}, kCharcoal, 12, {0, 0, side * -12})
        .Spike({side * 0.24f, -0.22f, 0.06f}, {side * 0.4f, -0.1f, 0.07f}, 0.05f, kCharcoal)
        .Ball({side * 0.2f, 0.14f, 0.06f}, {0.12f, 0.04f, 0.04f}, kCharcoal, 8, {0, 0, side * -10});
  }
  return Clay().OnHead(disguise);
}

Model ClownMask() {
  Clay mask = Plate(kWhite);
  mask.Add(EyeHoles(kWater));
  mask.Ball({0, -0.11f, 0.13f}, Vec3(0.085f), kCherry).Arc({0, -0.08f, kPaintLift}, 0.2f, {215, 325}, 0.05f, kCherry);
  for (const float side : kSides)
    mask.Ball({side * 0.56f, 0.12f, 0.1f}, Vec3(0.14f), kOrange)
        .Ball({side * 0.62f, -0.08f, 0.1f}, Vec3(0.12f), kOrange);
  return Tied(mask, kOrange);
}

Model DuckBill() {
  Clay bill;
  bill.Ball({0, 1.36f, 0.56f}, {0.24f, 0.07f, 0.24f}, kOrange, 16, {-6, 0, 0})
      .Ball({0, 1.28f, 0.52f}, {0.2f, 0.05f, 0.21f}, Darker(kOrange, 0.12f));
  return bill.Ring(0.47f, 0.04f, {.at = {0, 1.36f, 0}, .color = kWhite, .scale = {1.1f, 1, 1}});
}

Model TigerMask() {
  Clay mask = Plate(kOrange);
  mask.Add(EyeHoles(kCoin));
  for (const float side : kSides) {
    mask.Ball({side * 0.08f, -0.2f, 0.08f}, {0.11f, 0.08f, 0.05f}, kWhite)
        .Ball({side * 0.33f, 0.23f, 0.11f}, {0.1f, 0.1f, 0.07f}, kOrange);
    for (const float y : {-0.08f, -0.18f}) mask.Dab({side * (0.39f + y * 0.35f), y, kPaintLift}, {0.07f, 0.022f}, kInk);
    mask.Dab({side * 0.05f, 0.17f, kPaintLift}, {0.022f, 0.075f}, kInk);
  }
  return Tied(mask.Ball({0, -0.13f, 0.12f}, {0.055f, 0.04f, 0.04f}, kPink, 8), kOrange);
}

Model CavemanMask() {
  const Color beard = Color::Hex(0x6E3F24);
  Clay mask = Plate(Color::Hex(0xE0A46E));
  mask.Add(EyeHoles(kWhite));
  for (const float x : {-0.38f, -0.2f, 0.0f, 0.2f, 0.38f})
    mask.Ball({x, -0.36f + std::abs(x) * 0.35f, 0.08f}, {0.14f, 0.14f, 0.09f}, beard, 10);
  mask.Ball({0, 0.1f, 0.09f}, {0.33f, 0.05f, 0.05f}, beard)
      .Limb({-0.2f, -0.15f, 0.17f}, {0.2f, -0.15f, 0.17f}, 0.028f, kCream);
  mask.Ball({0, -0.12f, 0.13f}, Vec3(0.075f), Color::Hex(0xD08A58), 8);
  for (const float side : kSides) {
    for (const float y : {-0.125f, -0.175f}) mask.Ball({side * 0.21f, y, 0.17f}, Vec3(0.038f), kCream, 6);
  }
  return Tied(mask, beard);
}

Model CarnivalMask() {
  Clay mask = EyeHoles(kWhite);
  for (const float side : kSides) mask.Dab({side * 0.22f, kEye.y + 0.02f, kMaskLift}, {0.27f, 0.14f}, kCoin, side * 20);
  Clay tied = Strap(kCoin, 0.05f).OnHead(mask.Ball({0, 0.07f, 0.08f}, Vec3(0.05f), kWater, 8));
  for (const float side : kSides) {
    for (const auto& [lean, color] : {std::pair(22.0f, kVip), {48.0f, kPink}, {74.0f, kWater}}) {
      const Vec3 turn(0, 0, -side * lean);
      tied.Ball(Vec3(side * 0.4f, 1.6f, 0.4f) + Euler(turn) * kUp * 0.22f, {0.07f, 0.24f, 0.025f}, color, 10, turn);
    }
  }
  return tied;
}

constexpr AccessoryDesign kDesigns[]{{"Cap", Cap},
                                     {"Bobble hat", BobbleHat},
                                     {"Party hat", PartyHat},
                                     {"Top hat", TopHat},
                                     {"Sun hat", SunHat},
                                     {"Hand hat", HandHat},
                                     {"Chef's hat", ChefsHat},
                                     {"Propeller cap", PropellerCap},
                                     {"Pirate hat", PirateHat},
                                     {"Horned helmet", HornedHelmet},
                                     {"Toadstool", Toadstool},
                                     {"Wizard hat", WizardHat},
                                     {"Crown", Crown},
                                     {"Speed goggles", SpeedGoggles},
                                     {"Round glasses", RoundGlasses},
                                     {"Sunglasses", Sunglasses},
                                     {"Star glasses", StarGlasses},
                                     {"Heart glasses", HeartGlasses},
                                     {"Cinema glasses", CinemaGlasses},
                                     {"Snorkel", Snorkel},
                                     {"Neon visor", NeonVisor},
                                     {"Hero mask", HeroMask},
                                     {"Bandana", Bandana},
                                     {"Moustache", Moustache},
                                     {"Clown mask", ClownMask},
                                     {"Duck bill", DuckBill},
                                     {"Tiger mask", TigerMask},
                                     {"Caveman mask", CavemanMask},
                                     {"Carnival mask", CarnivalMask}};

}  // namespace

std::span<const AccessoryDesign> HeadAccessories() { return kDesigns; }

}  // namespace tumble::art
