/*
 * Builds a square spiral of twelve terraces that climbs from a ring round a striped tower standing
 * in water. The constants work out the course's geometry first, and both the course kit and the
 * scenery read them, so the tower stays in the middle of the spiral when a size changes. The
 * builder lays the stages from the bottom up, finishes the course, and then adds water, sky, tower
 * and horizon.
 */
#include "content/scenes/slap_summit.h"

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

constexpr float kTerrace = 8;
constexpr float kRise = 6;
constexpr int kTerraces = 12;
constexpr int kKickTerrace = 6;
constexpr float kRing = 30;
constexpr float kWaterLevel = -3;
/// Four blocks up and a level jump onto the terrace: 2.5 m gaps, 1.5 m steps.
constexpr Blocks kClimb{.count = 4, .size = 4, .stairs = true};
// Four blocks leave five gaps between two terraces: 8 + 4 x 4 + 5 x 2.5 = 36.5 from one terrace's
// middle to the next.
constexpr float kSide = kTerrace + 4 * kClimb.size + 5 * 2.5f;
/// The first checkpoint's middle, and the first terrace straight along +x from it beyond the ring.
constexpr Vec3 kFirstTerrace{-kTerrace / 2 + kRing + kSide, 0, 0};
// The middle of the square that the terraces go round: half a side back and half a side across
// from the first terrace, (62.5 - 18.25, 0, 18.25). The terraces' inner edges are 14.25 from it,
// clear of the tower's radius of 10.
constexpr Vec3 kTowerAxis = kFirstTerrace + Vec3(-kSide / 2, 0, kSide / 2);
constexpr float kTop = kRise * kTerraces;

constexpr Color kLemon = Color::Hex(0xFFF07A);
constexpr Color kLilac = Color::Hex(0xB98CF2);
constexpr std::array kCircus{kPink, kBlue, kLemon, kLilac};

void AddAfternoon(Scene& scene) {
  auto& sky = scene.Add("Afternoon").Add<Environment>();
  sky.sky = {.top = kSkyTop, .horizon = Color::Hex(0xFFE7D6), .clouds = kWhite};
  sky.lighting.toSun = {-0.5f, 0.75f, -0.4f};
  sky.lighting.sun = Color::Hex(0xF4E2C0);
  sky.fog = {.start = 60, .end = 520};
}

/// A big top, 20 m across, that the course winds round, and a flag over the summit.
void AddBigTop(Scene& scene) {
  constexpr float kRadius = 10;
  constexpr float kBand = 12;
  constexpr float kFoot = kWaterLevel - 1;
  Model top;
  // Runs until the bands pass the summit: 72 + 4 = 76 m takes seven bands of 12, and the colours
  // repeat after the fourth.
  for (int band = 0; band * kBand < kTop - kFoot; ++band) {
    const float floor = kFoot + kBand * static_cast<float>(band);
    const Color color = kCircus[band % kCircus.size()];
    top.Cylinder(kRadius, kBand, {.at = {0, floor + kBand / 2, 0}, .color = color, .sides = 32})
        .Striped(kPanel, 20)
        .Ring(kRadius + 0.25f, 0.7f, {.at = {0, floor + kBand, 0}, .color = kLemon, .sides = 32});
  }
  // The same count by rounding up, -4 + 12 x 7 = 80, so the roof sits right on the last band.
  const float eaves = kFoot + kBand * std::ceil((kTop - kFoot) / kBand);
  top.Cone(kRadius + 2, 14, {.at = {0, eaves + 7, 0}, .color = kPink, .sides = 32}, 0.6f)
      .Striped(kPanel, 20)
      .Add(props::Flag(kLemon), {.at = {0, eaves + 13.5f, 0}, .scale = Vec3(3)});
  Object& object = scene.Add("BigTop", kTowerAxis);
  Show(object, top);
  // The object stands at height 0, so the capsule reaches as far down as up. The extra 20 is one
  // radius for each rounded end, which keeps the full width up to the eaves.
  object.Add<CapsuleCollider>(kRadius, eaves * 2 + 20);
}

/// Circus tents on islands all round, balloons and clouds between, in slices: those behind the camera are not drawn,
/// and the far ones lose their bevels.
void AddHorizon(Scene& scene) {
  RandomStream random(11);
  const auto around = [&](float yaw, float distance) { return kTowerAxis + Euler(0, yaw, 0) * kForward * distance; };
  // Qualified because the function being defined here hides the helper of the same name.
  art::AddHorizon(scene, 10, [&](int i) {
    // Ten slices of 36 degrees close the circle. The stream is captured by reference, so each
    // slice draws on from the last.
    const float yaw = 36 * static_cast<float>(i) + random.Range(-8, 8);
    // Balloon heights step through i * 3 % 10, which gives each of 0 to 9 once: slices 0, 1, 2 and
    // 3 get 10, 31, 52 and 73 m, so neighbours never float level.
    return Model()
        .Add(props::Island(kGrass), {.at = around(yaw, random.Range(170, 230)) + kUp * kWaterLevel,
                                     .turn = {0, yaw * 3, 0},
                                     .scale = Vec3(random.Range(1.6f, 2.6f))})
        .Add(props::Tent(kCircus[i % kCircus.size()]),
             {.at = around(yaw + 6, random.Range(120, 150)) + kUp * kWaterLevel,
              .scale = Vec3(random.Range(2.4f, 3.4f))})
        .Add(props::HotAirBalloon(props::Festive(i)),
             {.at = around(yaw + 18, random.Range(70, 110)) + kUp * (10 + 7.0f * static_cast<float>(i * 3 % 10))})
        .Add(props::Cloud(),
             {.at = around(yaw + 9, random.Range(60, 95)) + kUp * random.Range(25, 85), .scale = Vec3(1.6f)});
  });
}

}  // namespace

void BuildSlapSummit(Scene& scene) {
  CourseKit course(scene, {.goal = "Slap a bot in the ring, then climb to the top!",
                           .stageLength = kSide,
                           .stageRise = kRise,
                           .padSize = kTerrace,
                           .turn = -90,
                           .colors = {kCircus.begin(), kCircus.end()},
                           .plaza = Color::Hex(0xFFD9A8),
                           .vipSet = &shell::GetVipSkins::Shlepki,
                           .slapTower = true});
  // The ring's stage already ends on the first terrace, so the loop starts at 2. Twelve climbs of
  // 6 m make kTop, 72, and four quarter turns bring the course back over itself 24 m higher.
  course.Stage(Arena{.size = kRing, .exit = kClimb}, kRing + kSide);
  for (int terrace = 2; terrace <= kTerraces; ++terrace) {
    course.Stage(kClimb);
    // In the outer corner, off the way on.
    if (terrace == kKickTerrace) course.AddKickButton({2.3f, 0, -2.3f});
  }
  course.Finish({.bonusAtTop = true});
  course.AddRunners(5);
  course.AddRoamers(5);

  Object& water = AddExpanse(scene, "Water", kTowerAxis + kUp * kWaterLevel, materials::Water());
  water.Add<rendering::TextureScroller>();
  course.AddDeadlyFloor(water, kWaterLevel);

  AddAfternoon(scene);
  AddBigTop(scene);
  AddHorizon(scene);
  course.DressPlaza();
}

}  // namespace tumble::scenes
