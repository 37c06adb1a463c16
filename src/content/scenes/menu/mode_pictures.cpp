/*
 * Builds small scenes out of primitive shapes and props, and returns each as a model by value. Ten
 * of the thirteen stand on a shared round base whose top is at height zero, so a piece's y reads
 * as its height above the ground. The same little figure appears in all but the last. The
 * functions share no state and can be called in any order. Faces and open sides point towards -z,
 * where the viewer is.
 */
#include "content/scenes/menu/mode_pictures.h"

#include "content/art/props.h"

namespace tumble::scenes::menu::pictures {

using namespace art;
using namespace art::palette;

namespace {

// The disc is 0.5 thick and centred at -0.25, which puts its upper face at y = 0. Moving it would
// sink or float whatever stands on it.
Model Base(Color color) {
  return Model().Cylinder(3, 0.5f, {.at = {0, -0.25f, 0}, .color = color, .sides = 24}, 0.18f);
}

/// A little fellow with his arms up, 1.7 high.
Model Tot(Color color) {
  // The origin is at the feet, so a caller passes the height of the floor as y. The head ends at
  // 1.25 + 0.48 = 1.73.
  Model tot;
  tot.Capsule(0.36f, 0.95f, {.at = {0, 0.5f, 0}, .color = color}).Sphere(0.48f, {.at = {0, 1.25f, 0}, .color = kSand});
  // The sign flips the arm's lean along with its x, which keeps the two sides mirrored. The eyes
  // sit at z = -0.43, just breaking through the front of the head.
  for (const float side : {-1.0f, 1.0f}) {
    tot.Sphere(0.08f, {.at = {0.17f * side, 1.3f, -0.43f}, .color = kInk, .sides = 8})
        .Capsule(0.12f, 0.6f, {.at = {0.5f * side, 0.85f, 0}, .color = color, .turn = {0, 0, -55 * side}, .sides = 8});
  }
  return tot;
}

Model Chevron(Color color) {
  Model chevron;
  // The two bars lean opposite ways and meet near z = 0, forming an arrowhead that points along x.
  for (const float side : {-1.0f, 1.0f}) {
    chevron.Box({0.34f, 0.12f, 1.1f}, {.at = {0, 0, 0.3f * side}, .color = color, .turn = {0, -42 * side, 0}});
  }
  return chevron;
}

}  // namespace

Model PlaneWorkshop() {
  // The plane is modelled level with its nose towards -z, then tilted as one piece when added to
  // the outer model. The cloud is added outside that tilt and stays upright.
  const Model plane = Model()
                          .Capsule(0.7f, 4.2f, {.color = kCoin, .turn = {90, 0, 0}})
                          .Box({5.4f, 0.22f, 1.3f}, {.at = {0, -0.1f, -0.3f}, .color = kPink})
                          .Box({2.2f, 0.16f, 0.7f}, {.at = {0, 0.2f, 1.7f}, .color = kPink})
                          .Box({0.18f, 1.1f, 0.8f}, {.at = {0, 0.8f, 1.7f}, .color = kBlue})
                          .Sphere(0.3f, {.at = {0, 0, -2.15f}, .color = kPink})
                          .Box({2.1f, 0.28f, 0.1f}, {.at = {0, 0, -2.2f}, .color = kPanel, .turn = {0, 0, 55}})
                          .Add(Tot(kBlue), {.at = {0, -0.05f, 0}, .scale = Vec3(0.85f)});
  return Model().Add(plane, {.turn = {8, -15, 12}}).Add(props::Cloud(), {.at = {1, -1.6f, 1}, .scale = Vec3(0.4f)});
}

Model WaveDash() {
  Model beach = Base(kSand);
  // Five waves, from -1.4 to 1.4. The limit lies between the last value and the next, 2.1, so
  // float rounding cannot add or drop one; the other fractional loops here rely on the same
  // margin.
  for (float z = -1.4f; z < 1.5f; z += 0.7f) {
    beach.Sphere(1, {.at = {-1.6f, 0.9f, z}, .color = kBlue, .turn = {0, 0, -20}, .scale = {0.9f, 1.6f, 0.7f}})
        .Sphere(0.55f, {.at = {-0.75f, 2.3f, z}});
  }
  return beach.Add(props::Palm(), {.at = {1.3f, 0, 1.5f}, .scale = Vec3(0.7f)})
      .Add(Tot(kPink), {.at = {1.2f, 0, -1.2f}});
}

Model SlapSummit() {
  Model hand;
  hand.Box({1.5f, 1.4f, 0.55f}, {.color = kPanel}, 0.25f)
      .Cylinder(0.62f, 0.45f, {.at = {0, -0.85f, 0}, .color = kBlue});
  // Four fingers, at -0.57, -0.19, 0.19 and 0.57. The lean comes from x as well, so they fan out
  // from about 11 degrees one way to 11 the other.
  for (float x = -0.57f; x < 0.6f; x += 0.38f) {
    hand.Capsule(0.21f, 1.4f, {.at = {x * 1.2f, 1.05f, 0}, .color = kPanel, .turn = {0, 0, -x * 20}, .sides = 10});
  }
  hand.Capsule(0.23f, 1.1f, {.at = {1, 0.1f, 0}, .color = kPanel, .turn = {0, 0, -55}, .sides = 10});
  return Base(kCoin)
      .Striped(kPanel, 12)
      .Add(hand, {.at = {-1, 1.6f, 0}, .turn = {0, 0, -15}, .scale = Vec3(1.2f)})
      .Add(Tot(kVip), {.at = {1.3f, 1, -0.6f}, .turn = {0, 0, -40}, .scale = Vec3(1.15f)});
}

Model SpiralSpire() {
  Model spire = Base(kHazard);
  spire.Cone(0.9f, 3.6f, {.at = {0, 1.8f, 0}, .color = kPanel}, 0.6f);
  for (int step = 0; step < 11; ++step) {
    // One turn both carries a step round the spire and rotates its box, so the box keeps facing
    // outwards. Step 0 is at 130 degrees and height 0.3; step 10 is at 550, which is 190 after a
    // full lap, and height 3.3. The hue ends at 0.88, short of wrapping round to the first
    // colours.
    const auto along = static_cast<float>(step);
    const Vec3 turn{0, 130 + along * 42, 0};
    spire.Box({1.1f, 0.32f, 1.2f}, {.at = Euler(turn) * Vec3(0, 0.3f + along * 0.3f, 1.7f),
                                    .color = Color::FromHsv(0.13f + along * 0.075f, 0.65f, 1),
                                    .turn = turn});
  }
  return spire.Add(props::Flag(kGo), {.at = {0, 3.5f, 0}, .scale = Vec3(0.45f)});
}

Model LavaLooters() {
  // The cone is centred at half its height, so its rim is at 2.8, where the flattened glow is
  // centred. The stone's top is at 0.4, which is also the figure's y.
  return Base(kHazard)
      .Cone(2, 2.8f, {.at = {-0.6f, 1.4f, 0.7f}, .color = Darker(kVip, 0.5f), .sides = 10}, 0.7f)
      .Sphere(0.72f, {.at = {-0.6f, 2.8f, 0.7f}, .color = kCoin, .scale = {1, 0.5f, 1}})
      .Sphere(0.32f, {.at = {-0.2f, 3.6f, 0.7f}, .color = kHazard})
      .Cylinder(0.95f, 0.4f, {.at = {1.4f, 0.2f, -1.3f}, .color = kStone})
      .Add(Tot(kGo), {.at = {1.4f, 0.4f, -1.3f}})
      .Add(props::Coin(), {.at = {1.4f, 2.6f, -1.3f}});
}

Model RopeRun() {
  Model harbour = Base(kWater);
  harbour.Box({1.7f, 0.3f, 5}, {.at = {0, 0.4f, 0}, .color = kWood});
  // A cosine arch: 3.6 high in the middle and 1.6 at x = -2.4 and 2.4, where the posts stand. The
  // figure's head reaches about 3, so the rope clears it.
  const auto rope = [](float x) { return Vec3(x, 1.6f + 2 * std::cos(x / 2.4f * kPi / 2), 0); };
  // Each rod is drawn 0.44 along x for a step of 0.4, and the overlap closes the joints where the
  // rope bends.
  for (float x = -2.4f; x < 2.3f; x += 0.4f) harbour.Rod(rope(x), rope(x + 0.44f), 0.15f, kHazard);
  for (const float x : {-2.4f, 2.4f}) harbour.Capsule(0.3f, 2.1f, {.at = {x, 0.9f, 0}, .color = kPanel});
  return harbour.Add(Tot(kCoin), {.at = {0, 1, -0.3f}, .scale = Vec3(1.15f)});
}

Model BootQuest() {
  Model jungle = Base(kLeaf);
  for (float y = 0.15f; y < 1.1f; y += 0.3f) jungle.Ring(0.55f, 0.18f, {.at = {0.4f, y, -0.6f}, .color = kPanel});
  return jungle.Box({2.5f, 0.3f, 1.3f}, {.at = {0.7f, 1.3f, -0.6f}, .color = kPanel}, 0.14f)
      .Capsule(0.58f, 2.3f, {.at = {0.75f, 1.75f, -0.6f}, .color = kPink, .turn = {0, 0, 90}})
      .Cylinder(0.62f, 1.5f, {.at = {0.2f, 2.4f, -0.6f}, .color = kPink})
      .Ring(0.6f, 0.35f, {.at = {0.2f, 3.15f, -0.6f}, .color = kCoin})
      .Add(props::Palm(), {.at = {-2, 0, 1}, .scale = Vec3(0.7f)});
}

Model GlassWalk() {
  Model night = Base(Darker(kBlue, 0.55f));
  for (int tile = 0; tile < 6; ++tile) {
    // Parity picks the column and whole-number division picks the row, so the division has to
    // happen before the cast. Tile 1 is in the right column at z = -1.6, the row nearest the
    // viewer; tile 2 is at (-0.85, 0), under the figure.
    const Vec3 at(tile % 2 ? 0.85f : -0.85f, 0.9f, 1.6f * static_cast<float>(tile / 2 - 1));
    const bool breaks = tile == 1;
    night.Box(
        {1.4f, 0.16f, 1.3f},
        {.at = at + kDown * (breaks ? 0.4f : 0), .color = Lighter(kWater, 0.6f), .turn = {0, 0, breaks ? -28 : 0}});
  }
  for (const float x : {-2.2f, 2.2f}) {
    night.Rod({x, 0, 0.8f}, {x, 2.4f, 0.8f}, 0.08f, kPanel).Sphere(0.45f, {.at = {x, 2.7f, 0.8f}, .color = kCoin});
  }
  return night.Add(Tot(kPink), {.at = {-0.85f, 1, 0}, .scale = Vec3(1.15f)});
}

Model SpeedLane() {
  Model lane;
  lane.Box({6, 0.4f, 2.4f}, {.color = kVip}, 0.15f);
  for (const float x : {-2.0f, -1.1f, -0.2f}) lane.Add(Chevron(kCoin), {.at = {x, 0.25f, 0}});
  for (const float x : {-2.0f, 1.8f}) lane.Add(props::Cloud(), {.at = {x, -0.7f, -0.4f}, .scale = Vec3(0.35f)});
  // The height also sets x, so the streaks are staggered: y = 1, 1.5 and 2 give x = -0.9, -0.4 and
  // 0.1, all behind the runner at 1.2.
  for (const float y : {1.0f, 1.5f, 2.0f})
    lane.Capsule(0.08f, 1.7f, {.at = {y - 1.9f, y, 0}, .turn = {0, 0, 90}, .sides = 6});
  return lane.Add(Tot(kGo), {.at = {1.2f, 0.3f, 0}, .turn = {0, -20, -22}, .scale = Vec3(1.45f)});
}

Model ColourDrop() {
  Model floor;
  for (int tile = 0; tile < 9; ++tile) {
    // The whole vector is scaled by 1.6, the drop included, so tile 2 sinks by 0.8 and not 0.5.
    // Tile 4 lands on the origin, and its top at 0.25 is where the figure stands.
    const Vec3 at = Vec3(tile % 3 - 1, tile == 2 ? -0.5f : 0, tile / 3 - 1) * 1.6f;
    floor.Box({1.5f, 0.5f, 1.5f}, {.at = at, .color = props::Festive(tile * 5)}, 0.15f);
  }
  return floor.Add(Tot(kPanel), {.at = {0, 0.25f, 0}, .scale = Vec3(1.3f)})
      .Rod({-1.7f, 0, 1.6f}, {-1.7f, 2, 1.6f}, 0.08f, kPanel)
      .Cylinder(0.75f, 0.25f, {.at = {-1.7f, 2.3f, 1.6f}, .color = kPink, .turn = {90, 0, 0}})
      .Striped(kPanel, 8);
}

Model JumpTowers() {
  Model meadow = Base(kGrass);
  for (int tower = 0; tower < 3; ++tower) {
    // Heights are 0.9, 2 and 3.1. Centring each box at half its height rests it on the base, and
    // the flag's y of 3.1 is the top of the last tower.
    const float height = 0.9f + static_cast<float>(tower) * 1.1f;
    const Vec3 at(1.55f * static_cast<float>(tower - 1), height / 2, 0);
    meadow.Box({1.45f, height, 1.45f}, {.at = at, .color = std::array{kCoin, kPanel, kVip}[tower]}, 0.14f);
  }
  return meadow.Add(Tot(kPink), {.at = {-0.7f, 2.2f, -0.3f}, .turn = {0, 0, -18}})
      .Add(props::Flag(kGo), {.at = {1.5f, 3.1f, 0}, .scale = Vec3(0.4f)});
}

Model LavaClimb() {
  Model temple = Base(kHazard);
  // Each tier is 1 narrower than the one below. The third is centred at 1.6, so its top is at
  // about 1.92, just over the figure's feet at 1.9.
  for (float tier = 0; tier < 3; ++tier) {
    temple.Box({3.7f - tier, 0.65f, 3.4f - tier},
               {.at = {0, 0.3f + tier * 0.65f, 0}, .color = Lerp(kWood, kSand, 0.5f + tier / 4)});
  }
  for (const float x : {-2.4f, 2.4f}) temple.Cone(0.42f, 1.3f, {.at = {x, 0.6f, -0.6f}, .color = kCoin, .sides = 8});
  return temple.Add(Tot(kBlue), {.at = {0, 1.9f, 0}, .scale = Vec3(1.1f)});
}

Model ToyTrials() {
  Model room = Base(kSand);
  // The second sphere is slightly larger than the head but sits higher and further back, so it
  // covers the crown and leaves the face bare.
  room.Cone(1.1f, 1.8f, {.at = {0, 0.9f, 0.3f}, .color = kPink}, 0.35f)
      .Sphere(0.9f, {.at = {0, 2.5f, 0.3f}, .color = Lighter(kSand, 0.4f)})
      .Sphere(0.92f, {.at = {0, 2.7f, 0.5f}, .color = kVip})
      .Cone(0.4f, 0.7f, {.at = {0, 3.85f, 0.4f}, .color = kCoin});
  // The eyes and blocks mirror in x, but both blocks keep the same 25-degree turn.
  for (const float side : {-1.0f, 1.0f}) {
    room.Sphere(0.15f, {.at = {0.32f * side, 2.5f, -0.5f}, .color = kInk, .sides = 8})
        .Box(Vec3(0.95f), {.at = {1.8f * side, 0.48f, -0.9f}, .color = side < 0 ? kBlue : kGo, .turn = {0, 25, 0}},
             0.14f);
  }
  return room;
}

}  // namespace tumble::scenes::menu::pictures
