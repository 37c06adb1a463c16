#include "content/scenes/tsunami/tsunami.h"

#include "collect_steal/field/brainrot_spawn_manager.h"
#include "collect_steal/field/brainrot_spawner.h"
#include "collect_steal/waves/waves.h"
#include "content/art/scenery.h"
#include "content/kits/collect_steal/field_kit.h"
#include "content/kits/collect_steal/house_kit.h"
#include "content/kits/collect_steal/mode_kit.h"
#include "content/kits/course/solids.h"
#include "course/kill_zones.h"
#include "platform/graphics/environment.h"
#include "platform/physics/collider.h"
#include "platform/ui/controls/slider.h"
#include "rendering/mesh_combiner.h"

namespace tumble::scenes {
namespace {

using namespace art::palette;
using collect_steal::BrainrotRarity;
using collect_steal::kRarityCount;

constexpr const char* kGameId = "RuvoriZozerer";
constexpr Vec3 kStart{0, 0, -8};
constexpr Vec3 kSpeedBoard{12, 2.5f, -6};
constexpr float kFieldWidth = 28;
constexpr float kZoneLength = 18;  ///< Each rarity's stretch; a 12 m trench follows it.
constexpr float kStride = 30;
constexpr float kTrenchDepth = 2.4f;
constexpr float kTrenchRamp = 4;
constexpr float kGroundDepth = 6;  ///< Metres of sand below the ground, down into the sea.

/// The ground, the sea around it, and a sky of high noon at the seaside.
void AddBeach(Scene& scene) {
  auto& light = scene.Add("Beach light").Add<Environment>();
  light.sky = {.top = Color::Hex(0x3FA9F5), .horizon = Color::Hex(0xD8F4FF)};
  light.lighting.toSun = {0.35f, 0.85f, -0.4f};
  light.fog = {.start = 90, .end = 480};
  art::AddSea(scene, {0, -4.5f, 100}, 190);  // below the trenches
  Object& plaza = scene.Add("Plaza");
  kits::AddPlatform(plaza, {0, 0, -20}, {84, 40}, kSand, kGroundDepth);
}

constexpr float kAlcove = 4;      ///< Metres square, beside each zone, outside the waves' width.
constexpr float kAlcoveFrom = 7;  ///< Metres into the zone where its gate starts.

/// Walls that a jump does not clear, with a low rail to show where they run, and the sea below, which drowns. On the
/// right of every zone a gate in the wall opens, for VIPs, onto an alcove that the waves pass by. Returns the gates.
std::vector<Ref<Object>> AddBounds(Scene& scene) {
  Object& bounds = scene.Add("Bounds");
  const auto wall = [&](Vec3 center, Vec3 size) {
    Object& piece = bounds.AddChild("Wall", center);
    kits::AddSolidBox(piece, {size.x, 7, size.z}, {0, 0.5f, 0});  // down past the trenches' floors
    art::Model rail;
    rail.Box({size.x, 0.25f, size.z}, {.at = {0, 1, 0}, .color = kWood}, 0.05f);
    art::AddModel(piece, "Rail", rail);
  };
  constexpr float kFieldEnd = kStride * kRarityCount;
  wall({-kFieldWidth / 2 - 0.2f, 0, kFieldEnd / 2}, {0.4f, 0, kFieldEnd});
  std::vector<Ref<Object>> gates;
  constexpr float kRight = kFieldWidth / 2 + 0.2f;
  float from = 0;
  for (int rarity = 0; rarity < kRarityCount; ++rarity) {
    const float gate = kits::field::ZoneStart(rarity) + kAlcoveFrom;
    wall({kRight, 0, (from + gate) / 2}, {0.4f, 0, gate - from});
    from = gate + kAlcove;
    Object& door = bounds.AddChild("VIP gate", {kRight, 0, gate + kAlcove / 2});
    kits::AddSolidBox(door, {0.4f, 7, kAlcove}, {0, 0.5f, 0});
    art::Model bars;
    for (float z = -1.5f; z <= 1.5f; z += 0.75f) bars.Rod({0, 0, z}, {0, 2.6f, z}, 0.08f, kVip);
    bars.Box({0.3f, 0.3f, kAlcove}, {.at = {0, 2.7f, 0}, .color = kVip}, 0.05f);
    art::AddModel(door, "Bars", bars);
    gates.push_back(door);
    // The alcove: sand to stand on and walls on its three other sides.
    const float x = kRight + kAlcove / 2;
    kits::AddPlatform(bounds, {x, 0, gate + kAlcove / 2}, {kAlcove, kAlcove}, Lighter(kVip, 0.6f), kGroundDepth);
    wall({kRight + kAlcove + 0.2f, 0, gate + kAlcove / 2}, {0.4f, 0, kAlcove + 0.8f});
    wall({x, 0, gate - 0.2f}, {kAlcove, 0, 0.4f});
    wall({x, 0, gate + kAlcove + 0.2f}, {kAlcove, 0, 0.4f});
  }
  wall({kRight, 0, (from + kFieldEnd) / 2}, {0.4f, 0, kFieldEnd - from});
  wall({0, 0, kFieldEnd + 0.2f}, {kFieldWidth, 0, 0.4f});
  wall({-42.2f, 0, -20}, {0.4f, 0, 40});
  wall({42.2f, 0, -20}, {0.4f, 0, 40});
  wall({0, 0, -40.2f}, {84.8f, 0, 0.4f});
  wall({-(42 + kFieldWidth / 2) / 2, 0, 0.2f}, {42 - kFieldWidth / 2, 0, 0.4f});
  wall({(42 + kFieldWidth / 2) / 2, 0, 0.2f}, {42 - kFieldWidth / 2, 0, 0.4f});
  Object& sea = kits::AddZone(bounds, "Deep water", {0, -12, 100}, {400, 7, 400});
  sea.Add<course::kill>().KillOnlyPlayer = false;
  return gates;
}

/// The sand under a rarity's stretch, down to the sea; the field's kit lays its mat, signs and spawn points on it.
void AddZoneGround(Object& ground, int rarity) {
  kits::AddPlatform(ground, {0, 0, kits::field::ZoneStart(rarity) + kZoneLength / 2}, {kFieldWidth, kZoneLength}, kSand,
                    kGroundDepth);
}

/// The refuge after a zone: down a ramp into a trench deep enough that a wave passes over, and up again.
void AddTrench(Object& field, int rarity) {
  const float start = kStride * static_cast<float>(rarity) + kZoneLength;
  const float slope = Degrees(std::atan2(kTrenchDepth, kTrenchRamp));
  const float length = std::hypot(kTrenchDepth, kTrenchRamp);
  for (const auto& [from, pitch] :
       {std::pair(start, slope), std::pair(start + 3 * kTrenchRamp - kTrenchRamp, -slope)}) {
    Object& ramp = field.AddChild("Trench ramp", {0, -kTrenchDepth / 2, from + kTrenchRamp / 2});
    ramp.transform().SetLocalRotation(Euler(pitch, 0, 0));
    art::Model board;
    board.Box({kFieldWidth, 0.4f, length}, {.at = {0, -0.2f, 0}, .color = Darker(kSand, 0.1f)}, 0.05f);
    art::AddModel(ramp, "Board", board, {}, art::materials::Patterned());
    kits::AddSolidBox(ramp, {kFieldWidth, 0.4f, length}, {0, -0.2f, 0});
  }
  kits::AddPlatform(field, {0, -kTrenchDepth, start + 1.5f * kTrenchRamp}, {kFieldWidth, kTrenchRamp},
                    Darker(kSand, 0.2f), kGroundDepth - kTrenchDepth);
}

}  // namespace

void BuildTsunami(Scene& scene) {
  namespace mode = kits::collect_steal_mode;
  const mode::Base base = mode::AddBase(scene, kGameId);
  AddBeach(scene);
  const std::vector<Ref<Object>> gates = AddBounds(scene);

  Rect& hud = art::ui::AddScreen(scene, "Hud");
  const mode::Runner runner = mode::AddRunner(scene, hud, base,
                                              {.start = kStart,
                                               .thresholdY = -4,  // below the trenches' floors
                                               .lostTitle = "Swept away!",
                                               .lostText = "What you carried is lost."});
  mode::AddHudButtons(hud, base.wallet, "Fetch a find past the waves and bring it home!");
  const mode::Speed speed =
      mode::AddSpeed(scene, hud, base, runner, kSpeedBoard, &shell::MoneyManager::BuySpeedPointstsunami);
  mode::AddHomes(scene, hud, base, speed, /*moneyPads=*/true, gates);

  kits::AddField(scene, runner.rig.root, runner.hands).enableLogging = false;
  Object& ground = scene.Add("Field ground");
  // The zones' sand and trenches are one mesh, drawn in one call.
  ground.Add<rendering::MeshCombiner>().combineAtRuntime = true;
  for (int rarity = 0; rarity < kRarityCount; ++rarity) {
    AddZoneGround(ground, rarity);
    AddTrench(ground, rarity);
  }
  kits::AddWaves(scene, kits::WaveKind::Water).enableLogging = false;
  mode::AddCarriers(scene, runner.rig.root);
  // The bots fetch from the first three zones, with their trenches.
  mode::BakeBotGround(scene, *scene.FindNamed("Plaza"), ground, 3 * kStride);
}

}  // namespace tumble::scenes
