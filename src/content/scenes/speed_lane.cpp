/*
 * Assembles a straight course of 20 stages over deadly water, then sets clouds, balloons and
 * chequered arches around it. The course kit receives the stages in running order and is closed
 * with Finish before the runners, water and scenery are added. Track, water and scenery share the
 * constants for stage count and length, so a change there moves them together.
 */
#include "content/scenes/speed_lane.h"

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
using kits::CourseKit;
using kits::stages::Leaps;

constexpr int kStages = 20;
constexpr float kStageLength = 40;
constexpr float kWaterLevel = -3;

/// A chequered arch over the track.
Model RaceArch(Color color) {
  Model arch;
  for (const float z : {-7.0f, 7.0f}) arch.Cylinder(0.5f, 14, {.at = {0, 3, z}, .color = color}).Striped(kPanel, 8);
  // Squares 0 to 15 make the lower row, 16 to 31 the one above. Adding the row number shifts the
  // pattern by one: square 0 is kPanel, and square 16 right above it is kInk.
  for (int square = 0; square < 32; ++square) {
    const Vec3 at(0, 9.5f + static_cast<float>(square / 16), static_cast<float>(square % 16) - 7.5f);
    arch.Box({0.6f, 1, 1}, {.at = at, .color = (square + square / 16) % 2 ? kInk : kPanel}, 0.04f);
  }
  return arch;
}

/// In stretches, so that what is out of sight is not drawn.
void AddCloudscape(Scene& scene) {
  // The fixed seed gives the same sky on each build; one more draw anywhere in the loop changes
  // everything placed after it.
  RandomStream random(9);
  const Model cloud = props::Cloud();
  Object& sky = scene.Add("Cloudscape");
  for (int stretch = -1; stretch <= kStages / 2 + 2; ++stretch) {
    Model model;
    for (int puff = 0; puff < 6; ++puff) {
      const Vec3 at{random.Range(-40, 40), random.Range(-3, -1), (puff % 2 ? 1 : -1) * random.Range(27, 60)};
      model.Add(cloud, {.at = at, .turn = {0, random.Range(0, 180), 0}, .scale = Vec3(random.Range(1.6f, 2.8f))});
    }
    const float side = stretch % 2 ? 1 : -1;
    model.Add(props::HotAirBalloon(props::Festive(stretch + 1)), {.at = {30, random.Range(5, 16), 30 * side}});
    if (stretch >= 0 && stretch < kStages / 2) model.Add(RaceArch(props::Festive(stretch)), {.at = {20, 0, 0}});
    // Stretches lie two stages, 80 m, apart, from x = -80 to 960, so the sky goes on past both
    // ends of the track.
    Show(sky.AddChild("Stretch", kRight * (2 * kStageLength * static_cast<float>(stretch))), model).castsShadow = false;
  }
}

}  // namespace

void BuildSpeedLane(Scene& scene) {
  CourseKit course(scene, {.goal = "Grab the ⚡ pad, then leap the gaps!",
                           .stageLength = kStageLength,
                           .colors = {Color::Hex(0xB98CF2), kPink, Color::Hex(0xFFF07A), kGrass},
                           .plaza = Color::Hex(0xFFD1E8),
                           .freeSpeed = 14,
                           .boostedSpeed = 18});
  constexpr std::array kObstacles{Leaps::Nothing, Leaps::Slalom, Leaps::Pistons, Leaps::Crumbling};
  for (int stage = 0; stage < kStages; ++stage) {
    // The gap widens from 7 m at stage 0 to 9.5 m at stage 19. Obstacles then cycle: stage 2 has
    // Slalom, 3 Pistons, 4 Crumbling, 5 Nothing.
    course.Stage(Leaps{.gap = Lerp(7.0f, 9.5f, static_cast<float>(stage) / (kStages - 1)),
                       .obstacle = stage < 2 ? Leaps::Nothing : kObstacles[(stage - 1) % kObstacles.size()]});
  }
  course.Finish();
  course.AddRunners(5, 12);

  Object& water = AddExpanse(scene, "Water", {kStages * kStageLength / 2, kWaterLevel, 0}, materials::Water());
  water.transform().SetLocalScale({1.5f, 1, 1});
  water.Add<rendering::TextureScroller>();
  course.AddDeadlyFloor(water, kWaterLevel);

  scene.Add("Noon").Add<Environment>().fog = {.start = 40, .end = 260};
  AddCloudscape(scene);
  course.DressPlaza();
}

}  // namespace tumble::scenes
