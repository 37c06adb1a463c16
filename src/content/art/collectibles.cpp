/*
 * Builds a model for each collectible creature, sets it on a pedestal decorated for its rarity,
 * and supplies the pictures of them to the sprite library. `kCreatures` ties each key to its
 * rarity and its maker, and `Keys`, `RarityOf` and `Look` all read from it. `Look` runs the maker,
 * lifts the result onto the pedestal and passes its height to `Dress`, which places the
 * decorations by it. `RegisterPictures` registers a callback for each key, and the callback leads
 * through `Picture` back to `Look`. Makers share a convention: the creature stands around y = 0
 * and faces -z.
 */
#include "content/art/collectibles.h"

#include <functional>
#include <utility>

#include "content/art/palette.h"
#include "content/art/scenery.h"
#include "platform/graphics/baking/model_sprite.h"
#include "platform/graphics/sprite_library.h"

namespace tumble::art::collectibles {
namespace {

using namespace palette;

constexpr float kBase = 0.16f;  ///< The pedestal's height; the creatures stand on it.

// A few paints of our own beside the palette.
constexpr Color kWhiteish = Color::Hex(0xFBFBFF);
constexpr Color kSteel = Color::Hex(0x9AA7C7);
constexpr Color kNight = Color::Hex(0x2B2F77);
constexpr Color kIce = Color::Hex(0xBFEFFF);
constexpr Color kFlame = Color::Hex(0xFFB23F);
constexpr Color kBrown = Color::Hex(0x8A5A3C);
constexpr Color kLilac = Color::Hex(0xC9A7FF);

/// Two eyes looking out along -z from around `at`, `apart` metres between them.
void Eyes(Model& model, Vec3 at, float apart, float size = 0.09f) {
  // Big eyes make a face read at the size of a card; they sit half out of the head.
  size *= 1.5f;
  // Keeps the enlarged eyes from touching: two balls of radius `size` need 2 `size` between
  // centres, and this asks for 2.3. ButtonBeetle passes 0.16 and 0.06; the size becomes 0.09 and
  // the distance is raised to 0.207.
  apart = std::max(apart, size * 2.3f);
  for (const float side : {-0.5f, 0.5f}) {
    const Vec3 eye = at + Vec3(side * apart, 0, -size * 0.5f);
    model.Sphere(size, {.at = eye, .color = kWhiteish});
    // The pupil reaches 1.15 `size` forward from the eye's centre, past the white at 1. A smaller
    // offset would sink it into the eyeball.
    model.Sphere(size * 0.55f, {.at = eye + Vec3(0, -size * 0.1f, -size * 0.6f), .color = kInk});
    // The glint is shifted the same way in both eyes, so they seem lit from one side. It reaches
    // 1.18 `size` forward and so clears the pupil.
    model.Sphere(size * 0.18f, {.at = eye + Vec3(size * 0.2f, size * 0.2f, -size * 1.0f), .color = kWhiteish});
  }
}

// Puts a leg at each corner of a rectangle, with `spread` as half its sides and `center` at the
// level of the feet. Cylinders are placed by their middle, hence the half height. A zero in
// `spread` makes legs coincide, which is how ThimbleHen gets two.
void Legs(Model& model, Vec3 center, Vec2 spread, float height, float radius, Color color) {
  for (const float x : {-spread.x, spread.x}) {
    for (const float z : {-spread.y, spread.y}) {
      model.Cylinder(radius, height, {.at = center + Vec3(x, height / 2, z), .color = color, .sides = 10});
    }
  }
}

Model SockSnail() {
  Model m;
  m.Capsule(0.16f, 0.9f, {.at = {0, 0.16f, 0}, .color = kGrass, .turn = {90, 0, 0}});
  m.Cylinder(0.3f, 0.34f, {.at = {0, 0.52f, 0.15f}, .color = kWhiteish, .turn = {0, 0, 90}}).Striped(kHazard, 6);
  // The shell is 0.34 wide, so its flat side lies at x = 0.17, and the ring at 0.18 shows on that
  // side alone.
  m.Ring(0.22f, 0.07f, {.at = {0.18f, 0.52f, 0.15f}, .color = kBlue, .turn = {0, 0, 90}});
  m.Sphere(0.2f, {.at = {0, 0.42f, -0.42f}, .color = kGrass});
  // The stalks end at x = 0.144 either way, and the eyes set 0.29 apart sit at 0.145, right on top
  // of them. Change the two together.
  for (const float x : {-0.08f, 0.08f}) m.Rod({x, 0.55f, -0.45f}, {x * 1.8f, 0.85f, -0.5f}, 0.025f, kGrass);
  Eyes(m, {0, 0.86f, -0.5f}, 0.29f, 0.07f);
  return m;
}

Model ButtonBeetle() {
  Model m;
  Legs(m, {0, 0, 0}, {0.32f, 0.2f}, 0.2f, 0.04f, kInk);
  m.Cylinder(0.42f, 0.14f, {.at = {0, 0.32f, 0.05f}, .color = kPink});
  m.Ring(0.36f, 0.05f, {.at = {0, 0.4f, 0.05f}, .color = Darker(kPink, 0.25f)});
  for (const Vec2 hole : {Vec2(-0.09f, -0.07f), Vec2(0.09f, -0.07f), Vec2(-0.09f, 0.11f), Vec2(0.09f, 0.11f)}) {
    // The holes are dark discs, not cuts: their tops are at 0.425, above the button's at 0.39. The
    // added 0.05 is the button's own z, so the holes have to move with it.
    m.Cylinder(0.04f, 0.05f, {.at = {hole.x, 0.4f, hole.y + 0.05f}, .color = Darker(kPink, 0.5f), .sides = 8});
  }
  m.Sphere(0.18f, {.at = {0, 0.34f, -0.42f}, .color = kInk});
  for (const float x : {-0.07f, 0.07f}) m.Rod({x, 0.44f, -0.5f}, {x * 3, 0.72f, -0.62f}, 0.02f, kInk);
  Eyes(m, {0, 0.4f, -0.55f}, 0.16f, 0.06f);
  return m;
}

Model PegDuckling() {
  Model m;
  // The two halves of the peg tilt by 4 degrees in opposite directions, so they stand at a slight
  // angle instead of side by side. Half of the length 0.9 lifts their centres to 0.45.
  m.Box({0.22f, 0.9f, 0.12f}, {.at = {-0.07f, 0.45f, 0}, .color = kSand, .turn = {0, 0, 4}});
  m.Box({0.22f, 0.9f, 0.12f}, {.at = {0.07f, 0.45f, 0}, .color = kSand, .turn = {0, 0, -4}});
  m.Ring(0.12f, 0.03f, {.at = {0, 0.5f, 0}, .color = kSteel, .turn = {90, 0, 0}});
  m.Sphere(0.25f, {.at = {0, 1.0f, -0.02f}, .color = kCoin});
  // A cone points up until turned; -90 degrees about x aims it along -z, the way the creature
  // looks. The other beaks use the same turn.
  m.Cone(0.1f, 0.18f, {.at = {0, 0.96f, -0.3f}, .color = kFlame, .turn = {-90, 0, 0}});
  m.Sphere(0.12f, {.at = {0, 1.25f, 0.02f}, .color = kCoin, .scale = {0.5f, 1, 0.5f}});
  Eyes(m, {0, 1.06f, -0.2f}, 0.2f, 0.06f);
  return m;
}

Model KettleMole() {
  Model m;
  m.Sphere(0.42f, {.at = {0, 0.42f, 0}, .color = kSteel, .scale = {1, 0.9f, 1}});
  m.Cylinder(0.18f, 0.1f, {.at = {0, 0.82f, 0}, .color = Darker(kSteel, 0.3f)});
  m.Sphere(0.07f, {.at = {0, 0.9f, 0}, .color = kInk});
  // The handle is at the back and the spout at the side, which leaves the front free for the face.
  m.Ring(0.22f, 0.05f, {.at = {0, 0.78f, 0.32f}, .color = kInk, .turn = {0, 90, 0}});
  m.Cone(0.09f, 0.35f, {.at = {0.42f, 0.48f, 0}, .color = kSteel, .turn = {0, 0, -60}});
  m.Sphere(0.14f, {.at = {0, 0.42f, -0.42f}, .color = kPink});
  for (const float x : {-0.3f, 0.3f})
    m.Sphere(0.12f, {.at = {x, 0.12f, -0.3f}, .color = kPink, .scale = {1, 0.5f, 1.3f}});
  Eyes(m, {0, 0.62f, -0.36f}, 0.18f, 0.05f);
  return m;
}

Model ThimbleHen() {
  Model m;
  m.Cone(0.34f, 0.62f, {.at = {0, 0.31f, 0}, .color = kSteel}, 0.24f);
  // The rings follow the taper of the thimble. The radii 0.31, 0.28 and 0.25 stay just under the
  // cone's own 0.316, 0.288 and 0.261 at those heights, so the rings lie half sunk in it.
  for (int row = 0; row < 3; ++row)
    m.Ring(0.31f - row * 0.03f, 0.02f, {.at = {0, 0.15f + row * 0.17f, 0}, .color = kWhiteish});
  m.Sphere(0.22f, {.at = {0, 0.8f, -0.05f}, .color = kWhiteish});
  // Each ball of the comb is a little higher and further forward than the one before.
  for (int i = 0; i < 3; ++i) m.Sphere(0.07f, {.at = {0, 1.02f + i * 0.02f, 0.06f - i * 0.08f}, .color = kHazard});
  m.Cone(0.07f, 0.14f, {.at = {0, 0.76f, -0.28f}, .color = kCoin, .turn = {-90, 0, 0}});
  Legs(m, {0, -0.02f, 0}, {0.12f, 0}, 0.06f, 0.04f, kFlame);
  Eyes(m, {0, 0.86f, -0.17f}, 0.18f, 0.055f);
  return m;
}

Model CrayonNewt() {
  Model m;
  m.Cylinder(0.16f, 1.0f, {.at = {0, 0.2f, 0.05f}, .color = kGo, .turn = {90, 0, 0}});
  // The label is 0.005 wider in radius than the crayon, enough to show on top of it.
  m.Cylinder(0.165f, 0.12f, {.at = {0, 0.2f, -0.2f}, .color = kWhiteish, .turn = {90, 0, 0}});
  // The crayon's body ends at z = -0.45, exactly where this cone of length 0.3, centred at -0.6,
  // begins.
  m.Cone(0.16f, 0.3f, {.at = {0, 0.2f, -0.6f}, .color = Lighter(kGo, 0.3f), .turn = {-90, 0, 0}});
  m.Cone(0.12f, 0.35f, {.at = {0, 0.2f, 0.7f}, .color = kGo, .turn = {90, 0, 0}});
  for (const float z : {-0.3f, 0.35f}) {
    for (const float x : {-0.2f, 0.2f}) m.Sphere(0.06f, {.at = {x, 0.06f, z}, .color = kGo, .scale = {1.4f, 0.6f, 1}});
  }
  Eyes(m, {0, 0.38f, -0.46f}, 0.2f, 0.06f);
  return m;
}

Model UmbrellaYak() {
  Model m;
  Legs(m, {0, 0, 0}, {0.2f, 0.2f}, 0.28f, 0.06f, kBrown);
  m.Box({0.56f, 0.42f, 0.7f}, {.at = {0, 0.5f, 0}, .color = kBrown});
  m.Box({0.36f, 0.32f, 0.3f}, {.at = {0, 0.58f, -0.46f}, .color = Lighter(kBrown, 0.15f)});
  // Here `x` is a side, not a position: it mirrors both the place of the horn and its tilt.
  for (const float x : {-1.0f, 1.0f})
    m.Cone(0.05f, 0.22f, {.at = {x * 0.22f, 0.8f, -0.46f}, .color = kWhiteish, .turn = {0, 0, -x * 50}});
  m.Rod({0, 0.7f, 0.05f}, {0, 1.05f, 0.05f}, 0.02f, kInk);
  // The canopy spans heights 1.04 to 1.32, so the pole's end at 1.05 is hidden inside it and the
  // knob at 1.34 touches its top.
  m.Cone(0.55f, 0.28f, {.at = {0, 1.18f, 0.05f}, .color = kBlue}).Striped(kWhiteish, 8);
  m.Sphere(0.04f, {.at = {0, 1.34f, 0.05f}, .color = kInk});
  Eyes(m, {0, 0.64f, -0.61f}, 0.2f, 0.05f);
  return m;
}

Model StaplerSeal() {
  Model m;
  m.Capsule(0.22f, 0.9f, {.at = {0, 0.22f, 0.05f}, .color = kStone, .turn = {90, 0, 0}});
  m.Box({0.36f, 0.16f, 0.9f}, {.at = {0, 0.56f, 0.1f}, .color = kHazard, .turn = {-12, 0, 0}});
  m.Box({0.3f, 0.05f, 0.7f}, {.at = {0, 0.47f, 0.12f}, .color = kSteel, .turn = {-8, 0, 0}});
  m.Sphere(0.2f, {.at = {0, 0.45f, -0.42f}, .color = kStone});
  // The sign in `x` mirrors the flippers, both in place and in their turn of 25 degrees.
  for (const float x : {-1.0f, 1.0f})
    m.Box({0.28f, 0.05f, 0.14f},
          {.at = {x * 0.28f, 0.1f, -0.1f}, .color = Darker(kStone, 0.2f), .turn = {0, x * 25, 0}});
  m.Sphere(0.045f, {.at = {0, 0.42f, -0.61f}, .color = kInk});
  Eyes(m, {0, 0.53f, -0.56f}, 0.17f, 0.05f);
  return m;
}

Model LadleLlama() {
  Model m;
  Legs(m, {0, 0, 0}, {0.14f, 0.18f}, 0.36f, 0.05f, kWhiteish);
  m.Sphere(0.3f, {.at = {0, 0.56f, 0.02f}, .color = kWhiteish, .scale = {0.9f, 0.8f, 1.2f}});
  m.Cylinder(0.1f, 0.42f, {.at = {0, 0.86f, -0.22f}, .color = kWhiteish, .turn = {-15, 0, 0}});
  // Turned upside down, the dome becomes the ladle's bowl. It sits where the neck, leaning 15
  // degrees forward, ends: at about y = 1.06 and z = -0.27.
  m.Dome(0.2f, {.at = {0, 1.1f, -0.28f}, .color = kSteel, .turn = {180, 0, 0}});
  m.Rod({0, 1.12f, -0.1f}, {0, 1.45f, 0.1f}, 0.025f, kSteel);
  m.Box({0.2f, 0.16f, 0.2f}, {.at = {0, 1.02f, -0.36f}, .color = kSand});
  for (const float x : {-0.1f, 0.1f}) m.Cone(0.04f, 0.12f, {.at = {x, 1.16f, -0.22f}, .color = kSand});
  Eyes(m, {0, 1.04f, -0.47f}, 0.14f, 0.045f);
  return m;
}

Model HourglassHeron() {
  Model m;
  for (const float x : {-0.08f, 0.08f}) m.Rod({x, 0, 0}, {x, 0.45f, 0}, 0.025f, kFlame);
  m.Cylinder(0.24f, 0.05f, {.at = {0, 0.47f, 0}, .color = kWood});
  m.Cone(0.2f, 0.26f, {.at = {0, 0.62f, 0}, .color = kIce.WithAlpha(1)}, 0.03f);
  // The two glass cones are each 0.26 high with centres 0.26 apart, and this one is inverted, so
  // their narrow ends of radius 0.03 meet at 0.75.
  m.Cone(0.2f, 0.26f, {.at = {0, 0.88f, 0}, .color = kIce, .turn = {180, 0, 0}}, 0.03f);
  m.Cone(0.14f, 0.14f, {.at = {0, 0.58f, 0}, .color = kSand}, 0.03f);
  m.Cylinder(0.24f, 0.05f, {.at = {0, 1.03f, 0}, .color = kWood});
  // The posts run between the centres of the two plates, at 0.47 and 1.03, so their ends stay
  // hidden in the wood.
  for (const float x : {-0.2f, 0.2f}) m.Rod({x, 0.47f, 0}, {x, 1.03f, 0}, 0.02f, kWood);
  m.Rod({0, 1.05f, 0}, {0, 1.3f, -0.05f}, 0.04f, kWhiteish);
  m.Sphere(0.11f, {.at = {0, 1.34f, -0.05f}, .color = kWhiteish});
  m.Cone(0.04f, 0.3f, {.at = {0, 1.32f, -0.28f}, .color = kFlame, .turn = {-90, 0, 0}});
  Eyes(m, {0, 1.38f, -0.13f}, 0.1f, 0.035f);
  return m;
}

Model CandleSquid() {
  Model m;
  for (int i = 0; i < 6; ++i) {
    // The cast comes before the division, as whole numbers would give 0 for every `i`. The six
    // arms stand 60 degrees apart.
    const float turn = static_cast<float>(i) / 6 * 2 * kPi;
    const Vec3 root{0.16f * std::cos(turn), 0.14f, 0.16f * std::sin(turn)};
    // Scaling the root also scales its height, so the tip lies 0.384 from the axis and at 0.14 *
    // 2.4 - 0.12 = 0.216, above the root. The arms therefore curl slightly upwards.
    m.Rod(root, root * 2.4f + Vec3(0, -0.12f, 0), 0.05f, kLilac);
  }
  m.Cylinder(0.22f, 0.7f, {.at = {0, 0.5f, 0}, .color = kLilac});
  m.Sphere(0.07f, {.at = {0.2f, 0.75f, -0.1f}, .color = kLilac, .scale = {0.6f, 1.6f, 0.6f}});
  m.Rod({0, 0.85f, 0}, {0, 0.97f, 0}, 0.015f, kInk);
  // The flame's lower end, at about 0.95, covers the top of the wick at 0.97.
  m.Sphere(0.07f, {.at = {0, 1.05f, 0}, .color = kFlame, .scale = {0.7f, 1.4f, 0.7f}});
  m.Sphere(0.04f, {.at = {0, 1.03f, -0.01f}, .color = kCoin, .scale = {0.7f, 1.4f, 0.7f}});
  Eyes(m, {0, 0.55f, -0.21f}, 0.18f, 0.06f);
  return m;
}

Model CompassMoth() {
  Model m;
  for (const float side : {-1.0f, 1.0f}) {
    m.Cylinder(0.34f, 0.04f, {.at = {side * 0.34f, 0.62f, 0.05f}, .color = kVip, .turn = {90, 0, side * 15}});
    m.Ring(0.27f, 0.03f, {.at = {side * 0.34f, 0.62f, 0.02f}, .color = kCoin, .turn = {90, 0, 0}});
  }
  // Case, dial and needle are stacked towards the viewer, with fronts at z = -0.07, -0.09 and
  // -0.11. Thickening one layer means moving those in front of it.
  m.Cylinder(0.22f, 0.1f, {.at = {0, 0.6f, -0.02f}, .color = kCoin, .turn = {90, 0, 0}});
  m.Cylinder(0.18f, 0.02f, {.at = {0, 0.6f, -0.08f}, .color = kWhiteish, .turn = {90, 0, 0}});
  m.Box({0.03f, 0.28f, 0.02f}, {.at = {0, 0.6f, -0.1f}, .color = kHazard, .turn = {0, 0, 30}});
  m.Capsule(0.1f, 0.5f, {.at = {0, 0.3f, 0.05f}, .color = Darker(kVip, 0.3f)});
  for (const float x : {-0.06f, 0.06f}) m.Rod({x, 0.82f, 0}, {x * 3.5f, 1.12f, -0.05f}, 0.015f, kInk);
  Eyes(m, {0, 0.45f, -0.08f}, 0.12f, 0.05f);
  return m;
}

Model AnvilAlpaca() {
  Model m;
  Legs(m, {0, 0, 0}, {0.16f, 0.14f}, 0.24f, 0.06f, kWhiteish);
  // The three blocks overlap slightly in height, at 0.39 to 0.41 and 0.54 to 0.55, so no seam
  // opens between them.
  m.Box({0.5f, 0.18f, 0.5f}, {.at = {0, 0.32f, 0}, .color = Darker(kSteel, 0.45f)});
  m.Box({0.3f, 0.16f, 0.34f}, {.at = {0, 0.47f, 0}, .color = Darker(kSteel, 0.45f)});
  m.Box({0.62f, 0.16f, 0.6f}, {.at = {0, 0.62f, 0.03f}, .color = Darker(kSteel, 0.35f)});
  m.Cone(0.16f, 0.3f, {.at = {0, 0.62f, -0.46f}, .color = Darker(kSteel, 0.35f), .turn = {-90, 0, 0}});
  m.Sphere(0.22f, {.at = {0, 0.76f, 0.3f}, .color = kWhiteish, .scale = {1.2f, 0.7f, 0.9f}});
  m.Cylinder(0.1f, 0.4f, {.at = {0, 0.95f, -0.15f}, .color = kWhiteish});
  m.Sphere(0.16f, {.at = {0, 1.2f, -0.18f}, .color = kWhiteish, .scale = {1, 0.9f, 1.2f}});
  for (const float x : {-0.09f, 0.09f}) m.Cone(0.04f, 0.14f, {.at = {x, 1.38f, -0.12f}, .color = kWhiteish});
  Eyes(m, {0, 1.24f, -0.3f}, 0.14f, 0.045f);
  return m;
}

Model TubaWalrus() {
  Model m;
  m.Sphere(0.42f, {.at = {0, 0.42f, 0.05f}, .color = kBrown, .scale = {1, 0.95f, 1.1f}});
  m.Cone(0.36f, 0.4f, {.at = {0.05f, 0.95f, 0.15f}, .color = kCoin, .turn = {-25, 0, 0}}, 0.08f);
  m.Ring(0.3f, 0.06f, {.at = {0.05f, 0.5f, 0.2f}, .color = kCoin, .turn = {0, 0, 90}});
  m.Sphere(0.16f, {.at = {0, 0.52f, -0.36f}, .color = Lighter(kBrown, 0.2f), .scale = {1.4f, 0.8f, 0.8f}});
  // Half a turn makes the cones point down, as tusks.
  for (const float x : {-0.08f, 0.08f})
    m.Cone(0.04f, 0.24f, {.at = {x, 0.32f, -0.44f}, .color = kWhiteish, .turn = {180, 0, 0}});
  Eyes(m, {0, 0.72f, -0.33f}, 0.2f, 0.05f);
  return m;
}

Model TrophyToad() {
  Model m;
  m.Box({0.36f, 0.1f, 0.36f}, {.at = {0, 0.05f, 0}, .color = kWood});
  m.Cylinder(0.07f, 0.26f, {.at = {0, 0.23f, 0}, .color = kCoin});
  // The cone is turned over so that its wide end forms the rim, at 0.87. The toad's body starts at
  // about 0.75 and so sits in the cup rather than on it.
  m.Cone(0.38f, 0.5f, {.at = {0, 0.62f, 0}, .color = kCoin, .turn = {180, 0, 0}}, 0.1f);
  for (const float side : {-1.0f, 1.0f})
    m.Ring(0.12f, 0.035f, {.at = {side * 0.42f, 0.72f, 0}, .color = kCoin, .turn = {90, 0, 0}});
  m.Sphere(0.28f, {.at = {0, 0.95f, 0}, .color = kGo, .scale = {1.2f, 0.7f, 1}});
  m.Box({0.32f, 0.03f, 0.05f}, {.at = {0, 0.86f, -0.26f}, .color = Darker(kGo, 0.4f)});
  // The bumps under the eyes are at 0.15 either way, matching the distance of 0.3 passed to
  // `Eyes`.
  for (const float x : {-0.15f, 0.15f}) m.Sphere(0.1f, {.at = {x, 1.1f, -0.12f}, .color = kGo});
  Eyes(m, {0, 1.13f, -0.2f}, 0.3f, 0.06f);
  return m;
}

Model CometBadger() {
  Model m;
  Legs(m, {0, 0, 0}, {0.2f, 0.2f}, 0.16f, 0.07f, kInk);
  m.Capsule(0.26f, 0.9f, {.at = {0, 0.4f, 0.05f}, .color = kStone, .turn = {90, 0, 0}});
  m.Box({0.16f, 0.06f, 0.8f}, {.at = {0, 0.66f, 0.05f}, .color = kWhiteish});
  m.Sphere(0.24f, {.at = {0, 0.48f, -0.45f}, .color = kWhiteish, .scale = {1, 0.9f, 1.1f}});
  for (const float x : {-0.11f, 0.11f}) m.Box({0.07f, 0.22f, 0.3f}, {.at = {x, 0.52f, -0.5f}, .color = kInk});
  // The trail shrinks from 0.16 to 0.07 while it climbs and runs backwards. Its last ball tops out
  // at 1.03, above the head, so it decides how high `Dress` hangs the halo.
  for (int i = 0; i < 4; ++i) {
    m.Sphere(0.16f - i * 0.03f, {.at = {0, 0.6f + i * 0.12f, 0.55f + i * 0.2f}, .color = i % 2 ? kCoin : kFlame});
  }
  Eyes(m, {0, 0.56f, -0.66f}, 0.2f, 0.05f);
  return m;
}

Model OrbitOtter() {
  Model m;
  m.Capsule(0.22f, 0.9f, {.at = {0, 0.22f, 0}, .color = kBrown});
  m.Sphere(0.2f, {.at = {0, 0.45f, -0.14f}, .color = kSand, .scale = {1, 1.2f, 0.6f}});
  m.Sphere(0.21f, {.at = {0, 0.98f, 0}, .color = kBrown});
  m.Sphere(0.09f, {.at = {0, 0.92f, -0.17f}, .color = kSand, .scale = {1.4f, 0.8f, 1}});
  // The ring is tilted, and the two balls follow it: the one on the +x side is higher, at 0.78,
  // and the other lower, at 0.6.
  m.Ring(0.55f, 0.035f, {.at = {0, 0.7f, 0}, .color = kWater, .turn = {20, 0, 15}});
  m.Sphere(0.1f, {.at = {0.52f, 0.78f, -0.05f}, .color = kBlue});
  m.Sphere(0.07f, {.at = {-0.5f, 0.6f, 0.1f}, .color = kPink});
  Eyes(m, {0, 1.03f, -0.16f}, 0.15f, 0.045f);
  return m;
}

Model NebulaTapir() {
  Model m;
  Legs(m, {0, 0, 0}, {0.2f, 0.22f}, 0.28f, 0.07f, kNight);
  m.Sphere(0.36f, {.at = {0, 0.58f, 0.05f}, .color = kNight, .scale = {1, 0.85f, 1.3f}});
  m.Sphere(0.24f, {.at = {0, 0.7f, -0.45f}, .color = kNight});
  m.Capsule(0.07f, 0.34f, {.at = {0, 0.5f, -0.66f}, .color = kNight, .turn = {-30, 0, 0}});
  // The stars have fixed positions chosen for this body, so resizing or moving the body means
  // placing them again.
  for (const Vec3 star : {Vec3(0.2f, 0.85f, 0.1f), Vec3(-0.25f, 0.7f, 0.3f), Vec3(0.05f, 0.9f, 0.35f),
                          Vec3(0.3f, 0.55f, -0.1f), Vec3(-0.15f, 0.92f, -0.05f)}) {
    m.Sphere(0.04f, {.at = star, .color = kWhiteish});
  }
  m.Sphere(0.1f, {.at = {-0.25f, 0.72f, 0.05f}, .color = kVip, .scale = {1, 0.5f, 1.5f}});
  m.Sphere(0.1f, {.at = {0.22f, 0.66f, 0.3f}, .color = kPink, .scale = {1, 0.5f, 1.5f}});
  Eyes(m, {0, 0.8f, -0.62f}, 0.2f, 0.05f);
  return m;
}

Model GeyserPuffin() {
  Model m;
  m.Capsule(0.26f, 0.8f, {.at = {0, 0.12f, 0}, .color = kInk});
  m.Sphere(0.22f, {.at = {0, 0.4f, -0.12f}, .color = kWhiteish, .scale = {1, 1.3f, 0.7f}});
  m.Cone(0.1f, 0.26f, {.at = {0, 0.62f, -0.3f}, .color = kFlame, .turn = {-90, 0, 0}});
  // Same place and base radius as the beak but less than half its length, so the shorter cone is
  // the wider one near the base and shows there as a coloured band. From z = -0.3 on, the longer
  // cone covers it.
  m.Cone(0.1f, 0.12f, {.at = {0, 0.62f, -0.3f}, .color = kHazard, .turn = {-90, 0, 0}});
  // The spout's balls shrink as they rise and swing from side to side, changing colour in step.
  // Their top, about 1.53, is what the crown is placed on, not the bird's head.
  for (int i = 0; i < 4; ++i) {
    m.Sphere(0.12f - i * 0.015f,
             {.at = {i % 2 ? 0.05f : -0.05f, 1.0f + i * 0.15f, 0.05f}, .color = i % 2 ? kWater : kIce});
  }
  Eyes(m, {0, 0.76f, -0.22f}, 0.2f, 0.055f);
  return m;
}

Model GlacierRam() {
  Model m;
  Legs(m, {0, 0, 0}, {0.2f, 0.18f}, 0.26f, 0.06f, kIce);
  m.Box({0.6f, 0.46f, 0.7f}, {.at = {0, 0.5f, 0.05f}, .color = kIce}, 0.14f);
  m.Box({0.3f, 0.36f, 0.3f}, {.at = {0, 0.72f, -0.38f}, .color = Lighter(kIce, 0.4f)}, 0.1f);
  for (const float side : {-1.0f, 1.0f}) {
    m.Ring(0.12f, 0.06f, {.at = {side * 0.2f, 0.85f, -0.3f}, .color = kWater, .turn = {0, 90, 0}});
    m.Cone(0.06f, 0.2f, {.at = {side * 0.22f, 1.0f, -0.25f}, .color = kWhiteish, .turn = {0, 0, -side * 30}});
  }
  // The shards are 0.22 high and centred near 0.8, so their bases sink below the back's top at
  // 0.73 and they seem to grow out of it.
  for (const Vec3 shard : {Vec3(0.15f, 0.8f, 0.2f), Vec3(-0.15f, 0.82f, 0.1f), Vec3(0, 0.8f, 0.35f)}) {
    m.Cone(0.07f, 0.22f, {.at = shard, .color = kWhiteish});
  }
  Eyes(m, {0, 0.76f, -0.54f}, 0.18f, 0.05f);
  return m;
}

Model MonsoonIbis() {
  Model m;
  for (const float x : {-0.07f, 0.07f}) m.Rod({x, 0, 0}, {x, 0.45f, 0}, 0.025f, kHazard);
  m.Sphere(0.26f, {.at = {0, 0.6f, 0.05f}, .color = kPink, .scale = {0.9f, 0.9f, 1.3f}});
  m.Rod({0, 0.7f, -0.15f}, {0, 0.95f, -0.2f}, 0.05f, kPink);
  m.Sphere(0.12f, {.at = {0, 1.0f, -0.2f}, .color = kPink});
  m.Rod({0, 0.98f, -0.3f}, {0, 0.78f, -0.55f}, 0.025f, kInk);
  // The cloud floats over the head and is the highest part of the model, so the finery from
  // `Dress` goes above the cloud.
  m.Sphere(0.22f, {.at = {0, 1.35f, 0.05f}, .color = kSteel, .scale = {1.5f, 0.7f, 1.2f}});
  m.Sphere(0.16f, {.at = {0.18f, 1.42f, 0}, .color = kWhiteish, .scale = {1.3f, 0.8f, 1}});
  for (const float x : {-0.15f, 0.0f, 0.15f})
    m.Sphere(0.03f, {.at = {x, 1.15f, 0.05f}, .color = kWater, .scale = {0.6f, 1.5f, 0.6f}});
  Eyes(m, {0, 1.05f, -0.27f}, 0.14f, 0.04f);
  return m;
}

Model KeyholeLynx() {
  Model m;
  Legs(m, {0, 0, 0}, {0.16f, 0.16f}, 0.28f, 0.06f, kCoin);
  m.Box({0.46f, 0.56f, 0.5f}, {.at = {0, 0.56f, 0.05f}, .color = kCoin}, 0.12f);
  m.Cylinder(0.08f, 0.03f, {.at = {0, 0.62f, -0.21f}, .color = kInk, .turn = {90, 0, 0}});
  // The slot overlaps the round hole between 0.54 and 0.59, so they read as one keyhole. Both
  // stand just in front of the chest, whose front is at z = -0.2.
  m.Box({0.06f, 0.16f, 0.03f}, {.at = {0, 0.51f, -0.21f}, .color = kInk});
  m.Sphere(0.22f, {.at = {0, 1.0f, -0.05f}, .color = kFlame});
  for (const float x : {-0.13f, 0.13f}) {
    m.Cone(0.07f, 0.2f, {.at = {x, 1.22f, -0.05f}, .color = kFlame});
    // The tuft starts at 1.3, inside the ear whose tip is at 1.32, so that it stays attached.
    m.Rod({x, 1.3f, -0.05f}, {x, 1.42f, -0.05f}, 0.012f, kInk);
  }
  Eyes(m, {0, 1.04f, -0.22f}, 0.16f, 0.05f);
  return m;
}

Model RiddleStork() {
  Model m;
  for (const float x : {-0.07f, 0.07f}) m.Rod({x, 0, 0}, {x, 0.5f, 0}, 0.025f, kHazard);
  m.Sphere(0.26f, {.at = {0, 0.68f, 0.05f}, .color = kWhiteish, .scale = {0.9f, 0.9f, 1.3f}});
  // The neck bends into a question mark.
  m.Ring(0.16f, 0.045f, {.at = {0, 1.05f, -0.02f}, .color = kWhiteish, .turn = {0, 90, 0}});
  // Joins the body to the lowest point of the ring, at about 0.89. Without it the neck would
  // float.
  m.Rod({0, 0.78f, -0.08f}, {0, 0.9f, -0.1f}, 0.045f, kWhiteish);
  m.Sphere(0.11f, {.at = {0, 1.22f, -0.08f}, .color = kWhiteish});
  m.Cone(0.035f, 0.3f, {.at = {0, 1.2f, -0.3f}, .color = kFlame, .turn = {-90, 0, 0}});
  m.Sphere(0.06f, {.at = {0, 0.45f, -0.3f}, .color = kVip});
  m.Box({0.5f, 0.06f, 0.3f}, {.at = {0, 0.78f, 0.2f}, .color = kInk, .turn = {10, 0, 0}});
  Eyes(m, {0, 1.26f, -0.16f}, 0.1f, 0.035f);
  return m;
}

Model MirrorMarmot() {
  Model m;
  m.Capsule(0.28f, 0.8f, {.at = {0, 0.28f, 0.05f}, .color = kBrown});
  m.Sphere(0.2f, {.at = {0, 0.48f, -0.15f}, .color = kSand, .scale = {1, 1.2f, 0.6f}});
  m.Cylinder(0.26f, 0.05f, {.at = {0, 1.12f, -0.05f}, .color = kCoin, .turn = {90, 0, 0}});
  // The glass is 0.04 smaller in radius than the frame, which leaves a rim, and its front at z =
  // -0.1 lies ahead of the frame's at -0.075.
  m.Cylinder(0.22f, 0.02f, {.at = {0, 1.12f, -0.09f}, .color = kIce, .turn = {90, 0, 0}});
  m.Rod({0.1f, 1.2f, -0.1f}, {-0.05f, 1.05f, -0.1f}, 0.012f, kWhiteish);
  m.Rod({0, 0.86f, -0.05f}, {0, 0.92f, -0.05f}, 0.04f, kCoin);
  for (const float x : {-0.14f, 0.14f}) m.Sphere(0.06f, {.at = {x, 0.9f, 0.02f}, .color = kBrown});
  Eyes(m, {0, 0.72f, -0.2f}, 0.16f, 0.05f);
  return m;
}

using Maker = Model (*)();
// The row is the rarity, from 0 to 7, and also the index into `kPedestals`. Keys must be unique
// across all rows, because `RarityOf` and `Look` stop at the first match. A row left short would
// still compile, with a null maker at its end.
constexpr std::array<std::array<std::pair<std::string_view, Maker>, kPerRarity>, kRarities> kCreatures{{
    {{{"sock_snail", SockSnail}, {"button_beetle", ButtonBeetle}, {"peg_duckling", PegDuckling}}},
    {{{"kettle_mole", KettleMole}, {"thimble_hen", ThimbleHen}, {"crayon_newt", CrayonNewt}}},
    {{{"umbrella_yak", UmbrellaYak}, {"stapler_seal", StaplerSeal}, {"ladle_llama", LadleLlama}}},
    {{{"hourglass_heron", HourglassHeron}, {"candle_squid", CandleSquid}, {"compass_moth", CompassMoth}}},
    {{{"anvil_alpaca", AnvilAlpaca}, {"tuba_walrus", TubaWalrus}, {"trophy_toad", TrophyToad}}},
    {{{"comet_badger", CometBadger}, {"orbit_otter", OrbitOtter}, {"nebula_tapir", NebulaTapir}}},
    {{{"geyser_puffin", GeyserPuffin}, {"glacier_ram", GlacierRam}, {"monsoon_ibis", MonsoonIbis}}},
    {{{"keyhole_lynx", KeyholeLynx}, {"riddle_stork", RiddleStork}, {"mirror_marmot", MirrorMarmot}}},
}};

/// Each rarity's pedestal colour, from plain stone to the VIP purple.
constexpr std::array<Color, kRarities> kPedestals{kStone, kGo, kBlue, kVip, Color::Hex(0xFFB000), kWater, kPink, kInk};

// Sets a crown on the level `top`. The points start at `top` + 0.09, just inside the band that
// ends at `top` + 0.1, and reach `top` + 0.21, which the halo in `Dress` has to clear.
void Crown(Model& m, float top, Color gem) {
  m.Cylinder(0.17f, 0.1f, {.at = {0, top + 0.05f, 0}, .color = kCoin, .sides = 10});
  for (int i = 0; i < 5; ++i) {
    const float turn = static_cast<float>(i) / 5 * 2 * kPi;
    // Sine for x and minus cosine for z put the first point at the front, directly over the gem,
    // and the others 72 degrees apart.
    m.Cone(0.045f, 0.12f, {.at = {0.15f * std::sin(turn), top + 0.15f, -0.15f * std::cos(turn)}, .color = kCoin});
  }
  m.Sphere(0.04f, {.at = {0, top + 0.06f, -0.17f}, .color = gem});
}

/// The finery of a rarity: more, and brighter, the rarer it is.
void Dress(Model& m, int rarity, float top) {
  // `rarity` is used as an index without a check, so it must come from a successful `RarityOf`.
  // `top` is measured from the pedestal's foot, with the pedestal's height included.
  const Color pedestal = kPedestals[rarity];
  m.Cylinder(0.6f, kBase, {.at = {0, kBase / 2, 0}, .color = pedestal, .sides = 24});
  // Some decorations build up and others belong to single levels. The trim starts at 1 and stays,
  // the drop is for 2 alone, and level 5 has the halo but no crown.
  if (rarity >= 1) m.Ring(0.6f, 0.04f, {.at = {0, kBase, 0}, .color = Lighter(pedestal, 0.5f), .sides = 24});
  if (rarity == 2) m.Sphere(0.07f, {.at = {0, top + 0.1f, 0}, .color = kWater, .scale = {0.8f, 1.3f, 0.8f}});
  // Three balls stand 120 degrees apart around the creature, each 0.1 higher than the last: for a
  // `top` of 1 at 0.6, 0.7 and 0.8. From level 6 they move inwards, from 0.62 to 0.45.
  if (rarity == 3 || rarity >= 6) {
    for (int i = 0; i < 3; ++i) {
      const float turn = static_cast<float>(i) / 3 * 2 * kPi + 0.5f;
      const float reach = rarity >= 6 ? 0.45f : 0.62f;
      m.Sphere(0.07f, {.at = {reach * std::cos(turn), top * 0.6f + 0.1f * i, reach * std::sin(turn)}, .color = kLilac});
    }
  }
  if (rarity == 4 || rarity >= 6) Crown(m, top, rarity == 7 ? kPink : kHazard);
  // Over a crown the halo hangs at 0.27 instead of 0.14, as the crown's points reach 0.21 above
  // `top`.
  if (rarity >= 5)
    m.Ring(0.2f, 0.03f, {.at = {0, top + (rarity >= 6 ? 0.27f : 0.14f), 0}, .color = kCoin, .turn = {-15, 0, 0}});
  if (rarity >= 6) {
    // The wings sit behind the middle, at z = 0.22, and their height follows the creature's, at
    // 62% of `top`.
    for (const float side : {-1.0f, 1.0f}) {
      m.Sphere(0.2f, {.at = {side * 0.36f, top * 0.62f, 0.22f},
                      .color = kWhiteish,
                      .turn = {0, 0, side * 35},
                      .scale = {1.2f, 0.25f, 0.6f}});
    }
  }
  if (rarity == 7) {
    // The rarest stands on a rainbow of rings.
    const std::array<Color, 4> bands{kHazard, kCoin, kGo, kBlue};
    // The radii run from 0.63 to 0.765, all beyond the pedestal's 0.6, so each band lies visible
    // around its foot.
    for (int i = 0; i < 4; ++i)
      m.Ring(0.63f + 0.045f * i, 0.025f, {.at = {0, 0.04f, 0}, .color = bands[i], .sides = 24});
  }
}

// Finds the highest vertex wherever it lies, so a raised tail counts as much as a head. The result
// is at least 0, which is also the answer for an empty model.
float TopOf(const Model& model) {
  float top = 0;
  for (const Vertex& vertex : model.data().vertices) top = std::max(top, vertex.position.y);
  return top;
}

}  // namespace

// Copies the keys out of `kCreatures` at the first call and returns the same table from then on.
// The views point to string literals, so they stay valid for the whole program.
const std::array<std::array<std::string_view, kPerRarity>, kRarities>& Keys() {
  static const auto keys = [] {
    std::array<std::array<std::string_view, kPerRarity>, kRarities> all{};
    for (int rarity = 0; rarity < kRarities; ++rarity) {
      for (int i = 0; i < kPerRarity; ++i) all[rarity][i] = kCreatures[rarity][i].first;
    }
    return all;
  }();
  return keys;
}

// Searches row by row and returns -1 for an unknown key, which `Look` relies on to reject it.
int RarityOf(std::string_view key) {
  for (int rarity = 0; rarity < kRarities; ++rarity) {
    for (const auto& [name, make] : kCreatures[rarity]) {
      if (name == key) return rarity;
    }
  }
  return -1;
}

Model Look(std::string_view key) {
  const int rarity = RarityOf(key);
  // An unknown key gives an empty model, not an error.
  if (rarity < 0) return {};
  for (const auto& [name, make] : kCreatures[rarity]) {
    if (name != key) continue;
    Model creature = make();
    Model whole;
    whole.Add(creature, {.at = {0, kBase, 0}});
    // `TopOf` measures the creature before it is lifted, so the pedestal's height is added here.
    // CometBadger's 1.03 becomes 1.19.
    Dress(whole, rarity, TopOf(creature) + kBase);
    return whole;
  }
  // Not reached in practice, since `RarityOf` has just found the key in this row, but the function
  // has to return something on every path.
  return {};
}

Sprite Picture(std::string_view key) {
  // The callback owns a copy of the key as a string, so it does not depend on the caller's text
  // still being there when it runs.
  const Template model{std::string(key), [key = std::string(key)](Object& root) { Show(root, Look(key)); }};
  // The picture is taken from in front, a little to the side, as the creature faces -z.
  return ModelSprite(model, {.size = {256, 256}, .yaw = 210, .pitch = 14});
}

// Registers a callback for each key and draws nothing itself; a picture is made when its callback
// is run.
void RegisterPictures() {
  for (const auto& rarity : Keys()) {
    for (const std::string_view key : rarity) {
      // Capturing the bare view is enough here, because the keys come from `Keys` and point to
      // literals.
      SpriteLibrary::Register(std::string(key), [key] { return Picture(key); });
    }
  }
}

}  // namespace tumble::art::collectibles
