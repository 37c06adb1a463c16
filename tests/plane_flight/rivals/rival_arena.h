/*
 * Extends the airfield fixture with what rivals need: baked navigation, a row of plots, spawn
 * points, plane and blueprint libraries, and a configured SpawnManager. Arrange builds all this
 * inside the airfield's scene callback, and an optional course callback then adds obstacles or
 * changes settings. Plane and Rival return templates that build their objects when spawned, either
 * by the SpawnManager or directly by a test. The static queries look up living rivals and count
 * the parts that a plane shows.
 */
#pragma once

#include "plane_build/build_grid.h"
#include "plane_flight/airfield.h"
#include "plane_flight/plane/pilot_figure.h"
#include "plane_flight/rivals/airplane_assembler.h"
#include "plane_flight/rivals/bot_block.h"
#include "plane_flight/rivals/bot_flight_driver.h"
#include "plane_flight/rivals/plane_variants.h"
#include "plane_flight/rivals/rival_walker.h"
#include "plane_flight/rivals/spawn_manager.h"
#include "plane_flight/rivals/test_walker.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"

namespace tumble::plane_flight::testing {

/// What the arena adds to the airfield, made before the airfield's scene is built.
struct RivalPlots {
  Ref<SpawnManager> spawner;
  Ref<PlaneVariantLibrary> planes;
  Ref<AirplaneVariantLibrary> blueprints;
  Ref<Object> leftLimit, rightLimit;
  // Index i means the same plot in the first five entries of each list. Only planePoints has a
  // sixth entry.
  std::vector<Ref<Object>> plots, planePoints, standPoints;
};

/// The airfield with the workshop's row of five plots across it, the player's in the middle, and the rivals' set-up:
/// a rival template as the scene will author it and a small library of plane templates. A test may add its course.
struct RivalArena : RivalPlots, Airfield {
  static constexpr float kPlotX[]{-52, -26, 0, 26, 52};
  static constexpr float kLimitX = 95;

  // RivalPlots is the first base, so its references are already constructed when the airfield's
  // constructor runs this callback and Arrange fills them. With the bases swapped, Arrange would
  // write to members not yet alive.
  explicit RivalArena(std::function<void(RivalArena&, Scene&)> course = {}, int parts = 6)
      : Airfield([this, course, parts](Airfield&, Scene& scene) {
          Arrange(scene, parts);
          // Comes after Arrange so that a course can change what was just made, such as the
          // spawner's number of rivals or the place of a spawn point.
          if (course) course(*this, scene);
        }) {}

  /// A plane template: `parts` boxes in a row across, the pilot's seat in the middle and a small part last.
  static Template Plane(std::string name, int parts) {
    const std::vector<Vertex> triangle{{.position = {0, 0, 0}}, {.position = {0, 1, 0}}, {.position = {1, 0, 0}}};
    const Ref<Mesh> mesh = Assets::Create<Mesh>(MeshData{triangle, {{0, 1, 2}}});
    // Captures by value, because the template is used long after this call has returned. All
    // planes spawned from one template share the one mesh.
    return {std::move(name), [parts, mesh](Object& root) {
              auto& descriptor = root.Add<PlaneVariantDescriptor>();
              for (int i = 0; i < parts; ++i) {
                // With six parts the seat is index 3, at x = 0, and the row runs from -3.6 to 2.4.
                // The others are named by index: Part0 to Part2, then Part4 and Part5.
                const bool seat = i == parts / 2;
                const bool last = i == parts - 1;
                Object& part = root.AddChild(seat ? "BotSeat" : fmt::format("Part{}", i),
                                             {static_cast<float>(i - parts / 2) * 1.2f, 0.5f, 0});
                part.Add<BoxCollider>(last ? Vec3(0.4f) : Vec3(1));
                part.AddChild("Shell").Add<MeshRenderer>(*mesh);
                if (seat) {
                  auto& pilot = part.Add<PlayerMeshController>();
                  pilot.isBot = true;
                  pilot.playerMeshes.push_back(part.AddChild("Pilot"));
                }
                // Build order equals creation order here. Tests count on it when they watch the
                // plane grow or reverse the list.
                descriptor.buildOrder.push_back(part);
              }
            }};
  }

  /// A rival as its template lays it out, on a spawn point.
  Template Rival() {
    // Holds a pointer to the arena and reads the limits and the blueprints at each spawn. The
    // arena must therefore outlive the template, and Arrange must have made those before the first
    // rival is spawned.
    return {"BlockBot", [this](Object& root) {
              auto& block = root.Add<BotBlock>();
              auto& assembler = root.Add<AirplaneAssembler>();
              root.Add<BotPlaneBootstrap>();
              Object& plane = root.AddChild("PlaneParent");
              auto& body = plane.Add<Body>();
              body.usesGravity = false;
              auto& driver = plane.Add<BotFlightDriver>();
              auto& move = plane.Add<MoveController>();
              move.root = plane;
              move.mapMask = plane_build::layers::Map();
              auto& fall = plane.Add<FallController>();
              plane.Add<plane_build::PlaneMeshCombiner>();
              plane.SetLayer(plane_build::layers::Part());
              plane.Add<BoxCollider>(Vec3(1));
              driver.move = move;
              driver.fall = fall;
              driver.mapMask = plane_build::layers::Map();
              driver.probeDist = 60;
              driver.probeRadius = 4;
              driver.centerBiasYaw = 8;
              driver.xLeftLimit = leftLimit;
              driver.xRightLimit = rightLimit;

              Object& zone = root.AddChild("BuildZone");
              // Covers 10 m to each side of the root. The walker starts at z = -14, outside it,
              // and its roaming points lie inside, so walking to the first of them brings it into
              // the zone.
              zone.Add<BoxCollider>(Vec3(20, 4, 20), Vec3(0, 2, 0)).SetTrigger(true);
              zone.Add<BuildTrigger>();

              // Rivals are spawned at y = 91 and the plots lie at 90, so a local height of -1 puts
              // the start, the points and the centre level with the plot.
              Object& start = root.AddChild("StartPos", {0, -1, -14});
              std::vector<Ref<Object>> points;
              for (const Vec3 at : {Vec3(-9, -1, -9), Vec3(9, -1, -9), Vec3(-9, -1, -3), Vec3(9, -1, -3)}) {
                points.push_back(root.AddChild("Points", at));
              }
              Object& centre = root.AddChild("RotateTarget", {0, -1, 0});

              Object& bot = root.AddChild("Walker", start.transform().localPosition());
              MakeTestWalker(bot, points, start, centre);

              // The block and the assembler must name the same plane and driver: one runs the
              // rival's cycle, the other fills that plane with parts and hands it over for flight.
              block.assembler = assembler;
              block.flight = driver;
              block.airplaneRoot = plane;
              block.botActorToToggle = bot;
              block.library = blueprints;
              assembler.airplaneRoot = plane;
              assembler.move = move;
              assembler.fall = fall;
              assembler.botDriver = driver;
            }};
  }

  /// The rivals alive, by name.
  static std::vector<Ref<BotBlock>> Rivals() { return Scene::Active().FindAll<BotBlock>(); }
  static Ref<BotBlock> RivalOn(int spawnIndex) {
    for (const Ref<BotBlock>& rival : Rivals()) {
      // A rival marked for destruction can still be found under its name. Skipping it keeps a
      // crashed rival from being taken for its successor.
      if (rival->object().name == fmt::format("BlockBot_{}", spawnIndex) && !rival->object().IsDoomed()) return rival;
    }
    return nullptr;
  }
  static int Shown(const AirplaneAssembler& assembler) {
    int shown = 0;
    // An empty entry counts as hidden. The descriptor itself must be set, which is so once the
    // assembler has a plane.
    for (const Ref<Object>& part : assembler.descriptor->buildOrder) shown += part && part->activeSelf() ? 1 : 0;
    return shown;
  }

 private:
  void Arrange(Scene& scene, int parts) {
    // Navigation is baked from the airfield's platform alone, so that box has to exist before
    // Arrange runs.
    std::vector<Vec3> walkable;
    platform->Get<BoxCollider>()->AppendTriangles(walkable);
    Navigation::Bake(walkable);

    leftLimit = scene.Add("LeftLimit", {-kLimitX, 90, 0});
    rightLimit = scene.Add("RightLimit", {kLimitX, 90, 0});
    planes = Assets::Create<PlaneVariantLibrary>();
    planes->variants = {Plane("Glider", parts)};
    blueprints = Assets::Create<AirplaneVariantLibrary>();
    // The order matters to tests: a choice of the first blueprint must give 22.
    for (const float speed : {22, 28, 35, 45, 60}) {
      auto& blueprint = Assets::Create<AirplaneBlueprint>();
      blueprint.forwardSpeed = speed;
      blueprint.fallSpeed = -12;
      blueprints->variants.push_back(blueprint);
    }

    Object& row = scene.Add("Plots");
    for (int i = 0; i < 6; ++i) {
      // The sixth plane point reuses x = -26, the second plot's place, and gets neither a plot nor
      // a standing point of its own.
      const float x = kPlotX[i == 5 ? 1 : i];
      if (i < 5) {
        Object& plot = row.AddChild(fmt::format("Plot{}", i), {x, 90, 0});
        plot.Add<plane_build::GridAuthoring>().spawnZone = plot;
        plots.push_back(plot);
        standPoints.push_back(row.AddChild(fmt::format("Stand{}", i), {x, 90, -14}));
      }
      planePoints.push_back(row.AddChild(fmt::format("PlaneSpawn{}", i), {x, 91, 0}));
    }

    auto& set = scene.Add("SpawnManager").Add<SpawnManager>();
    spawner = set;
    set.playerSpawnZones = plots;
    set.planeSpawnPoints = planePoints;
    set.controllerSpawnPoints = standPoints;
    set.playerControllerRoot = walker;
    set.playerPlaneRoot = plane;
    set.buildManager = builder;
    set.moveMainPlayerKcmAtSpawn = true;
    set.botPrefab = Rival();
    set.planeVariantLibrary = planes;
  }
};

}  // namespace tumble::plane_flight::testing
