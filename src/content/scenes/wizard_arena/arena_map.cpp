// The arena's three maps: one builder, three looks. Each is a walled floor with pillars, the wizard in the first
// person, the crowd's four pools, the spells, and the panels around the fight.
#include "content/art/scenery.h"
#include "content/kits/course/solids.h"
#include "content/scenes/wizard_arena/arena_site.h"
#include "course/player/lobby/lobby_controller.h"
#include "course/player/lobby/lobby_input.h"
#include "course/player/orbit_camera.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/environment.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/character_body.h"
#include "platform/physics/collider.h"

namespace tumble::scenes::arena {
namespace {

using namespace art;
using namespace art::palette;

constexpr float kWallHeight = 5;
constexpr float kWallThickness = 1;
constexpr float kPillarHeight = 4;
constexpr float kEyeHeight = 1.6f;

std::vector<Vec3> Ring(int count, float radius) {
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) {
    const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    points.push_back({radius * std::cos(angle), 0, radius * std::sin(angle)});
  }
  return points;
}

}  // namespace

MapLook StartMap() {
  return {.name = "Meadow",
          .level = 1,
          .requirementLevel = 1,
          .requirementMana = 50,
          .firstWave = 6,
          .size = {72, 72},
          .ground = Color::Hex(0x8BD46A),
          .wall = Color::Hex(0xC9A27A),
          .pillar = Color::Hex(0xE8DCC8),
          .sky = Color::Hex(0x56B6F0),
          .horizon = Color::Hex(0xD6F1FF),
          .pillars = Ring(8, 20),
          .pillarWidth = 1.2f,
          .ownController = false};
}

MapLook MapOne() {
  return {.name = "Snowfield",
          .level = 5,
          .requirementLevel = 5,
          .requirementMana = 70,
          .firstWave = 8,
          .size = {72, 72},
          .ground = Color::Hex(0xEEF4FA),
          .wall = Color::Hex(0x9DB7D1),
          .pillar = Color::Hex(0xA8E2F5),
          .sky = Color::Hex(0x7FA8D9),
          .horizon = Color::Hex(0xE6EEF7),
          .pillars = Ring(12, 20),
          .pillarWidth = 1.6f,
          .ownController = false};
}

MapLook MapTwo() {
  MapLook map{.name = "Volcanic hall",
              .level = 15,
              .requirementLevel = 99,
              .requirementMana = 90,
              .firstWave = 10,
              .size = {72, 100},
              .ground = Color::Hex(0x5A3A36),
              .wall = Color::Hex(0x3A2624),
              .pillar = Color::Hex(0x7A3B2C),
              .sky = Color::Hex(0x2B1B2E),
              .horizon = Color::Hex(0xD9643A),
              .pillarWidth = 2,
              .ownController = true};
  for (const float x : {-14.0f, 14.0f}) {
    for (int i = 0; i < 6; ++i) map.pillars.push_back({x, 0, -35 + 14.0f * static_cast<float>(i)});
  }
  return map;
}

void AddGround(Scene& scene, const MapLook& map) {
  auto& light = scene.Add("Light").Add<Environment>();
  light.sky = {.top = map.sky, .horizon = map.horizon};
  light.fog = {.start = 40, .end = 160};
  if (!map.ownController) light.lighting.shadowRadius = 30;

  Object& hall = scene.Add("Hall");
  std::vector<Vec3> walkable;
  Object& floor = hall.AddChild("Floor", {0, -0.5f, 0});
  kits::AddSolidBox(floor, {map.size.x, 1, map.size.y}).AppendTriangles(walkable);
  Model ground;
  ground.Box({map.size.x, 1, map.size.y}, {.color = map.ground}, 0.1f);
  Show(floor, ground, materials::Patterned());
  AddExpanse(scene, "Land", {0, -0.02f, 0}, materials::Patterned(), Darker(map.ground, 0.15f));

  Model walls;
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 alongX{map.size.x + 2 * kWallThickness, kWallHeight, kWallThickness};
    const Vec3 alongZ{kWallThickness, kWallHeight, map.size.y};
    const Vec3 atZ{0, kWallHeight / 2, side * (map.size.y + kWallThickness) / 2};
    const Vec3 atX{side * (map.size.x + kWallThickness) / 2, kWallHeight / 2, 0};
    kits::AddSolidBox(hall, alongX, atZ);
    kits::AddSolidBox(hall, alongZ, atX);
    walls.Box(alongX, {.at = atZ, .color = map.wall}, 0.2f).Box(alongZ, {.at = atX, .color = map.wall}, 0.2f);
  }
  Show(hall.AddChild("Walls"), walls);

  Model pillars;
  for (const Vec3 at : map.pillars) {
    const Vec3 centre = at + kUp * (kPillarHeight / 2);
    kits::AddSolidBox(hall, {map.pillarWidth, kPillarHeight, map.pillarWidth}, centre).AppendTriangles(walkable);
    pillars.Box({map.pillarWidth, kPillarHeight, map.pillarWidth}, {.at = centre, .color = map.pillar}, 0.15f)
        .Box({map.pillarWidth + 0.4f, 0.4f, map.pillarWidth + 0.4f},
             {.at = at + kUp * (kPillarHeight + 0.2f), .color = Lighter(map.pillar, 0.2f)}, 0.1f);
  }
  Show(hall.AddChild("Pillars"), pillars);
  Navigation::Bake(std::move(walkable), {.margin = 0.5f});
}

namespace {

/// In maps 0 and 1 the lobby's walker carries the wizard, its camera at the eyes.
Object& AddLobbyWalker(Scene& scene, Object& wizard, Rect& hud) {
  auto& motor = wizard.Add<CharacterMotor>();
  motor.collidableLayers = ~LayerMask::Of({"Damageable"});
  auto& walker = wizard.Add<course::ExampleCharacterController>();
  walker.MaxStableMoveSpeed = walker.StableMoveSpeed = walker.StandartSpeed = 6;
  walker.MaxAirMoveSpeed = 8;
  walker.JumpUpSpeed = std::sqrt(2 * 1.7f * std::abs(Physics::Gravity().y));
  walker.JumpScalableForwardSpeed = 2;
  walker.OrientationMethod = course::OrientationMethod::TowardsCamera;
  walker.MeshRoot = wizard.AddChild("MeshRoot");
  walker.CameraFollowPoint = wizard.AddChild("Eyes", kUp * kEyeHeight);

  Object& eye = scene.Add("Camera");
  auto& camera = eye.Add<course::ExampleCharacterCamera>();
  camera.Camera = eye.Add<Camera>();
  camera.Camera->nearPlane = 0.05f;
  camera.Camera->visibleLayers = ~LayerMask(Layer::Named(kWizardLayer));
  camera.FollowPointFraming = {0, 0};
  camera.DefaultDistance = 0;
  camera.MinDistance = 0;
  camera.MaxDistance = 6;
  camera.DefaultVerticalAngle = 0;
  camera.MinVerticalAngle = -80;
  camera.MaxVerticalAngle = 80;
  camera.RotationSpeed = 1.3f;
  camera.ObstructionLayers = Layer();

  auto& input = wizard.Add<course::ExamplePlayer>();
  input.Character = walker;
  input.CharacterCamera = camera;
  input.scrollData = 0;
  camera.joystick = ui::AddStick(hud);
  ui::AddLookPad(hud);
  return eye;
}

/// In map 2 the arena's own controller walks it, with the camera on a pivot at the eyes.
Object& AddOwnWalker(Object& wizard, Rect& hud) {
  auto& walker = wizard.Add<wizard_arena::PlayerController>();
  wizard.Add<CharacterBody>();
  Object& eyes = wizard.AddChild("Eyes", kUp * kEyeHeight);
  Camera& camera = eyes.Add<Camera>();
  camera.nearPlane = 0.05f;
  camera.visibleLayers = ~LayerMask(Layer::Named(kWizardLayer));
  walker.cameraPosition = eyes;
  walker.mouseSensitivity = 1.3f;
  ui::AddStick(hud);
  ui::AddLookPad(hud);
  return eyes;
}

}  // namespace

void BuildArenaMap(Scene& scene, const MapLook& map) {
  AddGround(scene, map);
  Rect& hud = ui::AddScreen(scene, "Hud");
  // The on-screen controls, in one group that the settings show and hide.
  Rect& touch = AddRect(hud.object(), "TouchControls", Spot::Fill());
  touch.object().Add<Group>();
  ui::AddJumpButton(touch);

  Object& wizard = scene.Add("PlayerController");
  wizard.tag = "Player";
  auto& health = wizard.Add<wizard_arena::PlayerPosition>();
  health.Health = health.MaxHealth = 100;
  Object& view = map.ownController ? AddOwnWalker(wizard, touch) : AddLobbyWalker(scene, wizard, touch);
  // The wizard's own body is out of view, but the shop's second camera sees it with what it wears.
  Object& body = AddModel(wizard, "Body", Wizard());
  body.SetLayer(Layer::Named(kWizardLayer));
  Object& spine = body.AddChild("Spine", {0, 1.25f, 0});
  // In the right hand, where the view always sees it.
  Object& staff = AddModel(view, "Staff", Staff(), {0.42f, -0.5f, 0.95f});
  staff.transform().SetLocalRotation(Euler(25, -8, -10));
  staff.transform().SetLocalScale(Vec3(0.55f));

  Object& services = scene.Add("Bootstrap");
  auto& bootstrap = services.Add<wizard_arena::Bootstrap>();
  services.Add<wizard_arena::StartGame>();
  bootstrap._playerPosition = health;
  if (!map.ownController) bootstrap._exampleCharacterController = wizard.Get<course::ExampleCharacterController>();

  const Site site{scene, map, hud, touch, wizard, view, staff, spine, bootstrap};
  AddEnemies(site);
  AddSpells(site);
  AddPanels(site);
}

}  // namespace tumble::scenes::arena
