/*
 * Builds the models of plane parts out of simple solids, in metres and about the origin. Look
 * picks a builder by key and hands it the colours and sizes that tell one grade of a part from the
 * next, so that both wings, for example, come from one function. Blades and Flame are models
 * apart, to be placed and moved on their own. Nothing is kept between calls: a model is built anew
 * each time.
 */
#include "content/art/plane_parts.h"

#include "content/art/palette.h"
#include "plane_build/parts.h"

namespace tumble::art::plane_parts {

using namespace palette;
namespace keys = plane_build::parts;

namespace {

constexpr Color kCrate = Color::Hex(0xE0A35C);
constexpr Color kTank = Color::Hex(0xE8433A);
constexpr Color kSteel = Color::Hex(0xC9D3E6);
constexpr Color kWing = Color::Hex(0xF4F1E8);
constexpr Color kSeat = Color::Hex(0x3D8BFF);

Model Crate() {
  Model crate;
  crate.Box({0.96f, 0.96f, 0.96f}, {.color = kCrate});
  // Planks across each side, darker at the edges.
  for (const float y : {-0.3f, 0.3f}) {
    // The planks are 1 m wide against the core's 0.96, so they stand out 0.02 on each side and
    // reach the walls of the cell.
    crate.Box({1, 0.12f, 1}, {.at = {0, y, 0}, .color = Darker(kCrate, 0.25f)}, 0.03f);
  }
  return crate;
}

// The back stands at z = -0.36, so a sitter faces +z, the way planes fly; the turn of -8 about x
// tips its top away from the sitter.
Model Seat(Color color) {
  return Model()
      .Box({0.96f, 0.3f, 0.96f}, {.at = {0, -0.33f, 0}, .color = Darker(kSteel, 0.2f)})
      .Box({0.8f, 0.2f, 0.75f}, {.at = {0, -0.1f, 0.05f}, .color = color})
      .Box({0.8f, 0.75f, 0.18f}, {.at = {0, 0.15f, -0.36f}, .color = color, .turn = {-8, 0, 0}})
      .Box({0.12f, 0.3f, 0.6f}, {.at = {-0.42f, 0.02f, 0.05f}, .color = Darker(color, 0.2f)})
      .Box({0.12f, 0.3f, 0.6f}, {.at = {0.42f, 0.02f, 0.05f}, .color = Darker(color, 0.2f)});
}

Model Propeller(bool better) {
  const Color body = better ? kCoin : kSteel;
  return Model()
      .Box({0.8f, 0.8f, 0.7f}, {.at = {0, 0, -0.12f}, .color = Darker(kSteel, 0.15f)})
      .Cylinder(0.32f, 0.3f, {.at = {0, 0, 0.3f}, .color = body, .turn = {90, 0, 0}})
      .Cone(0.2f, 0.22f, {.at = {0, 0, 0.52f}, .color = better ? kHazard : kInk, .turn = {90, 0, 0}});
}

// Band, cap and handle are placed from the height, so they follow the body when it changes. At
// 0.92 the cap spans y 0.44 to 0.6, its foot sunk 0.02 into the body.
Model FuelCan(Color color, float height) {
  return Model()
      .Box({0.8f, height, 0.62f}, {.color = color})
      .Box({0.5f, 0.08f, 0.66f}, {.at = {0, height * 0.18f, 0}, .color = Darker(color, 0.2f)}, 0.02f)
      .Cylinder(0.09f, 0.16f, {.at = {0.22f, height / 2 + 0.06f, 0}, .color = kCoin, .sides = 8})
      .Box({0.35f, 0.08f, 0.1f}, {.at = {-0.12f, height / 2 + 0.04f, 0}, .color = kInk}, 0.02f);
}

Model Barrel() {
  Model barrel;
  barrel.Cylinder(0.46f, 1.9f, {.color = kTank, .turn = {90, 0, 0}});
  for (const float z : {-0.6f, 0.0f, 0.6f}) {
    barrel.Cylinder(0.48f, 0.08f, {.at = {0, 0, z}, .color = Darker(kTank, 0.3f), .turn = {90, 0, 0}}, 0.02f);
  }
  return barrel.Cylinder(0.1f, 0.1f, {.at = {0, 0.5f, 0.6f}, .color = kCoin, .sides = 8});
}

Model Turbo() {
  return Model()
      .Cylinder(0.36f, 1.5f, {.at = {0, 0, 0.15f}, .color = kSteel, .turn = {90, 0, 0}})
      .Cone(0.36f, 0.35f, {.at = {0, 0, 1.02f}, .color = kVip, .turn = {90, 0, 0}})
      .Cone(0.42f, 0.45f, {.at = {0, 0, -0.8f}, .color = Darker(kSteel, 0.4f), .turn = {-90, 0, 0}}, 0.3f)
      .Ring(0.37f, 0.05f, {.at = {0, 0, -0.3f}, .color = kVip, .turn = {90, 0, 0}});
}

Model Wing(Vec3 size, Color stripe) {
  Model wing;
  // The layers grow thicker, 0.18, then 0.2, then 0.21, so that their top faces never lie in one
  // plane and flicker.
  wing.Box({size.x - 0.04f, 0.18f, size.z - 0.1f}, {.color = kWing}, 0.07f);
  // The leading edge is rounder, and the tips carry the plane's colour.
  wing.Box({size.x - 0.04f, 0.2f, 0.2f}, {.at = {0, 0, size.z / 2 - 0.15f}, .color = Lighter(kWing, 0.3f)}, 0.09f);
  for (const float side : {-1.0f, 1.0f}) {
    wing.Box({0.4f, 0.21f, size.z - 0.14f}, {.at = {side * (size.x / 2 - 0.24f), 0, 0}, .color = stripe}, 0.06f);
  }
  return wing;
}

Model Rocket() {
  // Each plate passes right through the body, so two of them make four fins, standing 0.15 out
  // from its radius of 0.3.
  return Model()
      .Cylinder(0.3f, 2.1f, {.at = {0, 0, -0.1f}, .color = kWing, .turn = {90, 0, 0}})
      .Cone(0.3f, 0.7f, {.at = {0, 0, 1.3f}, .color = kHazard, .turn = {90, 0, 0}})
      .Box({0.9f, 0.06f, 0.4f}, {.at = {0, 0, -1.0f}, .color = kHazard}, 0.02f)
      .Box({0.06f, 0.9f, 0.4f}, {.at = {0, 0, -1.0f}, .color = kHazard}, 0.02f)
      .Ring(0.31f, 0.05f, {.at = {0, 0, 0.4f}, .color = kInk, .turn = {90, 0, 0}});
}

/// A drum that holds the balloon, with a little one on top to say so.
Model Kompensator() {
  // The balloon's top is at 0.2 + 0.27 * 1.1 = 0.497, just under the cell's ceiling at 0.5.
  return Model()
      .Box({0.9f, 0.36f, 0.9f}, {.at = {0, -0.32f, 0}, .color = kStone})
      .Box({0.94f, 0.1f, 0.94f}, {.at = {0, -0.13f, 0}, .color = kPink}, 0.03f)
      .Cone(0.07f, 0.08f, {.at = {0, -0.05f, 0}, .color = Darker(kPink, 0.2f)})
      .Sphere(0.27f, {.at = {0, 0.2f, 0}, .color = kPink, .scale = {1, 1.1f, 1}});
}

Model Fin(float height, Color color) {
  return Model()
      .Box({0.9f, 0.14f, 0.9f}, {.at = {0, -height / 2 + 0.07f, 0}, .color = Darker(kSteel, 0.1f)})
      .Wedge({0.16f, height - 0.16f, 0.9f}, {.at = {0, 0.07f, 0}, .color = color, .turn = {0, 180, 0}});
}

}  // namespace

Model Look(std::string_view key) {
  if (key == keys::kCube) return Crate();
  if (key == keys::kSeat) return Seat(kSeat);
  if (key == keys::kBotSeat) return Seat(kPink);
  if (key == keys::kPropeller1) return Propeller(false);
  if (key == keys::kPropeller2) return Propeller(true);
  if (key == keys::kBenzin1) return FuelCan(kTank, 0.7f);
  if (key == keys::kBenzin2) return FuelCan(kGo, 0.92f);
  if (key == keys::kBenzin3) return Barrel();
  if (key == keys::kTurbo) return Turbo();
  if (key == keys::kKrilo1) return Wing({3, 1, 1}, kBlue);
  if (key == keys::kKrilo2) return Wing({4, 1, 2}, kCoin);
  if (key == keys::kRocket) return Rocket();
  if (key == keys::kKompensator) return Kompensator();
  if (key == keys::kKil1) return Fin(0.95f, kBlue);
  if (key == keys::kKil2) return Fin(1.9f, kCoin);
  // An unknown key gives the same crate as kCube, so the part still shows.
  return Crate();
}

Model Blades(std::string_view key) {
  const bool better = key == keys::kPropeller2;
  const Color blade = better ? kCoin : kWood;
  Model blades;
  const int count = better ? 3 : 2;
  for (int i = 0; i < count; ++i) {
    // Two blades stand on a slant, so that the still propeller never reads as a post.
    const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(count) + (better ? 0.0f : 60.0f);
    // Moved out by 0.4, half its length, a blade has its root on the axis and its tip at 0.8. The
    // offset and the turn must use the same angle, or the blade would not point away from the hub.
    // Two blades stand at 60 and 240 degrees, three at 0, 120 and 240.
    blades.Box({0.22f, 0.8f, 0.05f},
               {.at = Euler({0, 0, angle}) * Vec3(0, 0.4f, 0), .color = blade, .turn = {0, 12, angle}}, 0.02f);
  }
  return blades;
}

// The outer cone is 0.9 long and centred at -0.45, so its base lies on the origin: scaled along z,
// the flame lengthens backwards and its base stays put.
Model Flame() {
  return Model()
      .Cone(0.3f, 0.9f, {.at = {0, 0, -0.45f}, .color = kCoin, .turn = {-90, 0, 0}})
      .Cone(0.18f, 0.6f, {.at = {0, 0, -0.35f}, .color = kHazard, .turn = {-90, 0, 0}});
}

}  // namespace tumble::art::plane_parts
