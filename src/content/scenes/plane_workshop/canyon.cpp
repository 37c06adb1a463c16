// The canyon that the plane flies down: tiles of rock walls and obstacles, laid ahead of the plane as it goes.
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/scenes/plane_workshop/workshop_site.h"
#include "plane_flight/course/cannons.h"
#include "plane_flight/course/course_coins.h"
#include "plane_flight/course/map_streamer.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/impacts.h"
#include "platform/physics/collider.h"

namespace tumble::scenes::workshop {
namespace {

using namespace art;
using namespace art::palette;

constexpr float kTileLength = 552.5f;
constexpr float kWallX = 110;  ///< Metres: the canyon's inner faces.
constexpr float kWallThickness = 20;
constexpr float kWallHeight = 250;
constexpr float kObstacleHeight = 130;
constexpr float kObstacleThickness = 8;
constexpr float kRowSpacing = 110;
constexpr float kGap = 40;
constexpr float kCoinY = 100;
// The cannons stand on ledges at the walls' feet and fire across, over the course's height.
constexpr float kMuzzleX = 100;
constexpr float kMuzzleY = 90;
constexpr float kShotRange = 200;
constexpr float kShotArc = 20;
constexpr float kShotSpeed = 45;
constexpr float kWarning = 250;  ///< Metres before a cannon at which a plane wakes it.
constexpr Color kRock = Color::Hex(0xD98C5F);
constexpr Color kIron = Color::Hex(0x3B3F52);
constexpr Color kBrass = Color::Hex(0xE0A526);
constexpr Color kDarkRock = Color::Hex(0xA85E3E);

/// A solid block of the course, standing on the canyon's floor, drawn in bands of rock.
void AddRock(Object& tile, std::string name, Vec3 centre, Vec3 size, Color color) {
  Object& rock = tile.AddChild(std::move(name), centre);
  rock.SetLayer(plane_build::layers::Map());
  rock.Add<BoxCollider>(size);
  Model model;
  model.Box(size, {.color = color}, 0.5f)
      .Box({size.x + 0.6f, 3, size.z + 0.6f}, {.at = {0, size.y / 2 - 1.5f, 0}, .color = kGrass}, 0.5f);
  Show(rock, model).castsShadow = false;
}

/// The two walls, which end the flight on a touch. Their faces are ribbed and banded, so that speed shows as the ribs
/// rush by; the ribs stand out less than a metre, inside what the wall's box already holds.
void AddWalls(Object& tile) {
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 size{kWallThickness, kWallHeight, kTileLength};
    const Color rock = side < 0 ? kRock : Darker(kRock, 0.08f);
    Object& wall =
        tile.AddChild(side < 0 ? "LeftWall" : "RightWall", {side * (kWallX + kWallThickness / 2), kWallHeight / 2, 0});
    wall.SetLayer(plane_build::layers::Map());
    wall.Add<BoxCollider>(size);
    wall.Add<plane_flight::CrashTriggerPlayer>();
    // Within the box: the face stands a metre back from the canyon, and the ribs and bands come forward to it.
    const float face = -side * (kWallThickness / 2 - 1);
    Model model;
    model.Box({size.x - 2, size.y, size.z}, {.at = {side, 0, 0}, .color = rock}, 0.5f)
        .Box({size.x + 0.6f, 3, size.z}, {.at = {0, size.y / 2 - 1.5f, 0}, .color = kGrass}, 0.5f);
    for (const float height : {28.0f, 70.0f, 118.0f, 170.0f}) {
      model.Box({2, 9, size.z}, {.at = {face, height - size.y / 2, 0}, .color = Darker(rock, 0.12f)}, 0.6f);
    }
    constexpr int kRibs = 13;
    for (int rib = 0; rib < kRibs; ++rib) {
      const float z = -size.z / 2 + (static_cast<float>(rib) + 0.5f) * size.z / kRibs;
      model.Box({2, size.y - 6, 7}, {.at = {face, -3, z}, .color = Lighter(rock, 0.06f)}, 0.8f);
    }
    Show(wall, model).castsShadow = false;
  }
}

/// Coins hang in the gap: the plane flies level, so they are tall targets.
void AddCoin(Object& tile, Vec3 at) {
  Object& coin = tile.AddChild("Coin", at);
  coin.Add<BoxCollider>(Vec3(8, 30, 10)).SetTrigger(true);
  auto& pickup = coin.Add<plane_flight::CoinPickup>();
  pickup.pickupClip = sounds::Coin();
  pickup.spawnChance = 1;
  Model model;
  model.Cylinder(3, 0.8f, {.at = {0, 0, 0}, .color = kCoin, .sides = 16}, 0.3f);
  Object& face = AddModel(coin, "Face", model);
  face.transform().SetLocalRotation(Euler(90, 0, 0));
}

/// What a cannon needs of the scene.
struct Battery {
  Template shot;
  Ref<shell::SoundManager> sound;
};

/// A cannon ball: a solid of the course, so that a part that it strikes breaks off as on a rock.
Template CannonBall(const Ref<shell::SoundManager>& sound) {
  const Template blast = Blast("CannonBlast", 2.5f);
  return {"CannonBall", [blast, sound](Object& ball) {
            ball.SetLayer(plane_build::layers::Map());
            ball.Add<SphereCollider>(2.0f);
            auto& flight = ball.Add<plane_flight::CannonProjectile>();
            flight.hitMask = plane_build::layers::Part();
            flight.impactFx = blast;
            flight.impactSfx = sounds::Boom();
            flight.soundManager = sound;
            Model model;
            model.Sphere(2, {.color = kIron, .sides = 14}).Sphere(0.7f, {.at = {0.9f, 1.1f, -0.9f}, .color = kStone});
            Show(ball, model).castsShadow = false;
          }};
}

/// The gun itself, lying on its carriage, its muzzle `side` of the canyon's middle pointing across.
Object& AddGun(Object& parent, Vec3 at, float side) {
  Object& gun = parent.AddChild("Gun", at);
  gun.transform().SetLocalRotation(Euler(0, side < 0 ? 90.0f : -90.0f, 0));
  Model model;
  model.Box({5, 2, 6}, {.at = {0, -1.5f, -1}, .color = kDarkRock}, 0.4f)
      .Cylinder(1.6f, 7, {.at = {0, 0, 0}, .color = kIron, .turn = {90, 0, 0}, .sides = 14}, 0.3f)
      .Ring(1.8f, 0.5f, {.at = {0, 0, 3.4f}, .color = kBrass, .turn = {90, 0, 0}})
      .Sphere(1.7f, {.at = {0, 0, -3.4f}, .color = kIron, .sides = 12});
  Show(gun, model).castsShadow = false;
  gun.AddChild("Muzzle", {0, 0, 4});
  return gun;
}

/// Wakes `cannon` when a part of the plane crosses the canyon `kWarning` metres before it.
void AddWarningLine(Object& cannon) {
  const Vec3 at = cannon.transform().localPosition();
  cannon.Add<BoxCollider>(Vec3(2 * kWallX, kWallHeight, 12), Vec3(-at.x, kWallHeight / 2 - at.y, -kWarning))
      .SetTrigger(true);
}

/// A round tower at the wall's foot with one gun on top.
void AddTower(Object& tile, float z, float side, const Battery& battery) {
  const float x = side * kMuzzleX;
  AddRock(tile, "Tower", {x + side * 2, kMuzzleY / 2 - 3, z}, {12, kMuzzleY - 6, 12}, kDarkRock);
  Object& cannon = tile.AddChild("Cannon", {x, kMuzzleY, z});
  Object& gun = AddGun(cannon, {}, side);
  auto& controller = cannon.Add<plane_flight::CannonController>();
  controller.muzzle = *gun.Find("Muzzle");
  controller.projectilePrefab = battery.shot;
  controller.rangeMeters = kShotRange;
  controller.arcHeight = kShotArc;
  controller.horizontalSpeed = kShotSpeed;
  controller.shotSfx = sounds::CannonShot();
  controller.soundManager = battery.sound;
  AddWarningLine(cannon);
}

/// A walled fort against one wall with three guns, which fire together in a fan across the canyon.
void AddFortress(Object& tile, float z, float side, const Battery& battery) {
  const float x = side * kMuzzleX;
  AddRock(tile, "Fort", {x + side * 3, kMuzzleY / 2 - 3, z}, {14, kMuzzleY - 6, 44}, kDarkRock);
  Object& fort = tile.AddChild("Fortress", {x, kMuzzleY, z});
  auto& controller = fort.Add<plane_flight::MultiCannonController>();
  for (const float along : {-16.0f, 0.0f, 16.0f}) {
    Object& gun = AddGun(fort, {0, 0, along}, side);
    controller.muzzles.emplace_back(*gun.Find("Muzzle"));
    // Aimed at the far side, spread along the canyon so that the three balls sweep a wide band.
    Object& aim = fort.AddChild("Aim", {-side * kShotRange, 0, along * 2.5f});
    controller.targetPoints.emplace_back(aim);
  }
  controller.defaultProjectilePrefab = battery.shot;
  controller.fallbackRangeMeters = kShotRange;
  controller.arcHeight = kShotArc;
  controller.horizontalSpeed = kShotSpeed;
  controller.fireInterval = 2.5f;
  controller.shotSfx = sounds::CannonShot();
  controller.soundManager = battery.sound;
  AddWarningLine(fort);
}

/// Rows across the canyon, 110 m apart, each with one gap that the variant moves about.
enum class Kind { Meadow, Pillars, Arches, Towers, Fortress };

Template Tile(Kind kind, int variant, const Battery& battery) {
  const std::string name = fmt::format("Canyon{}{}", static_cast<int>(kind), variant);
  return {name, [kind, variant, battery](Object& tile) {
            AddWalls(tile);
            for (int row = 0; row < 5; ++row) {
              const float z = -2 * kRowSpacing + row * kRowSpacing;
              // The gap weaves from side to side, in a pattern of its own for each variant.
              const float gapX = 60.0f * std::sin(1.3f * static_cast<float>(row + 2 * variant));
              for (int c = -1; c <= 1; ++c) AddCoin(tile, {gapX, kCoinY, z - 30 + 15.0f * c - 10});
              const float y = kObstacleHeight / 2;
              const std::string id = fmt::format("Row{}", row);
              // Between this row and the next, on alternating sides.
              const float between = z + kRowSpacing / 2;
              const float side = (row + variant) % 2 == 0 ? -1.0f : 1.0f;
              switch (kind) {
                case Kind::Towers:
                  if (row < 4) AddTower(tile, between, side, battery);
                  [[fallthrough]];
                case Kind::Meadow:
                  // A lone butte on one side of the gap.
                  if (row % 2 == 0) {
                    const float x = gapX > 0 ? gapX - kGap / 2 - 12 : gapX + kGap / 2 + 12;
                    AddRock(tile, id, {x, y, z}, {24, kObstacleHeight, kObstacleThickness}, kDarkRock);
                  }
                  break;
                case Kind::Fortress:
                  if (row == 1 || row == 3) AddFortress(tile, between, side, battery);
                  [[fallthrough]];
                case Kind::Pillars:
                  for (float x = gapX + kGap / 2 + 4; x < kWallX; x += kGap + kObstacleThickness)
                    AddRock(tile, id, {x, y, z}, {kObstacleThickness, kObstacleHeight, kObstacleThickness}, kDarkRock);
                  for (float x = gapX - kGap / 2 - 4; x > -kWallX; x -= kGap + kObstacleThickness)
                    AddRock(tile, id, {x, y, z}, {kObstacleThickness, kObstacleHeight, kObstacleThickness}, kDarkRock);
                  break;
                case Kind::Arches: {
                  // A wall across the canyon with one way through.
                  const float left = gapX - kGap / 2, right = gapX + kGap / 2;
                  AddRock(tile, id, {(-kWallX + left) / 2, y, z}, {left + kWallX, kObstacleHeight, kObstacleThickness},
                          kRock);
                  AddRock(tile, id, {(kWallX + right) / 2, y, z}, {kWallX - right, kObstacleHeight, kObstacleThickness},
                          kRock);
                  break;
                }
              }
            }
          }};
}

}  // namespace

void AddCanyon(Scene& scene, plane_flight::FlightController& flight) {
  Object& map = scene.Add("CanyonTiles");
  auto& streamer = map.Add<plane_flight::MapStreamer>();
  streamer.mapRoot = map;
  streamer.flight = flight;
  streamer.tileLength = kTileLength;
  streamer.alignByRendererBoundsCenter = false;
  flight.mapStreamer = streamer;

  // The starters carry walls only; the one behind the airfield is closed at its far end.
  Object& behind = map.AddChild("Starter-1", {0, 0, -kTileLength});
  AddWalls(behind);
  AddRock(behind, "BackWall", {0, kWallHeight / 2, -kTileLength / 2}, {2 * kWallX, kWallHeight, kWallThickness}, kRock);
  behind.children().back()->Add<plane_flight::CrashTriggerPlayer>();
  Object& first = map.AddChild("Starter0");
  AddWalls(first);
  Object& second = map.AddChild("Starter1", {0, 0, kTileLength});
  AddWalls(second);
  streamer.starterMinus1 = behind;
  streamer.starter0 = first;
  streamer.starterPlus1 = second;

  // A run of one, two or three tiles of a kind, so that a flight of a kilometre or two sees more than one.
  streamer.minRun = 1;
  streamer.maxRun = 3;
  streamer.groups.clear();
  const Battery battery{CannonBall(flight.soundManager), flight.soundManager};
  const std::array<std::pair<const char*, Kind>, 5> kinds{{{"Meadow", Kind::Meadow},
                                                           {"Pillars", Kind::Pillars},
                                                           {"Arches", Kind::Arches},
                                                           {"CannonTowers", Kind::Towers},
                                                           {"Fortress", Kind::Fortress}}};
  for (const auto& [name, kind] : kinds) {
    plane_flight::ModuleGroup group{name, {}};
    for (int variant = 0; variant < 3; ++variant) group.variants.push_back(Tile(kind, variant, battery));
    streamer.groups.push_back(std::move(group));
  }
}

}  // namespace tumble::scenes::workshop
