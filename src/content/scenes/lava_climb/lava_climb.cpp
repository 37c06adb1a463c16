#include "content/scenes/lava_climb/lava_climb.h"

#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/kits/climbing_kit.h"
#include "content/kits/course/course_kit.h"
#include "content/kits/lava_kit.h"
#include "content/scenes/lava_climb/lava_doors.h"
#include "course/kill_zones.h"
#include "course/player/player_check.h"
#include "course_modes/lava/lava_cycle.h"
#include "course_modes/lava/rising_lava.h"
#include "platform/core/random.h"
#include "platform/graphics/environment.h"

namespace tumble::scenes {
namespace {

using namespace art;
using namespace art::palette;
using course_modes::LavaController;
using course_modes::LavaManager;
using course_modes::LavaModule;
using kits::CourseKit;
using kits::StageSite;
using enum kits::RouteStep::Move;

constexpr Color kSandstone = Color::Hex(0xE8C48E);
constexpr Color kTempleStone = Color::Hex(0xC9A77C);
constexpr Color kMoss = Color::Hex(0x8FCB6B);
constexpr Color kTurquoise = Color::Hex(0x4FD1C5);
/// Paler, since the sun seldom reaches into the shaft.
constexpr Color kShaftStone = Color::Hex(0xFFE9C7);

constexpr int kFlats = 6;
constexpr float kIsland = 6;  ///< Metres along the course, and as wide.
constexpr float kSunken = 5;  ///< Metres from an island's top down to a courtyard's floor.
constexpr float kCourtLength = 24;
constexpr float kCourtWidth = 16;
constexpr float kStairs = 8;  ///< Metres of stairs each way.
constexpr int kTreads = 11;
constexpr float kWallHeight = 3.4f;  ///< More than a jump, so the maze cannot be cut short.
constexpr float kFlatLength = kStairs * 2 + kCourtLength + kIsland;

constexpr int kSteps = 40;
constexpr float kStepRise = 1.5f;
constexpr float kShaftTop = kSteps * kStepRise + kStepRise;

void AddWall(StageSite& site, Vec3 foot, Vec3 size, Color color = kTempleStone) {
  Object& wall = AddModel(
      site.scenery, "Wall",
      Model()
          .Box(size, {.at = kUp * (size.y / 2), .color = color}, 0.12f)
          .Box({size.x + 0.2f, 0.3f, size.z + 0.2f}, {.at = kUp * (size.y - 0.15f), .color = Lighter(color, 0.3f)}),
      foot, materials::Patterned());
  kits::AddSolidBox(wall, size, kUp * (size.y / 2));
}

/// Steps from one height to another along z, each low enough to walk up.
void AddStairs(StageSite& site, float x, float fromZ, float fromY, float toZ, float toY) {
  for (int tread = 0; tread < kTreads; ++tread) {
    const float share = (static_cast<float>(tread) + 0.5f) / kTreads;
    const float y = Lerp(fromY, toY, (static_cast<float>(tread) + 1) / (kTreads + 1));
    const float depth = std::abs(toZ - fromZ) / kTreads;
    site.Floor({x, y, Lerp(fromZ, toZ, share)}, {4, depth + 0.02f}, 0.5f + std::abs(y - std::min(fromY, toY)));
  }
}

/// Three blocks in a dead end, each a hop above the last, whose top stays dry in the highest flood.
void AddRefuge(StageSite& site, Vec3 floor, float side) {
  float x = floor.x;
  for (const float height : {2.2f, 3.2f, 4.6f}) {
    kits::AddPlatform(site.scenery, floor + Vec3(x - floor.x, height, 0), {1.8f, 3.2f}, kMoss, height);
    x += side * 1.9f;
  }
}

/// A sunken courtyard between two islands, walled into a maze, which floods on the scene's clock.
struct FloodingFlat {
  Ref<LavaManager> manager;
  std::vector<Ref<LavaModule>>* modules;

  void Build(StageSite& site) const {
    const float floorY = -kSunken;
    const float courtFrom = kStairs;
    const float courtTo = courtFrom + kCourtLength;
    const float half = kCourtWidth / 2;
    Object& zone = AddLava(site, {0, floorY, (courtFrom + courtTo) / 2});
    // Down from the island, once the courtyard is dry and will stay so for a crossing.
    site.Go(Flood, {0, 0, 0.3f}, zone);
    AddStairs(site, 0, 0, 0, courtFrom, floorY);
    site.Go(Walk, {0, floorY, courtFrom + 2});
    site.LinkBots({0, floorY, courtFrom + 2}, {0, floorY, courtFrom + 2});

    // Five corridors across, joined at alternate ends.
    constexpr int kCorridors = 5;
    constexpr float kCorridor = 4;
    float z = courtFrom;
    for (int k = 0; k < kCorridors; ++k) {
      site.Floor({0, floorY, z + kCorridor / 2}, {kCourtWidth, kCorridor}, 0.6f);
      const float end = k % 2 == 0 ? half - 2 : -half + 2;
      const float middle = z + kCorridor / 2;
      if (k == 0) AddRefuge(site, {-half + 1, floorY, middle}, 1);
      if (k == kCorridors - 1) {
        AddRefuge(site, {half - 1, floorY, middle}, -1);
        site.Go(Walk, {0, floorY, middle});
        break;
      }
      site.Go(Walk, {end, floorY, middle});
      // The wall to the next corridor, with its gap at this end.
      const float wallZ = z + kCorridor + 0.5f;
      const float gapX = k % 2 == 0 ? half - 2 : -half + 2;
      AddWall(site, {-gapX / std::abs(gapX) * 2, floorY, wallZ}, {kCourtWidth - 4, kWallHeight, 1});
      site.Floor({gapX, floorY, wallZ}, {4, 1.02f}, 0.6f);
      site.Go(Walk, {end, floorY, middle + kCorridor + 1});
      z += kCorridor + 1;
    }
    // Through the maze they walk, and their next link starts where it ends.
    site.botsTakeOff = {0, floorY, courtTo - 2};
    // The courtyard's outer walls.
    for (const float side : {-1.0f, 1.0f}) {
      AddWall(site, {side * (half + 0.5f), floorY, (courtFrom + courtTo) / 2}, {1, kSunken + 1, kCourtLength + 2},
              kSandstone);
    }

    // Up to the next island.
    AddStairs(site, 0, courtTo, floorY, courtTo + kStairs, 0);
    site.Go(Walk, {0, floorY, courtTo + 0.3f});
    site.Go(Walk, {0, 0, courtTo + kStairs - 0.3f});
    site.LinkBots({0, 0, courtTo + kStairs - 0.3f}, {0, 0, courtTo + kStairs - 0.3f});
    kits::AddPlatform(site.scenery, {0, -1.2f, site.span + kIsland / 2}, Vec2(kIsland), kSandstone, kSunken + 1);
  }

  Object& AddLava(StageSite& site, Vec3 center) const {
    const Vec2 size{kCourtWidth, kCourtLength};
    LavaModule& module = kits::AddFloodingZone(site.moving, center, *manager, {.size = size, .warningAlpha = 0.35f});
    kits::AddZone(*module.lava, "Burns", kDown * 5.0f, {size.x, 5, size.y}).Add<course::kill>();
    Object& zone = module.object();
    kits::AddZone(zone, "Courtyard", {}, {size.x, kSunken, size.y}).Add<course_modes::LavaZoneTrigger>().lavaManager =
        manager;
    modules->push_back(module);
    return zone;
  }
};

/// A tall square shaft behind a door, climbed by steps round its walls while lava rises from below.
struct LavaShaft {
  Ref<LavaController>* made;

  void Build(StageSite& site) const {
    constexpr float kWidth = 20;
    constexpr float kDepth = 32;
    constexpr float kDoor = 4;
    constexpr float kFrom = 2;  ///< Where the shaft's front wall stands.
    const float height = kShaftTop + 6;
    // The door, in the front wall.
    for (const float side : {-1.0f, 1.0f}) {
      AddWall(site, {side * (kWidth + kDoor) / 4, 0, kFrom}, {(kWidth - kDoor) / 2, height, 1}, kSandstone);
    }
    AddWall(site, {0, 5, kFrom}, {kDoor, height - 5, 1}, kSandstone);
    for (const float side : {-1.0f, 1.0f}) {
      AddWall(site, {side * (kWidth / 2 + 0.5f), 0, kFrom + kDepth / 2}, {1, height, kDepth}, kShaftStone);
    }
    // Below the summit, whose bonus run leaves over it.
    AddWall(site, {0, 0, kFrom + kDepth}, {kWidth, kShaftTop - 1.5f, 1}, kShaftStone);
    site.Floor({0, 0, (kFrom + kDepth) / 2}, {kWidth, kFrom + kDepth}, 1);
    site.Go(Walk, {0, 0, kFrom + 1});

    // Round the walls in a loop of eight, each 1.5 m above the last over a 2.5 m gap.
    constexpr std::array<Vec2, 8> kLoop{Vec2{-4.5f, 12}, {0, 12}, {4.5f, 12}, {4.5f, 7.5f},
                                        {4.5f, 3},       {0, 3},  {-4.5f, 3}, {-4.5f, 7.5f}};
    for (int i = 0; i < kSteps; ++i) {
      const Vec2 at = kLoop[(i + 2) % kLoop.size()];
      const Vec3 top{at.x, kStepRise * static_cast<float>(i + 1), kFrom + at.y};
      kits::AddPlatform(site.scenery, top, {2, 2}, i % 2 ? kTurquoise : kMoss, 0.5f).AppendTriangles(site.walkable);
      if (i == 0) site.Go(Walk, {top.x, 0, top.z - 1.6f});
      site.Go(Jump, top);
      site.LinkBots(top, top);
    }
    site.takeOff = {0, kStepRise * kSteps, kFrom + 12.4f};

    // A pillar in the middle with a rope, a short cut past ten steps.
    constexpr float kPillarTop = kStepRise * 11;
    const Vec3 foot{0, 0, kFrom + 5.5f};
    AddWall(site, foot + kForward * 1.0f, {2, kPillarTop, 2}, kSandstone);
    kits::AddPlatform(site.scenery, foot + Vec3(0, kPillarTop, 1), {2.4f, 2.4f}, kMoss, 0.4f);
    kits::AddRope(site.lasting, foot, kPillarTop);
    AddModel(site.scenery, "Rope", kits::RopeModel(kPillarTop), foot);
    AddCarvings(site, kWidth, kDepth, kFrom, height);

    auto& lava = AddLava(site, kWidth, kDepth, kFrom);
    *made = lava;
    kits::AddZone(site.lasting, "Door", {0, 0, kFrom}, {kDoor, 4, 1.2f}).Add<LavaDoor>().lava = lava;
    kits::AddZone(site.lasting, "Top", {0, site.rise, site.span + kIsland / 2}, {kIsland, 3, kIsland})
        .Add<LavaSummit>()
        .lava = lava;
  }

  /// Bands of green and turquoise round the inside, so that the climb can be felt.
  static void AddCarvings(StageSite& site, float width, float depth, float from, float height) {
    Model bands;
    for (float y = 4; y < height; y += 6) {
      const Color color = static_cast<int>(y) % 12 == 4 ? kTurquoise : kMoss;
      const Part part{.at = {0, y, from + 0.55f}, .color = color};
      bands.Box({width, 0.6f, 0.2f}, part, 0.05f)
          .Box({width, 0.6f, 0.2f}, {.at = {0, y, from + depth - 0.55f}, .color = color}, 0.05f);
      for (const float side : {-1.0f, 1.0f}) {
        bands.Box({0.2f, 0.6f, depth}, {.at = {side * (width / 2 - 0.05f), y, from + depth / 2}, .color = color},
                  0.05f);
      }
    }
    AddModel(site.scenery, "Carvings", bands);
  }

  LavaController& AddLava(StageSite& site, float width, float depth, float from) const {
    Object& shaft = site.lasting.AddChild("RisingLava");
    auto& controller = shaft.Add<LavaController>();
    controller.startPoint = shaft.AddChild("Bottom", {0, -4, from});
    controller.finishPoint = shaft.AddChild("Top", {0, 58, from});
    controller.travelTime = 80;
    Object& surface =
        AddModel(shaft, "Surface", Model().Box({width, 0.4f, depth}, {.at = kDown * 0.2f, .color = kWhite}, 0.02f),
                 {0, -4, from + depth / 2}, materials::Lava());
    surface.Get<MeshRenderer>()->castsShadow = false;
    controller.lavaObject = surface;
    Object& burns = kits::AddZone(surface, "Burns", kDown * 5.0f, {width, 5, depth});
    auto& kill = burns.Add<course::kill>();
    kill.lavaController = controller;
    kill.KillOnlyPlayer = true;
    burns.Add<course_modes::LavaTriggerHandler>().lavaController = controller;
    return controller;
  }
};

void AddTempleSky(Scene& scene) {
  auto& sky = scene.Add("Afternoon").Add<Environment>();
  sky.sky = {.top = Color::Hex(0x4FB6E8), .horizon = Color::Hex(0xFFE6B8), .clouds = Color::Hex(0xFFF6E6)};
  sky.lighting.toSun = {-0.5f, 0.75f, -0.4f};
  sky.lighting.sun = Color::Hex(0xF2DBB0);
  sky.fog = {.start = 60, .end = 420};
}

/// Jungle hills and broken columns to the horizon.
void AddRuins(Scene& scene, float length) {
  RandomStream random(11);
  Object& ruins = scene.Add("Ruins");
  for (int slice = 0; slice < 8; ++slice) {
    Model model;
    const float x = -40 + length * static_cast<float>(slice) / 7;
    for (const float side : {-1.0f, 1.0f}) {
      const float z = side * random.Range(34, 48);
      model.Cylinder(1.1f, random.Range(5, 11), {.at = {x, -6, z}, .color = kSandstone, .sides = 10})
          .Box({3, 1, 3}, {.at = {x, -6, z}, .color = kTempleStone})
          .Cone(random.Range(30, 55), random.Range(16, 34),
                {.at = {x + 10, -14, side * random.Range(90, 140)}, .color = Darker(kLeaf, 0.2f), .sides = 9}, 6)
          .Add(props::Cloud(), {.at = {x, random.Range(30, 60), side * random.Range(60, 120)}, .scale = Vec3(1.8f)});
    }
    Show(ruins.AddChild("Slice"), model).castsShadow = false;
  }
}

}  // namespace

void BuildLavaClimb(Scene& scene) {
  CourseKit course(scene, {.goal = "Climb a stone when the lava glows, then race the lava up the shaft!",
                           .stageLength = kFlatLength,
                           .padSize = kIsland,
                           .colors = {kSandstone, kMoss, kTurquoise},
                           .plaza = Color::Hex(0xF2D9A6)});
  Object& clock = scene.Add("LavaClock");
  auto& manager = clock.Add<LavaManager>();
  manager.player = course.player().object();
  for (int flat = 0; flat < kFlats; ++flat) {
    course.Stage(FloodingFlat{.manager = manager, .modules = &manager.lavaModules});
  }
  Ref<LavaController> lava;
  course.Stage(LavaShaft{.made = &lava}, 16.5f + kIsland, kShaftTop);
  course.Finish();
  course.AddRunners(5);

  kits::AddLavaHud(course.hud(), manager);
  kits::AddLavaMusic(scene, manager, 0.8f);

  Object& ground = AddExpanse(scene, "Jungle", {kFlats * kFlatLength / 2, -kSunken - 2, 0}, materials::Patterned(),
                              Darker(kLeaf, 0.1f));
  course.AddDeadlyFloor(ground, -kSunken - 1.5f);
  AddTempleSky(scene);
  AddRuins(scene, kFlats * kFlatLength + 40);
  course.DressPlaza();
}

}  // namespace tumble::scenes
