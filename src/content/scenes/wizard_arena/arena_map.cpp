// The arena's three maps: one builder, three looks. Each is a walled floor with pillars, the wizard in the first
// person, the crowd's four pools, the spells, and the panels around the fight.
#include "content/art/player_sounds.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/kits/course/solids.h"
#include "content/scenes/wizard_arena/arena_site.h"
#include "course/player/lobby/lobby_controller.h"
#include "course/player/lobby/lobby_input.h"
#include "course/player/orbit_camera.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/effects/particle_emitter.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/environment.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/character_body.h"
#include "platform/physics/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/on_screen_controls.h"

namespace tumble::scenes::arena {
namespace {

using namespace art;
using namespace art::palette;

// The floor's top is y = 0 and these heights count up from it. The lobby's walker is given a jump
// of 1.7 m, so neither the walls nor the pillars can be jumped onto from the floor.
constexpr float kWallHeight = 5;
constexpr float kWallThickness = 1;
// Both the snow caps and the braziers are placed from this height plus 0.4 m, the thickness of the
// slab that AddGround draws on top of each pillar.
constexpr float kPillarHeight = 4;
constexpr float kEyeHeight = 1.6f;

std::vector<Vec3> Ring(int count, float radius) {
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) {
    // The half step turns the ring so that with 8 or 12 points none falls on the x or z axis,
    // which leaves straight lanes out from the centre. With 8 points at 20 m the first is at 22.5
    // degrees, about (18.5, 0, 7.7). A count of zero gives an empty list.
    const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    points.push_back({radius * std::cos(angle), 0, radius * std::sin(angle)});
  }
  return points;
}

}  // namespace

// Eight pillars at 20 m stand about 15.3 m apart, centre to centre. The first wave's number is
// also the starting size of the slime pool in AddEnemies.
MapLook StartMap() {
  return {.name = "Meadow",
          .theme = MapLook::Theme::Meadow,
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

// Twelve pillars on the same 20 m ring stand about 10.4 m apart, so with their greater width the
// gaps are much tighter than in the meadow.
MapLook MapOne() {
  return {.name = "Snowfield",
          .theme = MapLook::Theme::Snowfield,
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
  // The pillars are left out here and start as an empty list, which the loop below fills. This is
  // the one look of the three that picks the arena's own controller, and BuildArenaMap then skips
  // the lobby's camera, animation and jump wiring.
  MapLook map{.name = "Volcanic hall",
              .theme = MapLook::Theme::Volcano,
              .level = 15,
              .requirementLevel = 99,
              .requirementMana = 90,
              .firstWave = 10,
              .size = {72, 100},
              .ground = Color::Hex(0x4E4256),
              .wall = Color::Hex(0x3A2E40),
              .pillar = Color::Hex(0x7A3B2C),
              .sky = Color::Hex(0x2B1B2E),
              .horizon = Color::Hex(0xD9643A),
              .pillarWidth = 2,
              .ownController = true};
  for (const float x : {-14.0f, 14.0f}) {
    // Two rows of six, at z = -35, -21, -7, 7, 21 and 35, which leaves 15 m to the wall at each
    // end of the 100 m hall. DressVolcano repeats these z values for its banners, so change both
    // together.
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
  // Gathers the triangles of the floor and the pillars for the navigation bake at the end. A solid
  // that enemies must walk around has to be appended before that bake.
  std::vector<Vec3> walkable;
  // The floor is 1 m thick and centred half a metre down, which puts its top at y = 0.
  Object& floor = hall.AddChild("Floor", {0, -0.5f, 0});
  kits::AddSolidBox(floor, {map.size.x, 1, map.size.y}).AppendTriangles(walkable);
  Model ground;
  ground.Box({map.size.x, 1, map.size.y}, {.color = map.ground}, 0.1f);
  Show(floor, ground, materials::Patterned());
  // Beyond the hall's walls a lava lake; round the fields, land.
  if (map.theme == MapLook::Theme::Volcano) {
    // The lake's surface is 0.3 m under the floor's top, so the floor covers it inside the hall.
    AddExpanse(scene, "Lava", {0, -0.3f, 0}, materials::Lava());
  } else {
    // Two centimetres below the floor's top, because two surfaces at the same height would flicker
    // through each other.
    AddExpanse(scene, "Land", {0, -0.02f, 0}, materials::Patterned(), Darker(map.ground, 0.15f));
  }

  Model walls;
  for (const float side : {-1.0f, 1.0f}) {
    // The walls along x are longer by a thickness at each end and so fill the corners, while those
    // along z match the floor. For 72 m that is 74 m against 72 m.
    const Vec3 alongX{map.size.x + 2 * kWallThickness, kWallHeight, kWallThickness};
    const Vec3 alongZ{kWallThickness, kWallHeight, map.size.y};
    // Half the wall's thickness is added to the offset, so its inner face lies on the floor's
    // edge: for 72 m the centre is at 36.5 and the face at 36. The walls therefore take no floor
    // away and are not needed in the navigation triangles.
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
    // The wider slab on top is drawn but gets no collider of its own. It spans 4 to 4.4 m, well
    // above a walking wizard.
    pillars.Box({map.pillarWidth, kPillarHeight, map.pillarWidth}, {.at = centre, .color = map.pillar}, 0.15f)
        .Box({map.pillarWidth + 0.4f, 0.4f, map.pillarWidth + 0.4f},
             {.at = at + kUp * (kPillarHeight + 0.2f), .color = Lighter(map.pillar, 0.2f)}, 0.1f);
  }
  Show(hall.AddChild("Pillars"), pillars);
  // The margin matches the enemies' agent radius of 0.5 m, which keeps their bodies out of walls
  // and pillars. The list is moved away here, so nothing may be added to it afterwards.
  // AddDressing runs later, so what it places does not shape the paths.
  Navigation::Bake(std::move(walkable), {.margin = 0.5f});
}

namespace {

/// In maps 0 and 1 the lobby's walker carries the wizard, its camera at the eyes.
Object& AddLobbyWalker(Scene& scene, Object& wizard, Rect& hud) {
  // Enemies carry the "Damageable" layer. Leaving it out of the mask lets the wizard pass through
  // them, so a crowd cannot pin it in a corner.
  auto& motor = wizard.Add<CharacterMotor>();
  motor.collidableLayers = ~LayerMask::Of({"Damageable"});
  auto& walker = wizard.Add<course::ExampleCharacterController>();
  // Three speeds are set alike, so that the walker starts at its standard one. At 6 it outruns the
  // fastest enemy in kKinds, the skeleton at 4.
  walker.MaxStableMoveSpeed = walker.StableMoveSpeed = walker.StandartSpeed = 6;
  // The jump speed set below follows from v = sqrt(2gh) with h = 1.7 m: a gravity of 10 would give
  // about 5.8 m/s. Change the 1.7 to change the height of the jump.
  walker.MaxAirMoveSpeed = 8;
  // The walker falls by its own gravity, not the scene's.
  walker.JumpUpSpeed = std::sqrt(2 * 1.7f * std::abs(walker.Gravity.y));
  walker.JumpScalableForwardSpeed = 2;
  walker.OrientationMethod = course::OrientationMethod::TowardsCamera;
  walker.MeshRoot = wizard.AddChild("MeshRoot");
  walker.CameraFollowPoint = wizard.AddChild("Eyes", kUp * kEyeHeight);

  Object& eye = scene.Add("Camera");
  auto& camera = eye.Add<course::ExampleCharacterCamera>();
  camera.Camera = eye.Add<Camera>();
  camera.Camera->nearPlane = 0.05f;
  // The camera sits inside the wizard's head, so it skips the layer that BuildArenaMap gives to
  // the body. The staff is not put on that layer and stays in view.
  camera.Camera->visibleLayers = ~LayerMask(Layer::Named(kWizardLayer));
  camera.FollowPointFraming = {0, 0};
  // A distance of zero places the orbit camera right on its follow point, the "Eyes" child, which
  // turns it into a first-person view.
  camera.DefaultDistance = 0;
  camera.MinDistance = 0;
  camera.MaxDistance = 6;
  camera.DefaultVerticalAngle = 0;
  // Stopping 10 degrees short of straight up and down keeps the view from tipping over.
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
  // The camera is an object of the scene here, not a child of the wizard as in AddOwnWalker.
  // Callers attach the staff and the shooting point to whichever object is returned, so those
  // follow the view in both cases.
  return eye;
}

/// The lobby's walker drives a bob of the wizard's body as it walks and a stretch as it leaves the ground, and its
/// steps and jumps are heard.
void AddLobbyAnimation(Object& wizard, course::ExampleCharacterController& walker) {
  // A positive squash makes the body wider and lower, a negative one thinner and taller, so its
  // bulk seems to stay the same: 0.1 gives 1.1 across and 0.9 high.
  const auto bob = [](float lift, float squash) {
    return BonePose{.offset = kUp * lift, .scale = {1 + squash, 1 - squash, 1 + squash}};
  };
  // The tracks name "Body", the child that holds the wizard's figure, so the two names must agree.
  // In this clip and the walk the first and last keys are equal, which lets the loop close without
  // a jerk.
  AnimationClip idle{.length = 2.4f,
                     .loops = true,
                     .tracks = {{"Body", Keyed({{0, bob(0, 0)}, {0.5f, bob(0.02f, -0.02f)}, {1, bob(0, 0)}})}}};
  AnimationClip walk{.length = 0.45f,
                     .loops = true,
                     .tracks = {{"Body", Keyed({{0, bob(0, 0.03f)}, {0.5f, bob(0.12f, -0.03f)}, {1, bob(0, 0.03f)}})}}};
  // Not set to loop: it goes from a crouch to a stretch, and its last key differs from its first.
  AnimationClip jump{.length = 0.3f, .tracks = {{"Body", Keyed({{0, bob(0, 0.1f)}, {1, bob(0.05f, -0.08f)}})}}};
  // The walker receives this graph through _animator. Jump leads back only to Idle, so a wizard
  // that lands while moving passes through Idle and then blends into Walk.
  auto& graph = Assets::Create<AnimationGraph>(
      std::vector<AnimationLayer>{
          {.states = {{.name = "Idle", .clip = idle}, {.name = "Walk", .clip = walk}, {.name = "Jump", .clip = jump}},
           .transitions = {{.from = "Idle", .to = "Walk", .when = {When::Above("forward", 0.5f)}, .blendTime = 0.15f},
                           {.from = "Walk", .to = "Idle", .when = {When::Below("forward", 0.5f)}, .blendTime = 0.2f},
                           {.from = "", .to = "Jump", .when = {When::On("isJump")}, .blendTime = 0.05f},
                           {.from = "Jump", .to = "Idle", .when = {When::Off("isJump")}, .blendTime = 0.15f}}}},
      AnimationGraph::Parameters{{"forward", 0}, {"isJump", 0}});
  walker._animator = wizard.Add<Animator>(graph);
  // Steps and jump have a source each, on children of their own, so a hop does not cut into the
  // looping footsteps.
  auto& steps = wizard.AddChild("Steps").Add<AudioSource>();
  steps.clip = sounds::Footsteps();
  steps.loops = true;
  walker.audioSteps = steps;
  auto& hop = wizard.AddChild("JumpSound").Add<AudioSource>();
  hop.clip = sounds::Jump();
  walker.audioJump = hop;
}

/// In map 2 the arena's own controller walks it, with the camera on a pivot at the eyes.
Object& AddOwnWalker(Object& wizard, Rect& hud) {
  auto& walker = wizard.Add<wizard_arena::PlayerController>();
  wizard.Add<CharacterBody>();
  // The pivot is a child of the wizard, so the camera moves with the body without a follow script.
  // The near plane, hidden layer and turning rate of 1.3 repeat the values in AddLobbyWalker, to
  // keep the view alike on all maps.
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
  // The ground comes first because it bakes the navigation that the enemies' agents walk on.
  AddGround(scene, map);
  AddDressing(scene, map);
  Rect& hud = ui::AddScreen(scene, "Hud");
  // The on-screen controls, in one group that the settings show and hide.
  Rect& touch = AddRect(hud.object(), "TouchControls", Spot::Fill());
  touch.object().Add<Group>();
  Button& jump = ui::AddJumpButton(touch);

  Object& wizard = scene.Add("PlayerController");
  wizard.tag = "Player";
  auto& health = wizard.Add<wizard_arena::PlayerPosition>();
  health.Health = health.MaxHealth = 100;
  // Both helpers return the object that carries the camera. From here on the rest of the setup
  // uses that object and need not know which controller was picked.
  Object& view = map.ownController ? AddOwnWalker(wizard, touch) : AddLobbyWalker(scene, wizard, touch);
  if (!map.ownController) {
    // The lobby's walker takes its jump from the button's press and release, not from the "Jump" it would also feed.
    auto& walker = *wizard.Get<course::ExampleCharacterController>();
    jump.object().Get<ScreenButton>()->button.clear();
    jump.onPress.Subscribe(walker, &course::ExampleCharacterController::OnSpintDown);
    jump.onRelease.Subscribe(walker, &course::ExampleCharacterController::OnsprintUp);
  }
  // The wizard's own body is out of view, but the shop's second camera sees it with what it wears.
  Object& body = AddModel(wizard, "Body", Wizard());
  // Comes after the figure has been added, since the clips move the child called "Body".
  if (!map.ownController) AddLobbyAnimation(wizard, *wizard.Get<course::ExampleCharacterController>());
  body.SetLayer(Layer::Named(kWizardLayer));
  Object& spine = body.AddChild("Spine", {0, 1.25f, 0});
  // In the right hand, where the view always sees it.
  Object& staff = AddModel(view, "Staff", Staff(), {0.42f, -0.5f, 0.95f});
  // The staff is 1.22 m long as modelled, so at this scale about 0.67 m of it hangs before the
  // camera.
  staff.transform().SetLocalRotation(Euler(25, -8, -10));
  staff.transform().SetLocalScale(Vec3(0.55f));

  // The bootstrap has to exist before AddEnemies, which stores each pool that it creates in it.
  Object& services = scene.Add("Bootstrap");
  auto& bootstrap = services.Add<wizard_arena::Bootstrap>();
  services.Add<wizard_arena::StartGame>();
  bootstrap._playerPosition = health;
  // On the map with its own controller this reference is left unset, as the wizard there has no
  // lobby walker.
  if (!map.ownController) bootstrap._exampleCharacterController = wizard.Get<course::ExampleCharacterController>();

  const Site site{scene, map, hud, touch, wizard, view, staff, spine, bootstrap};
  AddEnemies(site);
  AddSpells(site);
  AddPanels(site);
}

}  // namespace tumble::scenes::arena

namespace tumble::scenes::arena {
namespace {

using namespace art;
using namespace art::palette;
using Theme = MapLook::Theme;

/// The same scatter at every build, so that a map always looks the same.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed) {}
  /// In [from, to).
  float Between(float from, float to) {
    // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. Each call moves the
    // state on, so an extra draw in the middle of a build changes everything drawn after it from
    // the same Scatter.
    state_ = state_ * 1664525u + 1013904223u;
    // The low 8 bits are dropped because they repeat soonest in this kind of generator. The 24
    // bits left fit a float exactly, so the fraction stays below 1. A fraction of 0.5 between 1.8
    // and 2.6 gives 2.2.
    return from + (to - from) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }

 private:
  uint32_t state_;
};

/// Points on a band around the walls, `from` to `to` metres beyond them.
std::vector<Vec3> AroundTheWalls(const MapLook& map, int count, float from, float to, uint32_t seed) {
  Scatter scatter(seed);
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) {
    // Each point moves by up to 0.8 of its step, so neighbours stay in order and at least 0.2 of a
    // step apart. With 34 points a step is about 10.6 degrees and the smallest gap about 2.1.
    const float angle = 2 * kPi * (static_cast<float>(i) + scatter.Between(0, 0.8f)) / static_cast<float>(count);
    // The nearer of the two wall lines that the ray meets is the wall. In a 72 m square that is 36
    // m straight along x, and 36 / 0.707 = 50.9 m at 45 degrees. The floor of 0.001 avoids a
    // division by zero along an axis.
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    // How far out along this direction the wall stands.
    const float toWall = std::min(map.size.x / 2 / std::max(std::abs(direction.x), 0.001f),
                                  map.size.y / 2 / std::max(std::abs(direction.y), 0.001f));
    // The band is measured along the ray, so near a corner 4 m out is only about 2.8 m from the
    // wall. Negative values land inside the hall, as the flowers and snowdrifts use.
    const float out = toWall + scatter.Between(from, to);
    points.push_back({direction.x * out, 0, direction.y * out});
  }
  return points;
}

Model Pine(float height) {
  constexpr Color kNeedles = Color::Hex(0x2F7D5B);
  Model pine;
  pine.Cylinder(0.35f * height / 8, height * 0.2f, {.at = {0, height * 0.1f, 0}, .color = kWood, .sides = 8});
  for (int tier = 0; tier < 3; ++tier) {
    // Sizes are shares of the height. The tiers start at 0.18, 0.42 and 0.66 and are 0.34 tall, so
    // they overlap by a tenth and the last one ends exactly at the full height.
    const float base = height * (0.18f + 0.24f * static_cast<float>(tier));
    const float radius = height * (0.32f - 0.08f * static_cast<float>(tier));
    pine.Cone(radius, height * 0.34f, {.at = {0, base + height * 0.17f, 0}, .color = kNeedles, .sides = 10})
        .Cone(radius * 0.55f, height * 0.16f, {.at = {0, base + height * 0.28f, 0}, .color = kWhite, .sides = 10});
  }
  return pine;
}

Model Peak(float radius, float height, Color rock, Color cap) {
  // The cone is raised by half its height, so the origin is at the foot and callers can place it
  // at ground level. The cap takes 0.36 of both radius and height, which gives it the slope of the
  // rock.
  return Model()
      .Cone(radius, height, {.at = {0, height / 2, 0}, .color = rock, .sides = 12})
      .Cone(radius * 0.36f, height * 0.36f, {.at = {0, height * 0.82f, 0}, .color = cap, .sides = 12});
}

Model Volcano(float radius, float height) {
  constexpr Color kRock = Color::Hex(0x3B2C3A);
  // The last argument cuts the cone off flat at 0.18 of its radius. DressVolcano sets a disc of
  // 0.17 into that opening, so the two shares belong together.
  return Model().Cone(radius, height, {.at = {0, height / 2, 0}, .color = kRock, .sides = 14}, radius * 0.18f);
}

void DressMeadow(Scene& scene, const MapLook& map) {
  // All trees go into one model that is shown once, as do the hills and the flowers. Each band has
  // a seed of its own, so the bands do not line up with each other.
  Model trees;
  Scatter scatter(7);
  for (const Vec3 at : AroundTheWalls(map, 34, 4, 16, 11)) {
    const float scale = scatter.Between(1.8f, 2.6f);
    trees.Add(props::Tree(Lerp(kLeaf, kGrass, scatter.Between(0, 0.6f))), {.at = at, .scale = Vec3(scale)});
  }
  Model hills;
  for (const Vec3 at : AroundTheWalls(map, 9, 80, 110, 13)) {
    // Centred at ground level and flattened to 0.35, a radius of 28 to 40 m leaves a hill 9.8 to
    // 14 m high. At 80 m and more beyond the walls, the hills stand past the fog's start at 40 m
    // and fade into it.
    hills.Sphere(scatter.Between(28, 40), {.at = at, .color = Darker(kGrass, 0.08f), .scale = {1, 0.35f, 1}});
  }
  Model flowers;
  for (const Vec3 at : AroundTheWalls(map, 60, -1.6f, -0.6f, 17)) {
    // The draw stays below 4, so cutting it to an integer gives 0 to 3, the four colours' indices.
    // A fifth colour also needs the upper bound raised.
    flowers.Add(props::Flower(std::array{kPink, kCoin, kWhite, kBlue}[static_cast<int>(scatter.Between(0, 4))]),
                {.at = at, .scale = Vec3(1.4f)});
  }
  Object& dressing = scene.Add("Dressing");
  Show(dressing.AddChild("Trees"), trees);
  Show(dressing.AddChild("Hills"), hills, materials::Patterned());
  Show(dressing.AddChild("Flowers"), flowers);
  for (const Vec3 at : AroundTheWalls(map, 3, 40, 60, 19)) {
    AddModel(dressing, "Balloon", props::HotAirBalloon(kPink), at + kUp * scatter.Between(22, 30));
  }
}

void DressSnowfield(Scene& scene, const MapLook& map) {
  Scatter scatter(23);
  Model pines;
  for (const Vec3 at : AroundTheWalls(map, 40, 3, 18, 29)) pines.Add(Pine(scatter.Between(8, 12)), {.at = at});
  Model peaks;
  for (const Vec3 at : AroundTheWalls(map, 11, 90, 130, 31)) {
    peaks.Add(Peak(scatter.Between(22, 34), scatter.Between(30, 50), Color::Hex(0x8FA3C7), kWhite), {.at = at});
  }
  // Drifts along the walls and a cap of snow on each pillar.
  Model snow;
  // The band lies 0.8 to 1.8 m inside the walls. The drifts are only drawn, so the wizard and the
  // enemies walk through them.
  for (const Vec3 at : AroundTheWalls(map, 44, -1.8f, -0.8f, 37)) {
    snow.Sphere(scatter.Between(1, 1.8f), {.at = at, .color = kWhite, .scale = {1.6f, 0.45f, 1}});
  }
  Model ice;
  for (const Vec3 at : map.pillars) {
    // Centred on the top of the pillar's slab, so the lower half of the flattened sphere is sunk
    // into it.
    snow.Sphere(map.pillarWidth * 0.6f,
                {.at = at + kUp * (kPillarHeight + 0.4f), .color = kWhite, .scale = {1, 0.4f, 1}});
    // Three spikes a third of a turn apart, each 0.15 m higher than the last. Their feet start at
    // roughly 4.35, 4.5 and 4.65 m, all below the snow's surface, so none seems to float.
    for (int i = 0; i < 3; ++i) {
      const Vec3 side = Euler(0, 120.0f * static_cast<float>(i) + 20, 0) * Vec3(0, 0, map.pillarWidth * 0.25f);
      ice.Cone(0.22f, 1.1f,
               {.at = at + side + kUp * (kPillarHeight + 0.9f + 0.15f * static_cast<float>(i)),
                .color = Color::Hex(0x9FE8FF),
                .turn = {12, 120.0f * static_cast<float>(i), 0},
                .sides = 6});
    }
  }
  Object& dressing = scene.Add("Dressing");
  Show(dressing.AddChild("Pines"), pines);
  Show(dressing.AddChild("Peaks"), peaks);
  Show(dressing.AddChild("Snow"), snow, materials::Patterned());
  Show(dressing.AddChild("Ice"), ice, materials::Glowing());

  // Snow that falls wherever the wizard looks.
  auto& flakes = dressing.AddChild("Snowfall", {0, 14, 0}).Add<ParticleEmitter>();
  flakes.loops = true;
  flakes.duration = 1;
  // With a lifetime of 7 this keeps about 840 flakes in the air. The emitter's area is the whole
  // floor, so raising the rate or the lifetime adds to the cost everywhere at once.
  flakes.rate = 120;
  flakes.lifetime = 7;
  flakes.area = {map.size.x, 1, map.size.y};
  flakes.spread = 20;
  flakes.speed = 0.4f;
  flakes.gravity = 0.4f;
  flakes.drag = 0.5f;
  flakes.size = 0.18f;
  flakes.flutters = true;
  flakes.colors = {kWhite, Color::Hex(0xE6F4FF)};
}

void DressVolcano(Scene& scene, const MapLook& map) {
  Scatter scatter(41);
  Object& dressing = scene.Add("Dressing");
  Model cones;
  Model craters;
  for (const Vec3 at : AroundTheWalls(map, 7, 70, 120, 43)) {
    const float radius = scatter.Between(24, 36), height = scatter.Between(28, 46);
    cones.Add(Volcano(radius, height), {.at = at});
    // The disc is 1 m thick and centred 0.3 m below the rim, so it glows 0.2 m above the rock.
    craters.Cylinder(radius * 0.17f, 1, {.at = at + kUp * (height - 0.3f), .color = kHazard, .sides = 14}, 0);
    auto& smoke = dressing.AddChild("Smoke", at + kUp * height).Add<ParticleEmitter>();
    smoke.loops = true;
    smoke.rate = 6;
    smoke.lifetime = 6;
    smoke.spread = 15;
    smoke.speed = 4;
    smoke.size = 9;
    // A puff grows from 9 to 22.5 as it ages, which makes a few of them look like a full column.
    smoke.endScale = 2.5f;
    smoke.colors = {Color::Hex(0x5B4A58), Color::Hex(0x7A6470)};
  }
  // Braziers on the pillars light the hall; their flames flicker.
  Model bowls;
  Model flames;
  for (const Vec3 at : map.pillars) {
    const Vec3 top = at + kUp * (kPillarHeight + 0.4f);
    bowls.Cylinder(map.pillarWidth * 0.45f, 0.5f, {.at = top + kUp * 0.25f, .color = Color::Hex(0x2A2230), .sides = 12},
                   0.08f);
    // The yellow cone is wider and the orange one taller, so the orange tip rises 0.3 m out of the
    // yellow. Both start below the bowl's rim, 0.5 m above the slab, which hides their flat
    // undersides.
    flames.Cone(map.pillarWidth * 0.32f, 1.3f, {.at = top + kUp * 1.1f, .color = kCoin, .sides = 8})
        .Cone(map.pillarWidth * 0.22f, 1.7f, {.at = top + kUp * 1.2f, .color = Color::Hex(0xFF8A2B), .sides = 8});
    auto& sparks = dressing.AddChild("Sparks", top + kUp * 1.5f).Add<ParticleEmitter>();
    sparks.loops = true;
    sparks.rate = 8;
    sparks.lifetime = 1.2f;
    sparks.spread = 25;
    sparks.speed = 2.5f;
    sparks.size = 0.15f;
    sparks.colors = {kCoin, Color::Hex(0xFF8A2B)};
  }
  // Banners of the hall on its long walls.
  Model banners;
  for (const float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < 6; ++i) {
      // Each banner hangs level with a pillar. Its centre is 0.05 m inside the wall's face and it
      // is 0.1 m thick, so its back touches the wall. The emblem is 0.04 m thicker and shows 0.02
      // m in front of the cloth.
      const Vec3 at{side * (map.size.x / 2 - 0.05f), 3, -35 + 14.0f * static_cast<float>(i)};
      banners.Box({0.1f, 3, 1.8f}, {.at = at, .color = kVip}, 0.04f)
          .Box({0.14f, 0.4f, 0.6f}, {.at = at + kUp * 0.6f, .color = kCoin}, 0.04f);
    }
  }
  // Glowing parts are gathered in models of their own because Show gives one material to a whole
  // model.
  Show(dressing.AddChild("Volcanoes"), cones);
  Show(dressing.AddChild("Craters"), craters, materials::Glowing());
  Show(dressing.AddChild("Braziers"), bowls);
  Show(dressing.AddChild("Flames"), flames, materials::Glowing());
  Show(dressing.AddChild("Banners"), banners);
}

}  // namespace

void AddDressing(Scene& scene, const MapLook& map) {
  // There is no default case, so a new theme needs its own line here or its map stays bare. The
  // snowfield and the volcano also read the map's pillars, while the meadow does not.
  switch (map.theme) {
    case Theme::Meadow: return DressMeadow(scene, map);
    case Theme::Snowfield: return DressSnowfield(scene, map);
    case Theme::Volcano: return DressVolcano(scene, map);
  }
}

}  // namespace tumble::scenes::arena
