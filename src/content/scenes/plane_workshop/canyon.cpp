// The canyon that the plane flies down: tiles of rock walls and obstacles, laid ahead of the plane as it goes.
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/scenes/plane_workshop/workshop_site.h"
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
constexpr Color kRock = Color::Hex(0xD98C5F);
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

/// The two walls, which end the flight on a touch.
void AddWalls(Object& tile) {
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 size{kWallThickness, kWallHeight, kTileLength};
    AddRock(tile, side < 0 ? "LeftWall" : "RightWall", {side * (kWallX + kWallThickness / 2), kWallHeight / 2, 0}, size,
            side < 0 ? kRock : Darker(kRock, 0.08f));
    tile.children().back()->Add<plane_flight::CrashTriggerPlayer>();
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

/// Rows across the canyon, 110 m apart, each with one gap that the variant moves about.
enum class Kind { Meadow, Pillars, Arches };

Template Tile(Kind kind, int variant) {
  const std::string name = fmt::format("Canyon{}{}", static_cast<int>(kind), variant);
  return {name, [kind, variant](Object& tile) {
            AddWalls(tile);
            for (int row = 0; row < 5; ++row) {
              const float z = -2 * kRowSpacing + row * kRowSpacing;
              // The gap weaves from side to side, in a pattern of its own for each variant.
              const float gapX = 60.0f * std::sin(1.3f * static_cast<float>(row + 2 * variant));
              for (int c = -1; c <= 1; ++c) AddCoin(tile, {gapX, kCoinY, z - 30 + 15.0f * c - 10});
              const float y = kObstacleHeight / 2;
              const std::string id = fmt::format("Row{}", row);
              switch (kind) {
                case Kind::Meadow:
                  // A lone butte on one side of the gap.
                  if (row % 2 == 0) {
                    const float x = gapX > 0 ? gapX - kGap / 2 - 12 : gapX + kGap / 2 + 12;
                    AddRock(tile, id, {x, y, z}, {24, kObstacleHeight, kObstacleThickness}, kDarkRock);
                  }
                  break;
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

  streamer.groups.clear();
  const std::array<std::pair<const char*, Kind>, 3> kinds{
      {{"Meadow", Kind::Meadow}, {"Pillars", Kind::Pillars}, {"Arches", Kind::Arches}}};
  for (const auto& [name, kind] : kinds) {
    plane_flight::ModuleGroup group{name, {}};
    for (int variant = 0; variant < 3; ++variant) group.variants.push_back(Tile(kind, variant));
    streamer.groups.push_back(std::move(group));
  }
}

}  // namespace tumble::scenes::workshop
