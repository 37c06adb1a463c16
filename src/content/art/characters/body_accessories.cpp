/*
 * Models what is worn on the back and round the neck, and lists it in the order that gives each
 * piece its number. A back load is built about its own middle and passed to `Shouldered`, which
 * turns it round and adds the straps; the cape is placed straight on the figure instead. Neck
 * pieces share one tilted oval, as a solid ring from `Collar`, as points from `OnCollar`, or both,
 * and several hang something at `kPendant`.
 */
#include "content/art/characters/accessory_models.h"
#include "content/art/characters/figure.h"
#include "content/art/props.h"

namespace tumble::art {
namespace {

using namespace figure;
using namespace palette;

/// Hangs a load on the back by two straps. It is modelled about its own middle, with its outer side towards +z.
Model Shouldered(const Model& load, Color straps) {
  Clay bag;
  // The half turn sends the load's +z backwards and swaps its left and right: a point at z 0.2
  // ends at -0.47 - 0.2 = -0.67.
  bag.Add(load, {.at = {0, 0.9f, -0.47f}, .turn = {0, 180, 0}});
  for (const float side : kSides) {
    // Turned on its side, the ring stands upright round the shoulder. Its stretch of 1.4 then runs
    // up and down, so the strap reaches 0.25 * 1.4 = 0.35 above and below its middle.
    bag.Ring(
        0.25f, 0.06f,
        {.at = {side * 0.2f, 0.87f, 0}, .color = straps, .turn = {0, 0, 90}, .scale = {1, 1.4f, 1.05f}, .sides = 10});
  }
  return bag;
}

Model RolledCarpet() {
  Clay roll;
  // The pink core is 0.09 longer than the roll, so it shows by 0.045 at either end.
  roll.Cylinder(0.19f, 1.15f, {.color = kVip}, 0.03f).Cylinder(0.09f, 1.24f, {.color = kPink, .sides = 10}, 0.02f);
  for (const float side : kSides) roll.Cylinder(0.2f, 0.09f, {.at = {0, side * 0.36f, 0}, .color = kCoin}, 0.02f);
  // Tilted only when complete, so that the bands stay square to the roll.
  return Shouldered(Model().Add(roll, {.turn = {0, 0, 72}}), kCoin);
}

Model Satchel() {
  Clay bag;
  // The darker flap is slightly larger than the bag and reaches 0.02 above its top and 0.03 in
  // front, which keeps their faces out of one plane.
  bag.Box({0.58f, 0.58f, 0.34f}, {.color = kCherry}, 0.1f)
      .Box({0.6f, 0.24f, 0.38f}, {.at = {0, 0.19f, 0.01f}, .color = Darker(kCherry, 0.25f)})
      .Box({0.38f, 0.2f, 0.12f}, {.at = {0, -0.13f, 0.19f}, .color = kCoin}, 0.04f);
  return Shouldered(bag, kCherry);
}

Model TurtleShell() {
  Clay shell;
  shell.Dome(0.4f, {.at = {0, -0.03f, -0.14f}, .color = kWood, .turn = kFacingForward})
      .Ring(0.4f, 0.1f, {.at = {0, -0.03f, -0.14f}, .color = kSand, .turn = kFacingForward});
  // The plate lies 0.39 ahead of the centre of a dome of radius 0.4. Turning it about that centre
  // therefore keeps it on the shell.
  const Model plate =
      Model().Cone(0.13f, 0.06f, {.at = {0, 0, 0.39f}, .color = kGrass, .turn = kFacingForward, .sides = 6}, 0.1f);
  shell.Add(plate, {.at = {0, -0.03f, -0.14f}});
  for (float turn = 0; turn < 360; turn += 60) {
    // Two nested turns: the inner one tips the plate 42 degrees off the middle, the outer one
    // carries it round to its place among the six.
    shell.Add(Model().Add(plate, {.turn = {42, 0, 0}}), {.at = {0, -0.03f, -0.14f}, .turn = {0, 0, turn}});
  }
  return Shouldered(shell, kSand);
}

Model RocketPack() {
  Clay pack;
  for (const float side : kSides) {
    const float x = side * 0.18f;
    pack.Cylinder(0.16f, 0.44f, {.at = {x, 0, 0.03f}, .color = kSteel, .sides = 12}, 0.04f);
    // The nose starts at 0.21, just inside the tank, whose top is at 0.22, so no gap shows.
    pack.Spike({x, 0.21f, 0.03f}, {x, 0.45f, 0.03f}, 0.16f, kCherry)
        .Spike({x, -0.22f, 0.03f}, {x, -0.52f, 0.03f}, 0.11f, kCoin)
        .Spike({x, -0.08f, 0.03f}, {side * 0.5f, -0.3f, 0.03f}, 0.15f, kCherry, 0.3f);
  }
  return Shouldered(pack, kInk);
}

Model FeatherWings() {
  Clay wings;
  for (const float side : kSides) {
    for (float feather = 0; feather < 4; ++feather) {
      // Feathers fan out at 52, 74, 96 and 118 degrees from upright, while their half-length
      // shrinks from 0.46 to 0.28.
      const Vec3 turn(0, 0, side * (-52 - 22 * feather));
      const float length = 0.46f - 0.06f * feather;
      // Placing the middle at `length + 0.06` leaves every inner tip 0.06 from the centre, where
      // the coin-coloured ball covers it. The small step in z keeps overlapping feathers from
      // sharing a plane.
      wings.Ball(Euler(turn) * kUp * (length + 0.06f) + Vec3(0, 0, -0.06f - 0.012f * feather), {0.12f, length, 0.05f},
                 kWhite, 12, turn);
    }
  }
  return Shouldered(wings.Ball({0, 0, -0.08f}, Vec3(0.13f), kCoin), kCoin);
}

Model ButterflyWings() {
  Clay wings;
  for (const float side : kSides) {
    wings.Ball({side * 0.44f, 0.16f, 0}, {0.42f, 0.29f, 0.04f}, kVip, 16, {0, 0, side * 28})
        .Ball({side * 0.3f, -0.23f, 0}, {0.28f, 0.2f, 0.04f}, kPink, 12, {0, 0, side * -35})
        .Ball({side * 0.56f, 0.22f, 0}, {0.13f, 0.13f, 0.055f}, kCoin)
        .Ball({side * 0.36f, -0.27f, 0}, {0.08f, 0.08f, 0.055f}, kWhite, 8);
  }
  return Shouldered(wings.Ball({0, 0, -0.04f}, {0.08f, 0.27f, 0.14f}, kInk), kVip);
}

Model Guitar() {
  Clay guitar;
  // The two rounds of the body overlap, and their depths of 0.16 and 0.155 differ so that the
  // front faces do not coincide.
  guitar.Cylinder(0.27f, 0.16f, {.at = {0, -0.2f, 0}, .color = kOrange, .turn = kFacingForward}, 0.03f)
      .Cylinder(0.2f, 0.155f, {.at = {0, 0.08f, 0}, .color = kOrange, .turn = kFacingForward}, 0.03f)
      .Box({0.09f, 0.62f, 0.07f}, {.at = {0, 0.46f, 0.06f}, .color = Darker(kWood, 0.4f)})
      .Box({0.16f, 0.2f, 0.08f}, {.at = {0, 0.82f, 0.06f}, .color = kPanel});
  guitar.Dab({0, -0.04f, 0.08f}, Vec2(0.09f), kInk).Dab({0, -0.28f, 0.08f}, {0.12f, 0.03f}, kPanel);
  return Shouldered(Model().Add(guitar, {.at = {0, 0, -0.04f}, .turn = {0, 0, 48}}), kWood);
}

Model Present() {
  Clay present;
  // Both ribbons are 0.02 larger than the box where they wrap it, and so stand out by 0.01 on each
  // side.
  present.Box({0.54f, 0.5f, 0.4f}, {.color = kGo}, 0.04f)
      .Box({0.12f, 0.52f, 0.42f}, {.color = kCoin}, 0.02f)
      .Box({0.56f, 0.12f, 0.42f}, {.color = kCoin}, 0.02f);
  for (const float side : kSides)
    present.Ball({side * 0.13f, 0.05f, 0.24f}, {0.14f, 0.09f, 0.06f}, kPink, 10, {0, 0, side * 25});
  return Shouldered(present, kCoin);
}

Model Teddy() {
  Clay bear;
  // The face is modelled towards +z, so on the back it looks out behind the wearer.
  bear.Ball({0, -0.14f, 0}, {0.23f, 0.24f, 0.19f}, kWood).Ball({0, 0.18f, 0.08f}, Vec3(0.2f), kWood);
  bear.Ball({0, 0.13f, 0.25f}, {0.09f, 0.07f, 0.06f}, kSand, 8).Dab({0, 0.15f, 0.3f}, Vec2(0.03f), kInk);
  for (const float side : kSides) {
    bear.Ball({side * 0.16f, 0.35f, 0.08f}, Vec3(0.08f), kWood, 8)
        .Dab({side * 0.08f, 0.23f, 0.255f}, Vec2(0.028f), kInk)
        .Limb({side * 0.18f, 0, 0}, {side * 0.32f, -0.06f, 0.06f}, 0.075f, kWood)
        .Ball({side * 0.16f, -0.33f, 0.12f}, Vec3(0.1f), kSand, 8);
  }
  return Shouldered(bear, kWood);
}

Model Doughnut() {
  Clay cake;
  // The icing is thinner than the dough but set 0.05 further out. It reaches z 0.15 against the
  // dough's 0.115 in front and stays buried behind.
  cake.Ring(0.26f, 0.27f, {.at = {0, 0, -0.02f}, .color = Color::Hex(0xE8AE68), .turn = kFacingForward})
      .Ring(0.26f, 0.24f, {.at = {0, 0, 0.03f}, .color = kPink, .turn = kFacingForward});
  for (int i = 0; i < 9; ++i) {
    const float turn = 40 * static_cast<float>(i);
    // The sprinkles lie at z 0.15, the front of the icing. Tripling the turn gives slants of 0,
    // 120 and 240 degrees, so neighbours do not line up.
    cake.Box(
        {0.09f, 0.03f, 0.03f},
        {.at = Euler(0, 0, turn) * Vec3(0.26f, 0, 0.15f), .color = i % 2 ? kWhite : kWater, .turn = {0, 0, turn * 3}});
  }
  return Shouldered(cake, kPink);
}

Model Surfboard() {
  Clay board;
  // The white stripe is as thick as the board but moved out by 0.015, so it surfaces on the outer
  // side only.
  board.Ball({}, {0.26f, 0.78f, 0.05f}, kWater, 16).Ball({0, 0, 0.015f}, {0.08f, 0.72f, 0.05f}, kWhite);
  board.Spike({0, -0.42f, 0}, {0, -0.55f, 0.26f}, 0.11f, kCoin, 0.3f);
  return Shouldered(Model().Add(board, {.at = {0, 0.08f, -0.04f}, .turn = {0, 0, -48}}), kCoin);
}

Model KnightsShield() {
  Clay shield;
  // `shield` holds the blade, cross-piece and grip. They are kept apart from `load` so that they
  // alone take the slant of 52 degrees, behind a round shield that stays upright.
  shield.Box({0.1f, 1.05f, 0.05f}, {.at = {0, 0, -0.12f}, .color = kSteel})
      .Box({0.3f, 0.07f, 0.08f}, {.at = {0, 0.52f, -0.12f}, .color = kCoin});
  shield.Limb({0, 0.55f, -0.12f}, {0, 0.74f, -0.12f}, 0.045f, kWood);
  Clay load;
  load.Add(shield, {.turn = {0, 0, -52}})
      .Cylinder(0.34f, 0.1f, {.at = {0, 0, -0.04f}, .color = kBlue, .turn = kFacingForward}, 0.03f)
      .Ring(0.34f, 0.08f, {.at = {0, 0, -0.02f}, .color = kSteel, .turn = kFacingForward});
  return Shouldered(load.Heart({0, 0, 0.02f}, 0.2f, kCoin), kWood);
}

Model SpringPack() {
  Clay pack;
  pack.Box({0.62f, 0.26f, 0.32f}, {.at = {0, 0.17f, 0}, .color = kGo});
  for (const float side : kSides) {
    for (float coil = 0; coil < 4; ++coil) {
      // Separate rings 0.1 apart, each tipped by 12 degrees, pass for the turns of a spring.
      pack.Ring(0.1f, 0.05f,
                {.at = {side * 0.17f, -0.01f - 0.1f * coil, 0.02f}, .color = kSteel, .turn = {0, 0, 12}, .sides = 8});
    }
    pack.Cylinder(0.15f, 0.07f, {.at = {side * 0.17f, -0.39f, 0.02f}, .color = kCoin, .sides = 10});
  }
  return Shouldered(pack, kGo);
}

Model Balloons() {
  Clay bunch;
  bunch.Box({0.3f, 0.3f, 0.22f}, {.at = {0, 0, -0.06f}, .color = kSand});
  int color = 0;
  for (const Vec3 at : {Vec3(-0.62f, 1.2f, 0.2f), Vec3(0.64f, 1.05f, 0.2f), Vec3(0.82f, 1.45f, 0.1f)}) {
    // The string runs to the middle of the balloon, so its end is hidden inside. Heights count
    // from the load's middle: 1.2 here is 2.1 on the figure.
    bunch.Ball(at, {0.21f, 0.25f, 0.21f}, props::Festive(color++)).Rod({0, 0.1f, 0.04f}, at, 0.012f, kWhite);
  }
  return Shouldered(bunch, kSand);
}

Model Cape() {
  Clay cape;
  // No `Shouldered` here, so negative z is already the wearer's back. The cone is flattened to
  // 0.22 of its depth to hang as a sheet.
  cape.Cone(0.52f, 0.82f, {.at = {0, 0.72f, -0.37f}, .color = kCherry, .turn = {20, 0, 0}, .scale = {1, 1, 0.22f}},
            0.24f)
      .Striped(Darker(kCherry, 0.12f), 16)
      .Ring(0.24f, 0.1f, {.at = {0, 1.08f, -0.02f}, .color = kCherry, .sides = 12})
      .Add(Clay().Star({}, 0.19f, kCoin), {.at = {0, 0.72f, -0.455f}, .turn = {24, 0, 0}});
  return cape;
}

Model TreasureChest() {
  Clay chest;
  chest.Box({0.62f, 0.32f, 0.38f}, {.at = {0, -0.1f, 0}, .color = kWood}, 0.03f)
      .Cylinder(0.19f, 0.61f, {.at = {0, 0.07f, 0}, .color = Darker(kWood, 0.15f), .turn = {0, 0, 90}, .sides = 12},
                0.03f)
      .Box({0.13f, 0.15f, 0.06f}, {.at = {0, 0.02f, 0.2f}, .color = kCoin});
  for (const float side : kSides) {
    chest.Box({0.08f, 0.34f, 0.41f}, {.at = {side * 0.21f, -0.1f, 0}, .color = kCoin}, 0.02f)
        .Cylinder(0.205f, 0.08f, {.at = {side * 0.21f, 0.07f, 0}, .color = kCoin, .turn = {0, 0, 90}, .sides = 12},
                  0.02f);
  }
  return Shouldered(chest, kWood);
}

/// Where something worn round the neck lies, `degrees` from the front. It hangs lower there.
Vec3 OnCollar(float degrees) {
  // The oval is laid flat first and tipped afterwards. At 0 degrees (0, 0, 0.29) tips to about (0,
  // -0.07, 0.28), which gives a point near (0, 0.96, 0.30); at 180 degrees the height is about
  // 1.10.
  return Vec3(0, 1.03f, 0.02f) + Euler(14, 0, 0) * (Euler(0, degrees, 0) * kForward * Vec3(0.33f, 0, 0.29f));
}

// Centre and tilt must agree with `OnCollar`, as must the width: 0.29 * 1.12 is about 0.33.
// Otherwise the garland's flowers leave their ring.
Clay Collar(Color color, float thickness = 0.055f) {
  Clay collar;
  collar.Ring(0.29f, thickness, {.at = {0, 1.03f, 0.02f}, .color = color, .turn = {14, 0, 0}, .scale = {1.12f, 1, 1}});
  return collar;
}

// A little below and ahead of the collar's front, so that what hangs here clears the ring.
constexpr Vec3 kPendant{0, 0.84f, 0.35f};

Model Pearls() {
  Clay pearls;
  // Fifteen pearls, about as far apart as they are wide, so the string looks closed.
  for (float turn = 0; turn < 360; turn += 24) pearls.Ball(OnCollar(turn), Vec3(0.068f), Color::Hex(0xFFEAF5), 8);
  return pearls;
}

Model Medal() {
  Clay medal = Collar(kBlue, 0.07f);
  medal.Cylinder(0.14f, 0.05f, {.at = kPendant, .color = kCoin, .turn = kFacingForward}, 0.015f);
  // Half the disc's thickness of 0.05 brings the star to its front face.
  return medal.Star(kPendant + kForward * 0.025f, 0.1f, kWhite);
}

Model HeartLocket() { return Collar(kCoin).Heart(kPendant, 0.15f, kCherry); }

Model BowTie() {
  Clay tie = Collar(kWhite, 0.07f);
  const Vec3 knot(0, 0.96f, 0.35f);
  // Each side narrows from its outer end to the knot, where the ball hides the join.
  for (const float side : kSides) tie.Spike(knot + kRight * side * 0.24f, knot, 0.13f, kVip, 0.4f);
  return tie.Ball(knot, Vec3(0.06f), kPink, 8);
}

Model Garland() {
  Clay garland = Collar(kLeaf, 0.08f);
  for (int flower = 0; flower < 10; ++flower) {
    const float turn = 36 * static_cast<float>(flower);
    Clay bloom;
    bloom.Cone(0.105f, 0.04f, {.color = props::Festive(flower), .turn = kFacingForward, .sides = 6}, 0.08f);
    // The stretch moves the flowers from the middle of the thick ring to its outside. `turn` faces
    // each one outwards, and -25 tips it up a little.
    garland.Add(bloom.Ball({0, 0, 0.02f}, Vec3(0.04f), kWhite, 6),
                {.at = OnCollar(turn) * Vec3(1.12f, 1, 1.12f), .turn = {-25, turn, 0}});
  }
  return garland;
}

Model Scarf() {
  Clay scarf = Collar(kCherry, 0.16f);
  scarf.Striped(kWhite, 8)
      .Box({0.15f, 0.34f, 0.06f}, {.at = {0.15f, 0.8f, 0.33f}, .color = kCherry, .turn = {-6, 20, 8}})
      .Box({0.16f, 0.06f, 0.07f}, {.at = {0.167f, 0.68f, 0.335f}, .color = kWhite, .turn = {-6, 20, 8}});
  return scarf;
}

Model Bell() {
  Clay bell = Collar(kGo, 0.1f);
  // A dome of radius 1, so the scale gives the bell's measures directly.
  bell.Dome(1, {.at = kPendant + Vec3(0, -0.04f, 0.03f), .color = kCoin, .scale = {0.12f, 0.18f, 0.11f}, .sides = 12});
  return bell.Ball(kPendant + Vec3(0, -0.06f, 0.04f), Vec3(0.04f), kWood, 8);
}

Model GoldChain() {
  Clay chain;
  // The tilt alternates from link to link. An even count is needed for that to hold where the last
  // link meets the first.
  for (int link = 0; link < 14; ++link) {
    const float turn = 360 * static_cast<float>(link) / 14;
    chain.Ring(0.062f, 0.045f,
               {.at = OnCollar(turn),
                .color = kCoin,
                .turn = {link % 2 ? 20 : 80, turn, 0},
                .scale = {1.3f, 1, 1},
                .sides = 6});
  }
  return chain.Star(kPendant, 0.17f, kCoin);
}

Model Diamond() {
  Clay gem = Collar(kSteel);
  const Vec3 flat(1, 1, 0.55f);
  // Both cones are 0.16 wide at their base and meet 0.04 above `kPendant`; the lower one is turned
  // over to point down.
  gem.Cone(0.16f, 0.08f, {.at = kPendant + kUp * 0.08f, .color = Lighter(kWater, 0.6f), .scale = flat, .sides = 6},
           0.09f)
      .Cone(0.16f, 0.2f,
            {.at = kPendant - kUp * 0.06f, .color = kWater, .turn = {180, 0, 0}, .scale = flat, .sides = 6})
      .Striped(Lighter(kWater, 0.3f), 6);
  return gem;
}

// The place in this table is the accessory's number. An entry put in or taken out moves the later
// ones and all the head's numbers with them.
constexpr AccessoryDesign kDesigns[]{{"Rolled carpet", RolledCarpet},
                                     {"Satchel", Satchel},
                                     {"Turtle shell", TurtleShell},
                                     {"Rocket pack", RocketPack},
                                     {"Feather wings", FeatherWings},
                                     {"Butterfly wings", ButterflyWings},
                                     {"Guitar", Guitar},
                                     {"Present", Present},
                                     {"Teddy", Teddy},
                                     {"Doughnut", Doughnut},
                                     {"Surfboard", Surfboard},
                                     {"Knight's shield", KnightsShield},
                                     {"Spring pack", SpringPack},
                                     {"Balloons", Balloons},
                                     {"Cape", Cape},
                                     {"Treasure chest", TreasureChest},
                                     {"Pearls", Pearls},
                                     {"Medal", Medal},
                                     {"Heart locket", HeartLocket},
                                     {"Bow tie", BowTie},
                                     {"Garland", Garland},
                                     {"Scarf", Scarf},
                                     {"Bell", Bell},
                                     {"Gold chain", GoldChain},
                                     {"Diamond", Diamond}};

}  // namespace

std::span<const AccessoryDesign> BodyAccessories() { return kDesigns; }

}  // namespace tumble::art
