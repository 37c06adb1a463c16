/*
 * Composes scene props from simple solids and returns each as a Model, with no state kept between
 * calls. Larger props reuse smaller ones: Tent carries a Flag, Island a Palm, and Bunting takes
 * its colours from Festive. Cones, boxes and spheres are placed by their centres, so a trunk 2 m
 * high sits at y = 1 to stand on the origin.
 */
#include "content/art/props.h"

namespace tumble::art::props {

using namespace palette;

Color Festive(int index) {
  constexpr std::array kColors{kPink, kCoin, kWater, kGo, kVip, kBlue};
  // The index wraps: 7 gives the second colour. A negative one still lands in the table, but out
  // of turn: -1 gives the fourth colour, not the last.
  return kColors[static_cast<size_t>(index) % kColors.size()];
}

Model Tree(Color leaves) {
  return Model()
      .Cone(0.32f, 2, {.at = {0, 1, 0}, .color = kWood, .sides = 8}, 0.2f)
      .Sphere(1.3f, {.at = {0, 2.7f, 0}, .color = leaves, .sides = 12})
      .Sphere(0.85f, {.at = {0.9f, 2.2f, -0.3f}, .color = Lighter(leaves, 0.15f), .sides = 8})
      .Sphere(0.8f, {.at = {-0.9f, 2.3f, 0.2f}, .color = Lighter(leaves, 0.08f), .sides = 8});
}

Model Palm() {
  constexpr Vec3 kCrown{0.8f, 4.4f, 0};
  Model palm;
  palm.Rod({}, {0.2f, 2.2f, 0}, 0.26f, kWood).Rod({0.2f, 2.1f, 0}, kCrown, 0.22f, kWood);
  for (float yaw = 0; yaw < 360; yaw += 60) {
    const Vec3 turn{22, yaw, 0};
    palm.Sphere(1, {.at = kCrown + Euler(turn) * kForward,
                    .color = kLeaf,
                    .turn = turn,
                    .scale = {0.5f, 0.16f, 1.3f},
                    .sides = 8});
  }
  return palm;
}

Model Flower(Color petals) {
  return Model()
      .Rod({}, {0, 0.35f, 0}, 0.025f, kLeaf)
      .Cylinder(0.16f, 0.05f, {.at = {0, 0.38f, 0}, .color = petals, .turn = {-55, 0, 0}, .sides = 6}, 0.02f)
      .Sphere(0.07f, {.at = {0, 0.4f, -0.03f}, .color = kCoin, .sides = 6});
}

Model Cloud(int sides) {
  Model cloud;
  // x and y place a puff; z is its radius, not a depth.
  for (const Vec3 puff : {Vec3(0, 0.4f, 2.2f), Vec3(-2.3f, 0, 1.6f), Vec3(2.3f, -0.1f, 1.7f)}) {
    cloud.Sphere(puff.z, {.at = {puff.x, puff.y, 0}, .scale = {1, 0.75f, 1}, .sides = sides});
  }
  return cloud;
}

Model Balloon(Color color) {
  return Model()
      .Rod({}, {0, 2.1f, 0}, 0.012f, kPanel)
      .Cone(0.09f, 0.14f, {.at = {0, 2.08f, 0}, .color = color, .sides = 6})
      .Sphere(0.42f, {.at = {0, 2.58f, 0}, .color = color, .scale = {1, 1.15f, 1}});
}

Model HotAirBalloon(Color color) {
  Model balloon;
  balloon.Box({1.3f, 0.9f, 1.3f}, {.at = {0, 0.45f, 0}, .color = kWood});
  for (const float x : {-0.55f, 0.55f}) balloon.Rod({x, 0.9f, 0}, {x * 1.5f, 2.3f, 0}, 0.05f, kInk);
  // The cone's rim, 2.35 at y = 4.1, tucks just inside the sphere, whose radius at that height is
  // sqrt(9 - 1.8 * 1.8) = 2.4.
  balloon.Cone(0.8f, 2, {.at = {0, 3.1f, 0}, .color = color}, 2.35f).Striped(kPanel, 8);
  return balloon.Sphere(3, {.at = {0, 5.9f, 0}, .color = color}).Striped(kPanel, 8);
}

Model Tent(Color color) {
  // The doorway is a flattened capsule sunk into the wall: it reaches z = -2.95 - 0.9 * 0.4 =
  // -3.31, so just 0.11 of it stands out.
  return Model()
      .Cylinder(3.2f, 2.8f, {.at = {0, 1.4f, 0}, .color = color})
      .Striped(kPanel, 16)
      .Cone(3.7f, 2.6f, {.at = {0, 4.1f, 0}, .color = color})
      .Striped(kPanel, 16)
      .Ring(3.6f, 0.36f, {.at = {0, 2.8f, 0}, .color = kCoin})
      .Capsule(0.9f, 3.8f, {.at = {0, 0.3f, -2.95f}, .color = Darker(color, 0.7f), .scale = {1, 1, 0.4f}})
      .Add(Flag(kCoin), {.at = {0, 5.2f, 0}, .scale = Vec3(0.6f)});
}

Model Flag(Color color) {
  return Model()
      .Rod({}, {0, 2.9f, 0}, 0.07f, kPanel)
      .Sphere(0.14f, {.at = {0, 2.95f, 0}, .color = kCoin, .sides = 8})
      .Cone(0.45f, 1.3f,
            {.at = {0.68f, 2.35f, 0}, .color = color, .turn = {0, 0, -90}, .scale = {1, 1, 0.15f}, .sides = 4});
}

Model Coin() {
  constexpr Vec3 kUpright{90, 0, 0};
  return Model()
      .Cylinder(0.45f, 0.12f, {.color = kCoin, .turn = kUpright}, 0.02f)
      .Ring(0.42f, 0.17f, {.color = Lighter(kCoin, 0.2f), .turn = kUpright})
      .Box({0.3f, 0.3f, 0.19f}, {.color = Lighter(kCoin, 0.45f), .turn = {0, 0, 45}}, 0.04f);
}

Model Island(Color top) {
  return Model()
      .Sphere(10, {.color = kSand, .scale = {1, 0.12f, 0.85f}})
      .Sphere(7, {.at = {0.5f, 0, 0.5f}, .color = top, .scale = {1, 0.5f, 0.85f}})
      .Add(Palm(), {.at = {1, 3, 0}});
}

Model Bunting(Vec3 from, Vec3 to) {
  // At least two, since a single pennant would use just the two ends, where the sag is 0, and its
  // string would be straight. A span of 7 m gets 10.
  const int pennants = std::max(2, RoundToInt(Distance(from, to) / 0.7f));
  const float yaw = EulerAngles(LookRotation(to - from)).y + 90;
  // t * (1 - t) is 0 at both ends and 0.25 midway, so a string of 7 m dips 0.25 * 7 * 0.35 = 0.61
  // m.
  const auto along = [&](float t) { return Lerp(from, to, t) + kDown * (t * (1 - t) * Distance(from, to) * 0.35f); };
  Model bunting;
  for (int i = 0; i < pennants; ++i) {
    const Vec3 left = along(static_cast<float>(i) / static_cast<float>(pennants));
    const Vec3 right = along(static_cast<float>(i + 1) / static_cast<float>(pennants));
    bunting.Rod(left, right, 0.02f, kPanel);
    // The half turn about x points the cone down, and lowering it by 0.25, half its height, puts
    // its base on the string. The yaw lays its broad side along the string.
    bunting.Cone(0.27f, 0.5f,
                 {.at = (left + right) / 2.0f + kDown * 0.25f,
                  .color = Festive(i),
                  .turn = {180, yaw, 0},
                  .scale = {1, 1, 0.1f},
                  .sides = 4});
  }
  return bunting;
}

}  // namespace tumble::art::props
