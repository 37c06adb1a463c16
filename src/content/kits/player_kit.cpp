/*
 * Assembles the two kinds of player, for the courses and for the lobby, each with its orbit
 * camera, sounds, touch controls and skins. Walking, climbing and the carpet are components that
 * share one CharacterMotor, and only walking starts enabled on a course. The order of assembly
 * matters, because later helpers read what earlier ones set: the camera comes first, then the
 * walker with its MeshRoot, then the carpet, then the controls. The rigs returned hold references
 * into the scene and own nothing.
 */
#include "content/kits/player_kit.h"

#include "content/art/player_sounds.h"
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/art/ui_theme.h"
#include "content/kits/character_kit.h"
#include "course/player/player_input.h"
#include "course/tags.h"
#include "course_modes/lobby/lobby_pads.h"
#include "course_modes/slap/slap_hands.h"
#include "platform/graphics/shadow_spot.h"
#include "shell/skins/map_skins.h"

namespace tumble::kits {
namespace {

using namespace course;
namespace sounds = art::sounds;
namespace ui = art::ui;

// Each source gets a child object of its own, so one root can carry several sounds with separate
// clips and loop settings.
AudioSource& AddSound(Object& root, std::string name, AudioClip& clip) {
  auto& source = root.AddChild(std::move(name)).Add<AudioSource>();
  source.clip = clip;
  return source;
}

// Creates MeshRoot, on which AddPlayer later hangs the camera's follow point and the skins, so it
// must run before either is added.
MyCharacterController& AddWalking(Object& root) {
  auto& walker = root.Add<MyCharacterController>();
  walker.MaxStableMoveSpeed = 7;
  walker.JumpSpeed = 13;
  walker.JumpPreGroundingGraceTime = walker.JumpPostGroundingGraceTime = 0.1f;
  walker.AlignToCameraWhenIdle = false;
  walker.OrientationSharpness = 14;
  walker.InteractionLayer = Layer::Named("Ladder");
  walker.MeshRoot = root.AddChild("MeshRoot");
  walker.audioSteps = AddSound(root, "Steps", sounds::Footsteps());
  // Steps are one looping source, while the jump sound is left as a single shot.
  walker.audioSteps->loops = true;
  walker.audioJump = AddSound(root, "Jump", sounds::Jump());
  return walker;
}

PlayerCubeController& AddClimbing(Object& root, CharacterMotor& motor) {
  auto& climber = root.Add<PlayerCubeController>();
  // Starts disabled, since it is given the same motor that the walker moves.
  climber.SetEnabled(false);
  climber.motor = motor;
  climber.metal = AddSound(root, "metal", sounds::MetalGrip());
  climber.kanat = AddSound(root, "kanat", sounds::RopeGrip());
  return climber;
}

/// High and far enough to show the landing, with the player a little below the middle of the screen.
ExampleCharacterCamera& AddOrbitCamera(Scene& scene) {
  Object& object = scene.Add("Camera");
  auto& orbit = object.Add<ExampleCharacterCamera>();
  orbit.Camera = object.Add<Camera>();
  orbit.FollowPointFraming = {0, 1.5f};
  orbit.FollowingSharpness = 14;
  orbit.DefaultDistance = 8;
  orbit.MaxDistance = 12;
  orbit.DistanceMovementSharpness = 6;
  // AddCarpet takes this angle from the flight path, so a change here carries over to the carpet.
  orbit.DefaultVerticalAngle = 17;
  orbit.MinVerticalAngle = -20;
  orbit.MaxVerticalAngle = 80;
  orbit.RotationSpeed = 1.8f;
  orbit.ObstructionLayers = Layer();
  orbit.ObstructionCheckRadius = 0.36f;  // The corners of the near plane on a 21:9 screen.
  return orbit;
}

// The layers are equally thick but sit a little higher each time: their tops lie at -0.02, 0 and
// 0.01. No two faces share a plane, which would flicker, and the rug's surface stays level with
// the origin at the player's feet.
art::Model CarpetModel() {
  using namespace art::palette;
  art::Model rug;
  rug.Box({1.9f, 0.1f, 2.8f}, {.at = kUp * -0.07f, .color = kCoin}, 0.04f)
      .Box({1.6f, 0.1f, 2.5f}, {.at = kUp * -0.05f, .color = kVip}, 0.02f)
      .Box({0.9f, 0.1f, 0.9f}, {.at = kUp * -0.04f, .color = kPink, .turn = {0, 45, 0}}, 0.02f);
  for (const float x : {-1.0f, 1.0f}) {
    for (const float z : {-1.45f, 1.45f}) rug.Sphere(0.14f, {.at = {x, -0.07f, z}, .color = kPink});
  }
  return rug;
}

// Must run before AddControls, which appends to KoverModels; the assignment below would drop
// anything added earlier.
KoverController& AddCarpet(MyCharacterController& walker, CharacterMotor& motor, ExampleCharacterCamera& camera) {
  auto& carpet = walker.object().Add<KoverController>();
  carpet.SetEnabled(false);
  carpet.motor = motor;
  carpet._characterController = walker;
  // The camera looks down at the player, which must not steer the carpet into the ground.
  carpet._cameraTransform = camera.object().AddChild("FlightPath");
  // With the camera at its default 17 degrees down, the turn of -17 leaves the path level. As a
  // child of the camera it still follows every turn, and tilts by whatever the player adds to the
  // default.
  carpet._cameraTransform->transform().Rotate({-camera.DefaultVerticalAngle, 0, 0});
  Object& model = art::AddModel(walker.object(), "Carpet", CarpetModel());
  // The rug starts hidden, in step with its disabled controller.
  model.SetActive(false);
  carpet.KoverModels = {model};
  return carpet;
}

void AddControls(Rect& hud, MyPlayer& input, KoverController& carpet) {
  // Reads OrbitCamera, so the caller must have set it on the input already.
  input.OrbitCamera->joystick = ui::AddStick(hud);
  carpet.uibuttonjump = ui::AddJumpButton(hud).object();
  Button& hopOff = ui::AddButton(hud, "Hop off", Spot::At(anchor::kBottomRight, {-30, 110}, {310, 150}));
  hopOff.Bind(carpet, &KoverController::OnClickSpace).object().SetActive(false);
  // The button joins the carpet's models, so it is handled together with the rug and, like it,
  // starts hidden.
  carpet.KoverModels.push_back(hopOff.object());
  // Rows climb from the bottom right in steps of 144: index 0 lies at 326, 1 at 470 and 2 at 614.
  const auto row = [](float index) { return Spot::At(anchor::kBottomRight, {0, 326 + 144 * index}, ui::kRoundSize); };
  // This button is tied to a key, whereas the two above it call the input's methods directly.
  ui::AddRoundButton(hud, "Ladder", "🪜", row(0)).object().Add<ScreenButton>().key = Key::E;
  ui::AddRoundButton(hud, "CameraMode", "🎥", row(1)).Bind(input, &MyPlayer::ToggleCameraMode);
  ui::AddRoundButton(hud, "Zoom", "🔍", row(2)).Bind(input, &MyPlayer::ToggleZoom);
}

/// Dressed by the store's choice of skin, and animated in it.
void AddLobbySkins(Object& player, course::ExampleCharacterController& walker) {
  // MeshRoot must be set on the walker before this runs.
  Object& meshPlayer = walker.MeshRoot->AddChild("MeshPlayer");
  auto& animation = player.Add<course_modes::AnimationMan>();
  animation.controller = walker;
  for (int skin = 0; skin < art::kSkinCount; ++skin) {
    Object& object = AddDressedSkin(meshPlayer, skin);
    // All skins are built up front and only the first is active, so the figure has exactly one
    // body before the dresser makes its choice.
    object.SetActive(skin == 0);
    // Added in the order of the loop, so the index in this list is the number of the skin.
    animation.skins.emplace_back(object);
  }
  auto& dresser = player.Add<shell::MapSkinManager>();
  dresser.SkinsParent = meshPlayer;
  // The animation hears of each change of skin through this event, which keeps it on the body that
  // is worn.
  dresser.dressed.Subscribe(animation, &course_modes::AnimationMan::SetAnimation);
}

}  // namespace

LobbyPlayerRig AddLobbyPlayer(Scene& scene, Rect& hud, Vec3 position) {
  ExampleCharacterCamera& camera = AddOrbitCamera(scene);
  Object& root = scene.Add("Player", position);
  root.tag = kPlayerTag;
  root.SetLayer(Layer::Named("Player"));
  root.Add<ShadowSpot>();
  auto& motor = root.Add<CharacterMotor>();
  // Everything but bots and loot blocks the motor; the player passes through those two layers.
  motor.collidableLayers = ~LayerMask::Of({"Bot", "Loot"});

  auto& walker = root.Add<ExampleCharacterController>();
  // The three ground speeds are kept equal, so a change to one must be made to all.
  walker.MaxStableMoveSpeed = walker.StableMoveSpeed = walker.StandartSpeed = 7;
  walker.MaxAirMoveSpeed = 7;
  walker.JumpUpSpeed = 13;
  walker.JumpScalableForwardSpeed = 0;  // Else a running jump carries about 13 m.
  walker.JumpPreGroundingGraceTime = walker.JumpPostGroundingGraceTime = 0.1f;
  walker.OrientationMethod = OrientationMethod::TowardsMovement;
  walker.OrientationSharpness = 14;
  walker.MeshRoot = root.AddChild("MeshRoot");
  walker.CameraFollowPoint = walker.MeshRoot->AddChild("FollowPoint", kUp);
  walker.audioSteps = AddSound(root, "Steps", sounds::Footsteps());
  walker.audioSteps->loops = true;
  walker.audioJump = AddSound(root, "Jump", sounds::Jump());

  auto& input = root.Add<ExamplePlayer>();
  input.Character = walker;
  input.CharacterCamera = camera;
  camera.joystick = ui::AddStick(hud);
  ui::AddJumpButton(hud);
  ui::AddLookPad(hud);
  AddLobbySkins(root, walker);
  return {root, motor, walker, input};
}

PlayerRig AddPlayer(Scene& scene, Rect& hud, Vec3 position) {
  scene.Add("InputManager").Add<InputManager>();
  ExampleCharacterCamera& camera = AddOrbitCamera(scene);

  Object& root = scene.Add("Player", position);
  root.tag = kPlayerTag;
  root.SetLayer(Layer::Named("Player"));
  root.transform().SetRotation(Euler(0, 90, 0));
  root.Add<ShadowSpot>();
  auto& motor = root.Add<CharacterMotor>();
  motor.collidableLayers = ~LayerMask::Of({"Bot", "Loot"});
  MyCharacterController& walker = AddWalking(root);

  auto& input = root.Add<MyPlayer>();
  input.Character = walker;
  input.OrbitCamera = camera;
  // It sinks with a crouch, and so stays clear of a low ceiling.
  input.CameraFollowPoint = walker.MeshRoot->AddChild("FollowPoint", kUp);
  input.useInputCaching = true;
  // The carpet needs the walker and the camera, and AddControls needs the carpet as well as the
  // OrbitCamera set above.
  KoverController& carpet = AddCarpet(walker, motor, camera);
  AddControls(hud, input, carpet);

  PlayerCubeController& climber = AddClimbing(root, motor);
  Object& meshPlayer = walker.MeshRoot->AddChild("MeshPlayer");
  auto& hands = root.Add<course_modes::SlapHandManager>();
  hands.IsPlayer = true;
  // The skins' parent is handed over while still empty; AddPlayerSkins fills it below.
  hands.MeshesParent = meshPlayer;
  hands.audioClip = sounds::Slap();
  AddPlayerSkins(meshPlayer, root);
  return {root, motor, walker, climber, carpet, meshPlayer, hands};
}

}  // namespace tumble::kits
