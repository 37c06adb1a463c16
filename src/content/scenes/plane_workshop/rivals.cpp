// The rivals on the neighbouring plots: a walker potters about each while its plane grows part by part on a stand,
// then the plane takes off down the canyon, and after its crash a fresh rival starts on the same plot.
#include <fmt/format.h>

#include "content/art/characters/character.h"
#include "content/art/palette.h"
#include "content/art/plane_parts.h"
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/scenes/plane_workshop/workshop_site.h"
#include "plane_build/build_grid.h"
#include "plane_build/plane_mesh_combiner.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/plane/pilot_figure.h"
#include "plane_flight/plane/plane_mover.h"
#include "plane_flight/plane/plane_stats.h"
#include "plane_flight/plane/propeller_spinner.h"
#include "plane_flight/rivals/airplane_assembler.h"
#include "plane_flight/rivals/bot_block.h"
#include "plane_flight/rivals/bot_flight_driver.h"
#include "plane_flight/rivals/plane_variants.h"
#include "plane_flight/rivals/rival_walker.h"
#include "plane_flight/rivals/spawn_manager.h"
#include "platform/graphics/shadow_spot.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "shell/sound.h"

namespace tumble::scenes::workshop {
namespace {

using namespace art;
using namespace art::palette;
using namespace plane_flight;
namespace keys = plane_build::parts;

/// Metres, in a rival's frame, whose origin is its plane's spawn point, a metre above the deck.
constexpr float kPlotTop = kPlotAt.y - (kDeckY + 1);
constexpr float kDeckBelow = -1;
constexpr float kStandingZ = -14;
constexpr Vec3 kStandingPoint{0, kDeckBelow, kStandingZ};
/// Where the walker roams, all behind the plane, which takes z -2 to 8: the walks between them never touch it.
constexpr std::array kRoamPoints{Vec3(-9, kPlotTop, -9), Vec3(9, kPlotTop, -9), Vec3(-9, kPlotTop, -3),
                                 Vec3(9, kPlotTop, -3)};
/// Outside the canyon's walls at x 110: without both a rival never steers.
constexpr float kCorridorX = 95;
/// Four of the park's looks, told apart by their outlines.
constexpr std::array kWalkerSkins{1, 4, 7, 9};

struct Piece {
  std::string_view key;
  Vec3 at;  ///< The middle of the cells that it fills.
};

/// The five silhouettes, nose along +z, in the order in which they grow: each ends on a small part, since the last
/// one shown is never merged and never scatters.
struct Silhouette {
  const char* name;
  std::vector<Piece> pieces;
};

std::vector<Silhouette> Silhouettes() {
  return {
      {"Glider",
       {{keys::kCube, {0, 0.5f, -1}},
        {keys::kCube, {0, 0.5f, 0}},
        {keys::kBotSeat, {0, 0.5f, 1}},
        {keys::kBenzin1, {0, 0.5f, 2}},
        {keys::kPropeller1, {0, 0.5f, 3}},
        {keys::kKrilo1, {-2, 0.5f, 1}},
        {keys::kKrilo1, {2, 0.5f, 1}},
        {keys::kKrilo1, {-5, 0.5f, 1}},
        {keys::kKrilo1, {5, 0.5f, 1}},
        {keys::kKil1, {0, 1.5f, -1}}}},
      {"Biplane",
       {{keys::kCube, {0, 0.5f, -1}},
        {keys::kCube, {0, 0.5f, 0}},
        {keys::kBotSeat, {0, 0.5f, 1}},
        {keys::kBenzin2, {0, 0.5f, 2}},
        {keys::kPropeller1, {0, 0.5f, 3}},
        {keys::kKrilo1, {-2, 0.5f, 2}},
        {keys::kKrilo1, {2, 0.5f, 2}},
        {keys::kCube, {-3, 1.5f, 2}},
        {keys::kCube, {3, 1.5f, 2}},
        {keys::kKrilo2, {-2.5f, 2.5f, 2}},
        {keys::kKrilo2, {2.5f, 2.5f, 2}},
        {keys::kCube, {0, 2.5f, 2}},
        {keys::kKrilo1, {0, 1.1f, -1}},
        {keys::kKil1, {0, 2, -1}}}},
      {"TwinBoom",
       {{keys::kCube, {0, 0.5f, 0}},
        {keys::kCube, {0, 0.5f, 1}},
        {keys::kBotSeat, {0, 0.5f, 2}},
        {keys::kPropeller2, {0, 0.5f, 3}},
        {keys::kKrilo1, {-2, 0.5f, 2}},
        {keys::kKrilo1, {2, 0.5f, 2}},
        {keys::kCube, {-4, 0.5f, -1}},
        {keys::kCube, {4, 0.5f, -1}},
        {keys::kCube, {-4, 0.5f, 0}},
        {keys::kCube, {4, 0.5f, 0}},
        {keys::kBenzin1, {-4, 0.5f, 1}},
        {keys::kBenzin1, {4, 0.5f, 1}},
        {keys::kPropeller1, {-4, 0.5f, 2}},
        {keys::kPropeller1, {4, 0.5f, 2}},
        {keys::kKrilo1, {-5.5f, 0.5f, 1.5f}},
        {keys::kKrilo1, {5.5f, 0.5f, 1.5f}},
        {keys::kKil1, {-4, 1.5f, -1}},
        {keys::kKil1, {4, 1.5f, -1}}}},
      {"Delta", {{keys::kCube, {0, 0.5f, -1}},     {keys::kCube, {0, 0.5f, 0}},     {keys::kCube, {0, 0.5f, 1}},
                 {keys::kBotSeat, {0, 0.5f, 2}},   {keys::kBenzin2, {0, 0.5f, 3}},  {keys::kPropeller2, {0, 0.5f, 4}},
                 {keys::kKrilo1, {-2, 0.5f, -1}},  {keys::kKrilo1, {2, 0.5f, -1}},  {keys::kKrilo1, {-5, 0.5f, -1}},
                 {keys::kKrilo1, {5, 0.5f, -1}},   {keys::kKrilo1, {-2, 0.5f, 0}},  {keys::kKrilo1, {2, 0.5f, 0}},
                 {keys::kTurbo, {-4, 0.5f, 0.5f}}, {keys::kTurbo, {4, 0.5f, 0.5f}}, {keys::kKrilo1, {-2, 0.5f, 1}},
                 {keys::kKrilo1, {2, 0.5f, 1}},    {keys::kCube, {-1, 0.5f, 2}},    {keys::kCube, {1, 0.5f, 2}},
                 {keys::kKil2, {0, 2, -1}},        {keys::kKil1, {-5, 1.1f, -1}},   {keys::kKil1, {5, 1.1f, -1}},
                 {keys::kBenzin1, {0, 1.4f, 0}}}},
      {"Bomber",
       {{keys::kCube, {0, 0.5f, -1}},
        {keys::kCube, {0, 0.5f, 0}},
        {keys::kBenzin3, {0, 0.5f, 1.5f}},
        {keys::kBotSeat, {0, 0.5f, 3}},
        {keys::kCube, {0, 0.5f, 4}},
        {keys::kCube, {0, 0.5f, 5}},
        {keys::kPropeller2, {0, 0.5f, 6}},
        {keys::kKrilo2, {-2, 0.5f, 2}},
        {keys::kKrilo2, {2, 0.5f, 2}},
        {keys::kKrilo1, {-5.5f, 0.5f, 2}},
        {keys::kKrilo1, {5.5f, 0.5f, 2}},
        {keys::kBenzin1, {-3, 0.5f, 2.5f}},
        {keys::kBenzin1, {3, 0.5f, 2.5f}},
        {keys::kPropeller1, {-3, 0.5f, 3.5f}},
        {keys::kPropeller1, {3, 0.5f, 3.5f}},
        {keys::kPropeller1, {-5.5f, 0.5f, 3}},
        {keys::kPropeller1, {5.5f, 0.5f, 3}},
        {keys::kBenzin1, {-5.5f, 0.5f, 1}},
        {keys::kBenzin1, {5.5f, 0.5f, 1}},
        {keys::kKrilo1, {-2, 0.5f, -1}},
        {keys::kKrilo1, {2, 0.5f, -1}},
        {keys::kKil1, {-3, 1, -1}},
        {keys::kKil1, {3, 1, -1}},
        {keys::kKil2, {0, 2, -1}},
        {keys::kCube, {0, 1.5f, 0}},
        {keys::kKompensator, {0, 1.5f, 4}}}},
  };
}

/// A rival's pilot: a round white helmet with a red stripe and a dark visor, unlike the player's leather cap.
Model RivalPilot() {
  constexpr Color kSkin = Color::Hex(0xF2C39A);
  return Model()
      .Capsule(0.22f, 0.5f, {.at = {0, 0.12f, -0.08f}, .color = kVip})
      .Sphere(0.22f, {.at = {0, 0.52f, -0.04f}, .color = kSkin})
      .Sphere(0.25f, {.at = {0, 0.58f, -0.06f}, .color = kWhite, .scale = {1, 0.9f, 1}})
      .Box({0.06f, 0.1f, 0.44f}, {.at = {0, 0.8f, -0.06f}, .color = kHazard}, 0.02f)
      .Box({0.36f, 0.12f, 0.1f}, {.at = {0, 0.56f, 0.17f}, .color = kInk}, 0.04f);
}

/// One part: its looks, a box over its cells (a wing's as thin as the wing) and, for the seat, the pilot.
void AddPiece(Object& plane, const Piece& piece, const plane_build::ItemConfig& kind) {
  Object& part = plane.AddChild(std::string(piece.key), piece.at);
  Show(part, plane_parts::Look(piece.key), materials::Painted());
  Vec3 box = kind.size;
  if (keys::IsWing(piece.key)) box.y = 0.2f;
  part.Add<BoxCollider>(box);
  if (piece.key == keys::kBotSeat) {
    auto& pilot = part.Add<PlayerMeshController>();
    pilot.isBot = true;
    pilot.playerMeshes = {AddModel(part, "Pilot", RivalPilot(), {}, materials::Painted())};
  } else if (piece.key == keys::kPropeller1 || piece.key == keys::kPropeller2) {
    Object& blades = AddModel(part, "Blades", plane_parts::Blades(piece.key), {0, 0, 0.48f}, materials::Painted());
    blades.Add<RotateObject2>().rotationSpeed = 1080;
  }
}

Template PlaneTemplate(Silhouette silhouette, const plane_build::Catalogue& catalogue) {
  std::vector<Ref<plane_build::ItemConfig>> kinds;
  for (const Piece& piece : silhouette.pieces) kinds.push_back(plane_build::FindConfig(catalogue, piece.key));
  return {silhouette.name, [silhouette, kinds](Object& root) {
            auto& descriptor = root.Add<PlaneVariantDescriptor>();
            for (size_t i = 0; i < silhouette.pieces.size(); ++i) {
              AddPiece(root, silhouette.pieces[i], *kinds[i]);
              descriptor.buildOrder.emplace_back(*root.children().back());
            }
          }};
}

/// The flight figures: the slowest rival is behind the starter plane, the fastest well ahead, none near a rocket.
Ref<AirplaneVariantLibrary> Blueprints() {
  auto& library = Assets::Create<AirplaneVariantLibrary>();
  for (const float speed : {22, 28, 35, 45, 60}) {
    auto& blueprint = Assets::Create<AirplaneBlueprint>();
    blueprint.forwardSpeed = speed;
    blueprint.fallSpeed = -12;
    library.variants.emplace_back(blueprint);
  }
  return library;
}

struct RivalLinks {
  Ref<Object> leftLimit, rightLimit;
  Ref<shell::SoundManager> sound;
  Ref<AirplaneVariantLibrary> blueprints;
};

/// The plane's root: it is what moves and turns in flight, and what the course's crash volumes touch.
Object& AddPlaneRoot(Object& root, const RivalLinks& links) {
  Object& plane = root.AddChild("PlaneParent");
  plane.SetLayer(plane_build::layers::Part());
  plane.Add<Body>().usesGravity = false;
  auto& driver = plane.Add<BotFlightDriver>();
  auto& move = plane.Add<MoveController>();
  move.root = plane;
  move.mapMask = plane_build::layers::Map();
  driver.move = move;
  driver.fall = plane.Add<FallController>();
  plane.Add<plane_build::PlaneMeshCombiner>();
  // The crash volumes look for the driver on the collider that they touch. Its underside is the plane's.
  plane.Add<BoxCollider>(Vec3(1), Vec3(0, 0.5f, 0));
  driver.mapMask = plane_build::layers::Map();
  // At 12 m a rival had a third of a second's warning; 60 m give the fastest a second, and 4 m span its wings.
  driver.probeDist = 60;
  driver.probeRadius = 4;
  // The pull toward the middle is undamped: any stronger and rivals swing far off course.
  driver.centerBiasYaw = 8;
  driver.xLeftLimit = links.leftLimit;
  driver.xRightLimit = links.rightLimit;
  driver.soundManager = links.sound;
  driver.seatExplosionSound = sounds::Boom();
  return plane;
}

/// The walker who builds: it roams the points behind the plane, facing it, and shows one of four looks.
BotConntrollerMovingToPointsBP& AddBuilder(Object& root, Object& start, std::vector<Ref<Object>> points,
                                           Object& centre) {
  Object& bot = root.AddChild("Walker", start.transform().localPosition());
  bot.tag = "Bot";
  auto& agent = bot.Add<NavAgent>();
  agent.speed = 4;
  bot.Add<CapsuleCollider>(0.5f, 2, Vec3(0, 1, 0));
  bot.Add<Body>().SetKinematic(true);
  auto& walker = bot.Add<BotConntrollerMovingToPointsBP>();
  walker.MeshBot = bot.AddChild("MeshBot");
  for (const int look : kWalkerSkins) {
    Object& skin = AddSkin(*walker.MeshBot, look);
    skin.Add<ShadowSpot>();
    walker.meshes.emplace_back(skin);
  }
  walker.Points = std::move(points);
  walker.StartPos = start;
  walker.RotateTarget = centre;
  return walker;
}

Template RivalTemplate(const RivalLinks& links) {
  return {"BlockBot", [links](Object& root) {
            auto& block = root.Add<BotBlock>();
            auto& assembler = root.Add<AirplaneAssembler>();
            root.Add<BotPlaneBootstrap>();
            Object& plane = AddPlaneRoot(root, links);
            auto& driver = *plane.Get<BotFlightDriver>();

            Object& zone = root.AddChild("BuildZone");
            zone.Add<BoxCollider>(Vec3(20, 4, 20)).SetTrigger(true);
            zone.Add<BuildTrigger>().assembler = assembler;

            Object& start = root.AddChild("StartPos", kStandingPoint);
            std::vector<Ref<Object>> points;
            for (const Vec3 at : kRoamPoints) points.emplace_back(root.AddChild("Points", at));
            Object& centre = root.AddChild("RotateTarget", {0, kPlotTop, 0});
            auto& walker = AddBuilder(root, start, std::move(points), centre);

            block.assembler = assembler;
            block.flight = driver;
            block.airplaneRoot = plane;
            block.movementController = walker;
            block.botActorToToggle = walker.object();
            block.library = links.blueprints;
            assembler.airplaneRoot = plane;
            assembler.move = driver.move;
            assembler.fall = driver.fall;
            assembler.botDriver = driver;
          }};
}

/// Two sawhorses under the spot where a rival's plane grows a metre above the deck, so that it does not hang in the
/// air.
void AddStand(Object& field, Vec3 at) {
  constexpr Color kWood = Color::Hex(0xD9954F);
  Model stand;
  const float top = kDeckY + 1 - kPlotAt.y;
  for (const float z : {0.0f, 3.0f}) {
    stand.Box({2.6f, 0.14f, 0.3f}, {.at = {0, top - 0.07f, z}, .color = kWood}, 0.04f);
    for (const float x : {-1.0f, 1.0f}) {
      for (const float dz : {-0.18f, 0.18f}) {
        stand.Rod({x, 0, z + dz}, {x, top - 0.1f, z}, 0.06f, Darker(kWood, 0.2f));
      }
    }
  }
  stand.Box({0.8f, 0.06f, 3.4f}, {.at = {0, 0.03f, 1.5f}, .color = kCoin}, 0.02f);
  AddModel(field, "PlaneStand", stand, at).Get<MeshRenderer>()->castsShadow = false;
}

/// The deck and the plots, which the walkers walk.
void BakeDeck(const Object& field) {
  std::vector<Vec3> walkable;
  for (const Object* child : field.children()) {
    for (const Ref<BoxCollider>& box : child->GetAllBelow<BoxCollider>()) {
      if (!box->isTrigger() && box->object().layer() != plane_build::layers::SpawnGrid())
        box->AppendTriangles(walkable);
    }
  }
  Navigation::Bake(std::move(walkable));
}

}  // namespace

void AddRivals(const Site& site, SpawnManager& spawner, FlightController& flight, shell::SoundManager& sound) {
  Object& field = *site.builder.spawnZone->parent();
  std::vector<Ref<Object>> plots;
  for (Object* child : field.children()) {
    if (child->Get<plane_build::GridAuthoring>()) plots.emplace_back(*child);
  }
  BakeDeck(field);

  Object& row = spawner.object();
  spawner.playerSpawnZones = plots;
  spawner.planeSpawnPoints.clear();
  spawner.controllerSpawnPoints.clear();
  for (size_t i = 0; i < 6; ++i) {
    // The sixth stands over the second plot, for a third rival.
    const Vec3 plot = plots[i < plots.size() ? i : 1]->transform().position();
    spawner.planeSpawnPoints.emplace_back(row.AddChild(fmt::format("PlaneSpawn{}", i), {plot.x, kDeckY + 1, plot.z}));
    if (i < plots.size()) {
      spawner.controllerSpawnPoints.emplace_back(
          row.AddChild(fmt::format("StandingPoint{}", i), {plot.x, kDeckY, plot.z + kStandingZ}));
    }
  }
  for (const int index : SpawnManager::kRivalSpawnIndices) {
    AddStand(field, plots[index < std::ssize(plots) ? index : 1]->transform().position());
  }

  const RivalLinks links{.leftLimit = site.scene.Add("CorridorLeft", {-kCorridorX, kDeckY, 0}),
                         .rightLimit = site.scene.Add("CorridorRight", {kCorridorX, kDeckY, 0}),
                         .sound = sound,
                         .blueprints = Blueprints()};
  spawner.botPrefab = RivalTemplate(links);
  auto& planes = Assets::Create<PlaneVariantLibrary>();
  const plane_build::Catalogue catalogue = flight.planeParent->Get<PlaneManager>()->itemConfigs;
  for (Silhouette& silhouette : Silhouettes())
    planes.variants.push_back(PlaneTemplate(std::move(silhouette), catalogue));
  spawner.planeVariantLibrary = planes;

  spawner.playerControllerRoot = site.walker;
  spawner.playerPlaneRoot = flight.planeParent;
  spawner.buildManager = site.builder;
  spawner.playerFlight = flight;
  spawner.moveMainPlayerKcmAtSpawn = true;
}

}  // namespace tumble::scenes::workshop
