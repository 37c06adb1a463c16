/*
 * Builds a course that climbs in quarter turns round a striped spire, above lava and within a ring
 * of volcanoes. The 20 calls to Stage set the difficulty curve, and their order is the order of
 * the climb. Spire, lava and horizon are all centred on kTowerAxis rather than on the world's
 * origin, so that constant has to fit the square which the course kit walks round.
 */
#include "content/scenes/spiral_spire.h"

#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/kits/course/course_kit.h"
#include "platform/core/random.h"
#include "platform/graphics/environment.h"
#include "rendering/surface_textures.h"

namespace tumble::scenes {
namespace {

using namespace art;
using namespace art::palette;
using namespace kits::stages;
using kits::CourseKit;

constexpr float kLavaLevel = -1;
constexpr Vec3 kTowerAxis{11.5f, 0, 14};
/// A rainbow without its red, which means danger.
constexpr std::array kRainbow{kWater, kGrass, Color::Hex(0xFFF07A), kPink, Color::Hex(0xB98CF2), kBlue};

void AddSunset(Scene& scene) {
  auto& sunset = scene.Add("Sunset").Add<Environment>();
  sunset.sky = {.top = Color::Hex(0x5A6CF2), .horizon = Color::Hex(0xFFC9A8), .clouds = Color::Hex(0xFFE9F0)};
  sunset.lighting.toSun = {-0.55f, 0.7f, -0.45f};
  sunset.lighting.sun = Color::Hex(0xE2C79F);
  sunset.lighting.fromSky = Color::Hex(0xAEA9DC);
  sunset.lighting.fromGround = Color::Hex(0xDBA99A);
  sunset.fog = {.start = 30, .end = 560};
}

void AddSpire(Scene& scene) {
  constexpr float kBand = 8;
  constexpr int kBands = 11;
  Model spire;
  spire.Cone(8, 3, {.at = {0, 0, 0}, .color = Darker(kVip, 0.45f), .sides = 9}, 5.5f);
  // Eleven bands of 8 m make a shaft of 88 m, taller than the 80 m climb. Colours repeat after
  // six, so band 6 starts again with kWater.
  for (int band = 0; band < kBands; ++band) {
    const float floor = kBand * static_cast<float>(band);
    const Color color = kRainbow[band % kRainbow.size()];
    spire.Cylinder(3.4f, kBand, {.at = {0, floor + kBand / 2, 0}, .color = Lighter(color, 0.35f)})
        .Striped(kPanel, 16)
        .Ring(3.6f, 1, {.at = {0, floor + kBand, 0}, .color = color});
  }
  const float top = kBand * kBands;
  spire.Cone(4.8f, 9, {.at = {0, top + 4.5f, 0}, .color = kPink})
      .Add(props::Flag(kCoin), {.at = {0, top + 8, 0}, .scale = Vec3(2)});
  Object& object = scene.Add("Spire", kTowerAxis);
  Show(object, spire);
  // The capsule is centred on the spire's foot, so half of it lies below. Doubling the height to
  // 176 m lets the upper half cover all 88 m of the shaft.
  object.Add<CapsuleCollider>(3.6f, top * 2);
}

Model Volcano() {
  return Model()
      .Cone(30, 30, {.at = {0, 14, 0}, .color = Color::Hex(0x7A4E9E), .sides = 9}, 8)
      .Cone(8.8f, 3, {.at = {0, 28.5f, 0}, .color = kHazard, .sides = 9}, 7)
      .Cone(20, 16, {.at = {24, 7, 6}, .color = Color::Hex(0x9563B3), .sides = 7}, 3)
      .Add(props::Cloud(), {.at = {2, 37, 0}, .color = Color::Hex(0xFFE0E0), .scale = Vec3(2.2f)});
}

void AddHorizon(Scene& scene) {
  RandomStream random(4);
  // Turns a bearing and a distance into a point round the tower, level with its foot; callers add
  // any height themselves.
  const auto around = [&](float yaw, float distance) { return kTowerAxis + Euler(0, yaw, 0) * kForward * distance; };
  // The qualifier is needed, since this function hides the one of the same name in art. Nine
  // pieces at 40 degrees close the full circle.
  art::AddHorizon(scene, 9, [&](int i) {
    const float yaw = 40 * static_cast<float>(i);
    return Model()
        .Add(Volcano(), {.at = around(yaw, random.Range(140, 200)),
                         .turn = {0, yaw * 2, 0},
                         .scale = Vec3(random.Range(0.8f, 1.5f))})
        .Add(props::HotAirBalloon(props::Festive(i)),
             {.at = around(yaw + 20, random.Range(62, 90)) + kUp * (8 + 10.0f * static_cast<float>(i * 4 % 9))})
        .Add(props::Cloud(),
             {.at = around(yaw + 5, random.Range(50, 80)) + kUp * random.Range(20, 75), .scale = Vec3(1.6f)})
        .Cone(5, 4, {.at = around(yaw + 12, random.Range(66, 100)), .color = Darker(kVip, 0.4f), .sides = 6}, 2.5f);
  });
}

}  // namespace

void BuildSpiralSpire(Scene& scene) {
  // Twenty stages that rise 4 m each give the 80 m of height; adding or removing one calls for
  // another look at the number of bands in AddSpire.
  CourseKit course(scene, {.goal = "Climb to the top, and mind the lava!",
                           .stageRise = 4,
                           .turn = -90,
                           .colors = {kRainbow.begin(), kRainbow.end()},
                           .plaza = Color::Hex(0xC9B6F7),
                           .vipSet = &shell::GetVipSkins::TowerOfHell});
  course.Stage(Blocks{});
  course.Stage(Blocks{});
  course.Stage(Blocks{.zigzag = 0.8f});
  course.Stage(Blocks{.zigzag = 1.2f});
  course.Stage(Blocks{.zigzag = 1.6f});

  course.Stage(Blocks{.size = 2});
  course.Stage(StripedRamp{});
  course.Stage(Ferry{});
  course.Stage(RopeWall{.ladder = true});
  // Neither this call nor AddKickButton names a stage, so keep each right after the stage it
  // follows when reordering the list.
  course.AddShortCut();
  course.Stage(Sweepers{});
  course.AddKickButton();
  course.Stage(Blocks{.size = 2, .zigzag = 0.9f});
  course.Stage(StripedRamp{.width = 1.3f});
  course.Stage(RopeWall{.ladder = true});
  course.Stage(Ferry{.seconds = 2.4f});

  course.Stage(Blocks{.count = 3, .size = 2.6f});
  course.Stage(Sweepers{});
  course.Stage(Blocks{.count = 3, .size = 2.3f});
  course.Stage(Blocks{.count = 3, .size = 2.6f, .crumbles = true});
  course.Stage(Blocks{.count = 3, .size = 2.3f, .zigzag = 0.5f});
  course.Stage(Blocks{.count = 3, .size = 2.3f});
  course.Finish();
  course.AddRunners(5);

  // The visible surface and the deadly floor take their height from the same constant, so that a
  // runner does not die above the lava or sink through it unharmed.
  Object& lava = AddExpanse(scene, "Lava", kTowerAxis + kUp * kLavaLevel, materials::Lava());
  course.AddDeadlyFloor(lava, kLavaLevel);
  auto& tuning = lava.Add<rendering::SeamlessTextureFixer>();
  tuning.triplanarTiling = 0.11f;
  tuning.emissionIntensity = 0.1f;

  AddSunset(scene);
  AddSpire(scene);
  AddHorizon(scene);
  course.DressPlaza();
}

}  // namespace tumble::scenes
