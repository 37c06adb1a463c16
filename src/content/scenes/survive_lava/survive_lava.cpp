#include "content/scenes/survive_lava/survive_lava.h"

#include "collect_steal/speed/player_speed_manager.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/kits/collect_steal/field_kit.h"
#include "content/kits/collect_steal/mode_kit.h"
#include "content/kits/course/solids.h"
#include "content/kits/lava_kit.h"
#include "course/kill_zones.h"
#include "course_modes/lava/lava_cycle.h"
#include "platform/core/random.h"
#include "platform/graphics/environment.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "rendering/mesh_combiner.h"
#include "rendering/surface_textures.h"

namespace tumble::scenes {
namespace {

using namespace art;
using namespace art::palette;
using collect_steal::kRarityCount;
using course_modes::LavaManager;
using course_modes::LavaModule;
namespace field = kits::field;
namespace mode = kits::collect_steal_mode;

constexpr const char* kGameId = "SurviveLava";
constexpr Vec3 kStart{0, 0, -8};
constexpr Vec3 kSpeedBoard{12, 2.5f, -6};
constexpr float kGroundDepth = 6;  ///< Metres of rock below the ground, down into the lava lake.
constexpr float kLakeY = -4.5f;

// The mode's three grounds: dark basalt, pale ash, and warm pumice on the towers.
constexpr Color kBasalt = Color::Hex(0x6E5F7A);
constexpr Color kAsh = Color::Hex(0xB3A9BD);
constexpr Color kPumice = Color::Hex(0xE8D2AE);

constexpr float kTowerWidth = 12;  ///< Across the field, with a lane of 8 m on either side.
constexpr float kTread = 3;
constexpr float kRefuge = field::kZoneSpacing - field::kZoneDepth;

constexpr float kWalkwayHeight = 8;
constexpr float kWalkwayWidth = 3;
/// Its inner edge hangs over the field, so that a runner stepping off it drops straight into a zone.
constexpr float kWalkwayX = field::kWidth / 2 - 0.6f + kWalkwayWidth / 2;
constexpr float kWallTop = kWalkwayHeight - 0.6f;  ///< Above the highest jump, below the walkway.
constexpr int kWalkwayZones = 4;

/// The rise of each tread of a refuge's tower: 2 m to the top in the first zones, and in the last three two rises
/// that only a rebirth's higher jump climbs.
std::vector<float> TowerRises(int rarity) {
  if (rarity <= 1) return {2, 2};
  if (rarity <= 4) return {2, 2, 2};
  constexpr float kHigh[] = {3.3f, 4.3f, 5.4f};
  const float rise = kHigh[rarity - 5];
  return {rise, rise};
}

float LavaHeight(int rarity) { return 3 + 0.5f * static_cast<float>(rarity); }

/// A sky of ash and embers at sunset, and the lava lake round everything, which kills.
void AddVolcano(Scene& scene) {
  auto& light = scene.Add("Volcano light").Add<Environment>();
  light.sky = {.top = Color::Hex(0x5B4A9E), .horizon = Color::Hex(0xFFB58A), .clouds = Color::Hex(0xFFE0D0)};
  light.lighting.toSun = {-0.4f, 0.8f, -0.45f};
  light.lighting.sun = Color::Hex(0xFFE2C0);
  light.fog = {.start = 90, .end = 460};

  Object& lake = AddExpanse(scene, "Lava lake", {0, kLakeY, 100}, materials::Lava());
  lake.Get<MeshRenderer>()->castsShadow = false;
  auto& tuning = lake.Add<rendering::SeamlessTextureFixer>();
  tuning.triplanarTiling = 0.08f;
  tuning.emissionIntensity = 0.15f;
  lake.Add<rendering::TextureScroller>().scrollSpeed = {0.02f, 0.03f};
  kits::AddZone(lake, "Burns", {0, -8, 0}, {600, 8.3f, 600}).Add<course::kill>();

  // Far cones of the volcano range, smoking, on both sides and behind the field.
  RandomStream random(7);
  Object& range = scene.Add("Volcanoes");
  Model cones;
  for (int i = 0; i < 14; ++i) {
    const float side = i % 2 ? 1.0f : -1.0f;
    const Vec3 foot{side * random.Range(70, 140), kLakeY - 2, random.Range(-60, 300)};
    const float height = random.Range(24, 52);
    const float radius = height * random.Range(0.9f, 1.3f);
    cones.Cone(radius, height, {.at = foot, .color = Darker(kBasalt, 0.25f), .sides = 9}, 4)
        .Cylinder(radius * 0.18f, 1.2f, {.at = foot + kUp * (height - 0.8f), .color = Color::Hex(0xFF8A3D), .sides = 9})
        .Add(props::Cloud(8), {.at = foot + kUp * (height + random.Range(6, 14)), .scale = Vec3(1.3f)});
  }
  cones.Cone(90, 70, {.at = {0, kLakeY - 2, 380}, .color = Darker(kBasalt, 0.3f), .sides = 12}, 8)
      .Cylinder(16, 1.5f, {.at = {0, kLakeY + 66.5f, 380}, .color = Color::Hex(0xFF8A3D), .sides = 12});
  ShowBackdrop(range, cones);
}

/// Walls round the plaza and the field that even a reborn jump does not clear, each with a low rail that shows where
/// it runs.
Object& AddWall(Object& bounds, Vec3 center, Vec3 size) {
  Object& piece = bounds.AddChild("Wall", center);
  constexpr float kBottom = -3;
  kits::AddSolidBox(piece, {size.x, kWallTop - kBottom, size.z}, {0, (kWallTop + kBottom) / 2, 0});
  Model rail;
  rail.Box({size.x, 0.3f, size.z}, {.at = {0, 1, 0}, .color = kAsh}, 0.05f);
  AddModel(piece, "Rail", rail);
  return piece;
}

void AddBounds(Scene& scene) {
  Object& bounds = scene.Add("Bounds");
  constexpr float kEnd = field::kLength;
  constexpr float kSide = field::kWidth / 2 + 0.2f;
  AddWall(bounds, {-kSide, 0, kEnd / 2}, {0.4f, 0, kEnd});
  AddWall(bounds, {kSide, 0, kEnd / 2}, {0.4f, 0, kEnd});
  AddWall(bounds, {0, 0, kEnd + 0.2f}, {field::kWidth, 0, 0.4f});
  AddWall(bounds, {-42.2f, 0, -20}, {0.4f, 0, 40});
  AddWall(bounds, {42.2f, 0, -20}, {0.4f, 0, 40});
  AddWall(bounds, {0, 0, -40.2f}, {84.8f, 0, 0.4f});
  AddWall(bounds, {-(42 + kSide) / 2, 0, 0.2f}, {42 - kSide, 0, 0.4f});
  AddWall(bounds, {(42 + kSide) / 2, 0, 0.2f}, {42 - kSide, 0, 0.4f});
}

/// An 8 m high walkway along the right of the first four zones, above the lava and the surges, up a ramp from the
/// plaza. Its gate opens for VIPs; from it one drops into any of those zones. Returns the gate.
Ref<Object> AddWalkway(Scene& scene) {
  Object& walkway = scene.Add("Walkway");
  constexpr float kRampFrom = 40;  ///< x of the ramp's foot, at the plaza's front wall.
  constexpr float kRampZ = -2;
  constexpr float kLanding = 4;  ///< Metres of level ground at the ramp's top, beside the path.
  const float rampTo = kWalkwayX + kWalkwayWidth / 2 + kLanding;
  const float run = kRampFrom - rampTo;
  const float slope = std::atan2(kWalkwayHeight, run);
  const float length = std::hypot(kWalkwayHeight, run);
  Object& ramp = walkway.AddChild("Ramp", {(kRampFrom + rampTo) / 2, kWalkwayHeight / 2, kRampZ});
  ramp.transform().SetLocalRotation(Euler(0, 0, -Degrees(slope)));  // down towards the plaza's corner
  Model board;
  board.Box({length, 0.5f, kWalkwayWidth}, {.at = {0, -0.25f, 0}, .color = kAsh}, 0.06f);
  AddModel(ramp, "Board", board, {}, materials::Patterned());
  kits::AddSolidBox(ramp, {length, 0.5f, kWalkwayWidth}, {0, -0.25f, 0});

  // The landing at the top, and the path along the zones, on posts.
  const float pathLength = field::ZoneStart(kWalkwayZones) - kRampZ + kWalkwayWidth / 2;
  const float pathCenter = kRampZ - kWalkwayWidth / 2 + pathLength / 2;
  kits::AddPlatform(walkway, {kWalkwayX, kWalkwayHeight, pathCenter}, {kWalkwayWidth, pathLength}, kPumice, 0.6f);
  const float landingX = kWalkwayX + (kWalkwayWidth + kLanding) / 2;
  kits::AddPlatform(walkway, {landingX, kWalkwayHeight, kRampZ}, {kLanding, kWalkwayWidth}, kPumice, 0.6f);
  Model posts;
  // Rails round the landing, on the lake's sides.
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 at{landingX, kWalkwayHeight, kRampZ + side * (kWalkwayWidth / 2 - 0.15f)};
    posts.Box({kLanding, 1, 0.3f}, {.at = at, .color = kVip}, 0.05f);
    kits::AddSolidBox(walkway.AddChild("Rail", at), {kLanding, 2, 0.3f}, {0, 1, 0});
  }
  for (float z = kRampZ; z < field::ZoneStart(kWalkwayZones); z += 10) {
    posts.Box({0.8f, kWalkwayHeight - kLakeY, 0.8f}, {.at = {kWalkwayX, kLakeY, z}, .color = kBasalt}, 0.08f);
  }
  // Its outer rail past the landing, which keeps a runner from the lake.
  const float railFrom = kRampZ + kWalkwayWidth / 2;
  const float railLength = field::ZoneStart(kWalkwayZones) - railFrom;
  const Vec3 railAt{kWalkwayX + kWalkwayWidth / 2 - 0.15f, kWalkwayHeight, railFrom + railLength / 2};
  posts.Box({0.3f, 1, railLength}, {.at = railAt, .color = kVip}, 0.05f);
  AddModel(walkway, "Posts", posts);
  kits::AddSolidBox(walkway.AddChild("Rail", railAt), {0.3f, 2, railLength}, {0, 1, 0});

  // The gate, across the landing where the path begins.
  Object& gate = walkway.AddChild("VIP gate", {kWalkwayX, kWalkwayHeight, kRampZ + kWalkwayWidth / 2 + 0.3f});
  kits::AddSolidBox(gate, {kWalkwayWidth, 4, 0.4f}, {0, 2, 0});
  Model bars;
  for (float x = -1.2f; x <= 1.2f; x += 0.6f) bars.Rod({x, 0, 0}, {x, 2.6f, 0}, 0.08f, kVip);
  bars.Box({kWalkwayWidth, 0.3f, 0.3f}, {.at = {0, 2.7f, 0}, .color = kVip}, 0.05f);
  AddModel(gate, "Bars", bars);
  kits::AddSignpost(walkway, {kRampFrom - 2, 0, kRampZ - 2.2f}, 0, "👑 VIP walkway", kVip);
  return gate;
}

/// The ground of one zone and of the refuge strip after it: a stepped tower in the middle with lanes either side.
void AddZoneGround(Object& ground, int rarity) {
  const float start = field::ZoneStart(rarity);
  kits::AddPlatform(ground, {0, 0, start + field::kZoneDepth / 2}, {field::kWidth, field::kZoneDepth}, kBasalt,
                    kGroundDepth);
  const float refuge = start + field::kZoneDepth;
  const float lane = (field::kWidth - kTowerWidth) / 2;
  for (const float side : {-1.0f, 1.0f}) {
    kits::AddPlatform(ground, {side * (kTowerWidth + lane) / 2, 0, refuge + kRefuge / 2}, {lane, kRefuge}, kAsh,
                      kGroundDepth);
  }
  Object& tower = ground.AddChild("Tower");
  const std::vector<float> rises = TowerRises(rarity);
  float top = 0;
  for (size_t tread = 0; tread < rises.size(); ++tread) {
    top += rises[tread];
    const float from = refuge + kTread * static_cast<float>(tread);
    const float to = tread + 1 == rises.size() ? refuge + kRefuge : from + kTread;
    const Color color = tread % 2 ? kPumice : Lighter(kPumice, 0.25f);
    kits::AddPlatform(tower, {0, top, (from + to) / 2}, {kTowerWidth, to - from}, color, top + kGroundDepth);
  }
  kits::AddSignpost(tower, {kTowerWidth / 2 - 1, top, refuge + kRefuge - 1}, 0,
                    rarity < 5    ? std::string("⬆ Climb!")
                    : rarity == 5 ? std::string("⬆ 1 rebirth")
                                  : fmt::format("⬆ {} rebirths", rarity - 4),
                    kGo);
}

/// One zone's flooding: the warning surface shows the height to come, then the lava leaps up to it.
LavaModule& AddFlood(Object& floods, LavaManager& manager, int rarity) {
  const float length = field::kZoneSpacing;
  LavaModule& module = kits::AddFloodingZone(floods, {0, 0, field::ZoneStart(rarity) + length / 2}, manager,
                                             {.size = {field::kWidth, length}, .height = LavaHeight(rarity)});
  Object& lava = *module.lava;
  auto& tuning = lava.Add<rendering::SeamlessTextureFixer>();
  tuning.triplanarTiling = 0.1f;
  tuning.emissionIntensity = 0.2f;
  lava.Add<rendering::TextureScroller>().scrollSpeed = {0.03f, 0.05f};
  // Down from the surface, since it rises in one leap and must catch whoever it passes.
  kits::AddZone(lava, "Burns", kDown * 8.0f, {field::kWidth, 8, length}).Add<course::KillWave>();
  return module;
}

LavaManager& AddFloods(Scene& scene, Rect& hud, Object& player) {
  Object& clock = scene.Add("LavaClock");
  auto& manager = clock.Add<LavaManager>();
  manager.player = player;
  manager.activationDistance = 70;
  manager.deactivationDistance = 75;
  Object& floods = scene.Add("Floods");
  for (int rarity = 0; rarity < kRarityCount; ++rarity)
    manager.lavaModules.push_back(AddFlood(floods, manager, rarity));
  kits::AddZone(floods, "Field volume", {0, -2, field::kLength / 2}, {field::kWidth, 30, field::kLength})
      .Add<course_modes::LavaZoneTrigger>()
      .lavaManager = manager;

  kits::AddLavaHud(hud, manager);
  kits::AddLavaMusic(scene, manager, 0.85f);
  return manager;
}

}  // namespace

void BuildSurviveLava(Scene& scene) {
  const mode::Base base = mode::AddBase(scene, kGameId);
  AddVolcano(scene);
  AddBounds(scene);
  Object& plaza = scene.Add("Plaza");
  kits::AddPlatform(plaza, {0, 0, -20}, {84, 40}, kAsh, kGroundDepth);
  const Ref<Object> gate = AddWalkway(scene);

  Rect& hud = ui::AddScreen(scene, "Hud");
  const mode::Runner runner = mode::AddRunner(
      scene, hud, base,
      {.start = kStart, .thresholdY = -3, .lostTitle = "Burnt!", .lostText = "What you carried is lost."});
  mode::AddHudButtons(hud, base.wallet, "Fetch a find, hop the lava, climb when it floods!");
  const mode::Speed speed =
      mode::AddSpeed(scene, hud, base, runner, kSpeedBoard, &shell::MoneyManager::BuySpeedPointsSurviveLava);
  // Each rebirth raises the jump, which the towers of the last three zones ask for.
  speed.rebirth.enableJumpPoints = true;
  Image& jumps = ui::AddCard(hud, "Jump points", Spot::At(anchor::kTopLeft, {550, -80}, {150, 90}), kGo);
  ui::AddText(jumps, "🦘", Spot::At(anchor::kLeft, {10, 0}, {60, 70}), 44, anchor::kLeft);
  speed.rebirth.jumpPointsText = ui::AddHeadline(jumps, "0", Spot::At(anchor::kRight, {-14, 0}, {80, 70}), 48);
  mode::AddHomes(scene, hud, base, speed, false, {gate});

  kits::AddField(scene, runner.rig.root, runner.hands).enableLogging = false;
  Object& ground = scene.Add("Field ground");
  // The zones' grounds and towers are one mesh, drawn in one call.
  ground.Add<rendering::MeshCombiner>().combineAtRuntime = true;
  for (int rarity = 0; rarity < kRarityCount; ++rarity) AddZoneGround(ground, rarity);
  kits::AddWaves(scene, kits::WaveKind::Lava).enableLogging = false;
  AddFloods(scene, hud, runner.rig.root);
  mode::AddCarriers(scene, runner.rig.root);
  mode::BakeBotGround(scene, plaza, ground, 3 * field::kZoneSpacing);
}

}  // namespace tumble::scenes
