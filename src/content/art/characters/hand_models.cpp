#include "content/art/characters/hand_models.h"

#include <fmt/format.h>

#include "content/art/characters/figure.h"
#include "content/art/palette.h"

namespace tumble::art {
namespace {

using namespace palette;
using figure::kHand;

/// A puffy glove over the fist, palm forward, with a cuff and three stitched lines on its back.
Model Glove(Color color, Color cuff, Color stitches) {
  const Vec3 palm = kHand + Vec3(0.04f, 0.02f, 0.1f);
  Model glove;
  glove.Sphere(0.27f, {.at = palm, .color = color, .scale = {0.9f, 1, 0.82f}, .sides = 20})
      .Sphere(0.12f, {.at = palm + Vec3(-0.2f, 0.04f, 0.1f), .color = color, .scale = {1, 1.3f, 1}})
      .Cylinder(0.2f, 0.16f, {.at = kHand + Vec3(0.02f, 0.3f, 0.06f), .color = cuff, .sides = 20}, 0.05f);
  for (const float x : {-0.09f, 0.0f, 0.09f}) {
    glove.Box({0.035f, 0.2f, 0.03f}, {.at = palm + Vec3(x, 0.02f, -0.21f), .color = stitches}, 0.01f);
  }
  return glove;
}

/// A golden glove, bigger, with a gem on its back and studs round the cuff.
Model GoldenGlove() {
  Model glove = Glove(kCoin, Darker(kCoin, 0.25f), Lighter(kCoin, 0.5f));
  glove.Add(Model().Sphere(0.075f, {.color = kVip, .sides = 10}), {.at = kHand + Vec3(0.04f, 0.04f, -0.15f)});
  for (int i = 0; i < 6; ++i) {
    const float angle = kPi * 2 * static_cast<float>(i) / 6;
    const Vec3 stud{0.21f * std::cos(angle), 0.3f, 0.06f + 0.21f * std::sin(angle)};
    glove.Sphere(0.035f, {.at = kHand + stud, .color = kPanel});
  }
  return glove;
}

/// A knobbly wooden club, held out forward and a little up.
Model Club() {
  constexpr float kLength = 0.95f;
  const Vec3 grip = kHand + Vec3(0, 0, 0.02f);
  const Vec3 turn{70, 0, 0};
  Model club;
  club.Cone(0.07f, kLength, {.at = kUp * (kLength / 2), .color = kWood, .sides = 12}, 0.17f)
      .Sphere(0.2f, {.at = kUp * kLength, .color = kWood, .scale = {1, 0.9f, 1}, .sides = 14})
      .Cylinder(0.095f, 0.07f, {.at = kUp * 0.12f, .color = Darker(kWood, 0.35f), .sides = 12}, 0.02f);
  for (const Vec3 knob : {Vec3(0.17f, 0.9f, 0), Vec3(-0.12f, 0.98f, 0.12f), Vec3(0, 1.06f, -0.15f)}) {
    club.Sphere(0.055f, {.at = knob, .color = Darker(kWood, 0.2f)});
  }
  Model held;
  held.Add(club, {.at = grip - kForward * 0.05f, .turn = turn})
      .Sphere(0.13f, {.at = grip, .color = kPanel, .scale = {1, 0.85f, 1}});
  return held;
}

}  // namespace

Mesh& HandMesh(int kind) {
  return Assets::Shared(fmt::format("hand/{}", kind), [kind]() -> Mesh& {
    switch (kind) {
      case 1: return MeshWithPlainer(GoldenGlove, "GoldenGlove");
      case 2: return MeshWithPlainer(Club, "Club");
      default: return MeshWithPlainer([] { return Glove(kPanel, kPink, Darker(kPanel, 0.3f)); }, "Glove");
    }
  });
}

}  // namespace tumble::art
