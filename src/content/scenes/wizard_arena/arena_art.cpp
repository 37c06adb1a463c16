// The arena's figures: four enemies that differ at a glance by colour, size and shape, the wizard and the staff.
#include "content/scenes/wizard_arena/arena_site.h"

namespace tumble::scenes::arena {

using namespace art;
using namespace art::palette;

namespace {

/// Two eyes looking along +z, `apart` metres between them.
Model& Eyes(Model& model, Vec3 at, float apart, float size, Color pupil = kInk) {
  // Each pupil is centred 0.6 of the eye's size ahead and is 0.55 as large, so it reaches 1.15
  // sizes forward and shows 0.15 in front of the white. Moved back to the eye's centre, it would
  // vanish inside it.
  for (const float side : {-1.0f, 1.0f}) {
    model.Sphere(size, {.at = at + Vec3(side * apart / 2, 0, 0), .color = kWhite})
        .Sphere(size * 0.55f, {.at = at + Vec3(side * apart / 2, 0, size * 0.6f), .color = pupil});
  }
  // The caller's own model comes back by reference, so adding the eyes can be the last step of a
  // figure's return statement, which then copies the finished model out.
  return model;
}

}  // namespace

Model Slime() {
  constexpr Color kGoo = Color::Hex(0x5BE36B);
  Model model;
  model.Dome(0.55f, {.at = {0, 0.05f, 0}, .color = kGoo, .scale = {1, 1.1f, 1}}, 90)
      .Sphere(0.16f, {.at = {0.2f, 0.55f, -0.1f}, .color = Lighter(kGoo, 0.5f)});
  return Eyes(model, {0, 0.35f, 0.42f}, 0.3f, 0.11f);
}

Model Skeleton() {
  constexpr Color kBone = Color::Hex(0xF1EBDD);
  Model model;
  model.Box({0.5f, 0.55f, 0.3f}, {.at = {0, 1.05f, 0}, .color = kBone}, 0.08f)
      .Sphere(0.26f, {.at = {0, 1.6f, 0}, .color = kBone})
      .Box({0.3f, 0.1f, 0.05f}, {.at = {0, 1.5f, 0.22f}, .color = kInk}, 0.02f);
  for (const float side : {-1.0f, 1.0f}) {
    // The sockets are single dark spheres, so this figure does without Eyes(). Multiplying x by
    // the side mirrors sockets, legs and arms, and the arms end at z 0.2, held out in front.
    model.Sphere(0.08f, {.at = {side * 0.1f, 1.65f, 0.2f}, .color = kInk})
        .Rod({side * 0.14f, 0.75f, 0}, {side * 0.16f, 0, 0}, 0.07f, kBone)
        .Rod({side * 0.3f, 1.25f, 0}, {side * 0.38f, 0.75f, 0.2f}, 0.06f, kBone);
  }
  // Ribs across the chest.
  for (int rib = 0; rib < 3; ++rib) {
    // Each rib is 2 cm wider and deeper than the chest's box, so it stands out 1 cm all round. The
    // three lie at 0.92, 1.05 and 1.18 m, within the chest's 0.775 to 1.325 m.
    model.Box({0.52f, 0.04f, 0.32f}, {.at = {0, 0.92f + 0.13f * static_cast<float>(rib), 0}, .color = kStone}, 0.01f);
  }
  return model;
}

Model Imp() {
  constexpr Color kSkin = Color::Hex(0xE2463C);
  Model model;
  model.Sphere(0.42f, {.at = {0, 0.9f, 0}, .color = kSkin, .scale = {1, 1.1f, 0.9f}})
      .Cone(0.1f, 0.35f, {.at = {-0.2f, 1.35f, 0}, .color = kCoin, .turn = {0, 0, 20}})
      .Cone(0.1f, 0.35f, {.at = {0.2f, 1.35f, 0}, .color = kCoin, .turn = {0, 0, -20}});
  // The flame at side +1 lies at (0.45, 0.85, 0.25), the same point as ImpThrow::kHand. Move both
  // together, or the thrown flame will grow beside the hand instead of in it.
  for (const float side : {-1.0f, 1.0f}) {
    // Bat wings, and a little flame in each hand, like those that it throws.
    model
        .Box({0.5f, 0.35f, 0.04f},
             {.at = {side * 0.6f, 1.05f, -0.2f}, .color = Darker(kSkin, 0.3f), .turn = {0, side * 25, side * 20}},
             0.02f)
        .Rod({side * 0.15f, 0.55f, 0}, {side * 0.18f, 0.05f, 0}, 0.07f, Darker(kSkin, 0.2f))
        .Sphere(0.1f, {.at = {side * 0.45f, 0.85f, 0.25f}, .color = kCoin});
  }
  return Eyes(model, {0, 1.0f, 0.32f}, 0.26f, 0.09f, kCoin);
}

Model Golem() {
  constexpr Color kRock = Color::Hex(0x8C8A99);
  Model model;
  // The body's underside is at 1.55 - 0.65 = 0.9 m, just where the legs end. The head's box tops
  // out at 2.75 m, within the 2.8 m collider that the golem's entry in kKinds asks for.
  model.Box({1.5f, 1.3f, 1.0f}, {.at = {0, 1.55f, 0}, .color = kRock}, 0.2f)
      .Box({0.8f, 0.6f, 0.7f}, {.at = {0, 2.45f, 0.05f}, .color = Darker(kRock, 0.1f)}, 0.15f)
      .Box({0.5f, 0.12f, 0.05f}, {.at = {0, 2.4f, 0.42f}, .color = kWater}, 0.03f);
  for (const float side : {-1.0f, 1.0f}) {
    model.Box({0.5f, 0.9f, 0.55f}, {.at = {side * 0.4f, 0.45f, 0}, .color = Darker(kRock, 0.15f)}, 0.12f)
        .Box({0.45f, 1.2f, 0.5f}, {.at = {side * 1.0f, 1.3f, 0.1f}, .color = kRock}, 0.12f)
        .Sphere(0.12f, {.at = {side * 0.5f, 1.9f, 0.5f}, .color = Color::Hex(0x6FE3FF)});
  }
  // Moss on the shoulders.
  model.Box({1.5f, 0.12f, 1.0f}, {.at = {0, 2.22f, 0}, .color = kLeaf}, 0.05f);
  return Eyes(model, {0, 2.55f, 0.4f}, 0.36f, 0.09f, kWater);
}

Model Wizard() {
  constexpr Color kRobe = Color::Hex(0x5B4BD6);
  constexpr Color kSkin = Color::Hex(0xFFD3A8);
  constexpr Color kBoot = Color::Hex(0x4A3326);
  Model model;
  // Boots under a long robe with a golden belt and stars.
  for (const float side : {-1.0f, 1.0f}) {
    model.Box({0.2f, 0.16f, 0.32f}, {.at = {side * 0.15f, 0.08f, 0.05f}, .color = kBoot}, 0.06f);
  }
  // The robe narrows from 0.52 m at the hem to 0.24 m at the shoulders. At the belt's height it is
  // about 0.31 m in radius, so the belt's 0.33 m shows around it.
  model.Cone(0.52f, 1.25f, {.at = {0, 0.72f, 0}, .color = kRobe}, 0.24f)
      .Cylinder(0.33f, 0.1f, {.at = {0, 1.05f, 0}, .color = kCoin}, 0.03f);
  // The stars follow the cone's slope: the first is 0.455 m from the axis at a height of 0.5 m,
  // where the robe is about 0.43 m in radius. A change to the robe's shape buries them or leaves
  // them floating.
  for (const Vec3 star : {Vec3(0.25f, 0.5f, 0.38f), Vec3(-0.3f, 0.35f, 0.36f), Vec3(0.05f, 0.75f, -0.37f),
                          Vec3(-0.28f, 0.55f, -0.33f), Vec3(0.32f, 0.3f, -0.38f)}) {
    model.Sphere(0.05f, {.at = star, .color = kCoin, .sides = 6});
  }
  // Sleeves and hands.
  for (const float side : {-1.0f, 1.0f}) {
    model.Rod({side * 0.22f, 1.25f, 0}, {side * 0.42f, 0.85f, 0.12f}, 0.1f, kRobe)
        .Sphere(0.09f, {.at = {side * 0.44f, 0.78f, 0.14f}, .color = kSkin});
  }
  // A big head with a face and a long white beard, under a wide hat.
  model.Sphere(0.34f, {.at = {0, 1.58f, 0}, .color = kSkin})
      .Sphere(0.06f, {.at = {0, 1.56f, 0.34f}, .color = Darker(kSkin, 0.1f)})
      .Cone(0.24f, 0.5f, {.at = {0, 1.2f, 0.2f}, .color = kWhite, .turn = {195, 0, 0}})
      .Cylinder(0.56f, 0.06f, {.at = {0, 1.86f, 0}, .color = kRobe, .sides = 20}, 0.02f)
      .Cone(0.36f, 0.8f, {.at = {0, 2.28f, -0.04f}, .color = kRobe, .turn = {-8, 0, 0}})
      .Ring(0.35f, 0.05f, {.at = {0, 1.93f, 0}, .color = kCoin})
      .Sphere(0.07f, {.at = {0, 2.66f, -0.1f}, .color = kCoin});
  // The face is level with the first-person camera at 1.6 m, so that camera stands inside this
  // head and has to leave the figure's layer out.
  return Eyes(model, {0, 1.66f, 0.3f}, 0.24f, 0.08f);
}

Model Staff() {
  Model model;
  // The origin is near the middle of the staff, which runs from -0.6 to the orb's top at 0.62, so
  // BuildArenaMap turns and shrinks it about that point.
  model.Rod({0, -0.6f, 0}, {0, 0.45f, 0}, 0.04f, kWood)
      .Sphere(0.1f, {.at = {0, 0.52f, 0}, .color = Color::Hex(0x7CF3FF)})
      .Ring(0.09f, 0.025f, {.at = {0, 0.44f, 0}, .color = kCoin});
  return model;
}

}  // namespace tumble::scenes::arena
