/*
 * Assembles a helicopter ride around one manager component that sits on the site and links all the
 * parts. A slow-turning display model stands on the deck behind a fence, while the craft that
 * really flies is a separate object at the root of the scene, with its own camera, sounds and
 * controls. Keys and on-screen buttons both go through the control panel, which passes its input
 * on to the flight component. The order of construction matters, because the later steps read the
 * start point, the player and the controls from what the earlier ones stored.
 */
#include "content/kits/course/helipad.h"

#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/art/synth.h"
#include "content/kits/course/price_sign.h"
#include "content/kits/course/solids.h"
#include "content/kits/screen_order.h"
#include "course/player/player_check.h"
#include "course_modes/helicopter.h"
#include "platform/audio/audio_source.h"
#include "platform/core/screen.h"
#include "platform/graphics/camera.h"
#include "platform/physics/step_smoothing.h"
#include "shell/wallet/money_manager.h"
#include "shell/widgets/motion.h"

namespace tumble::kits {
namespace {

using namespace art;
using namespace art::palette;
using namespace course_modes;

constexpr float kDeck = 10;
// Half a metre beyond the deck's centre. The fence, 6 m deep, then runs from z 2.5 to 8.5 and
// leaves more room in front, where the price sign stands, than the 1.5 m behind.
constexpr Vec3 kMiddle{0, 0, 5.5f};

// One noise burst of 0.08 s repeats every 0.11 s, which makes about nine beats a second. The cache
// key lets all callers share a single clip.
AudioClip& RotorBeat() {
  return Assets::Cached("sound/RotorBeat", []() -> AudioClip& {
    return Synthesise({.notes = {{.seconds = 0.08f, .hertz = 420, .glideTo = 160, .timbre = Timbre::Noise}},
                       .loudness = 0.3f,
                       .loopSeconds = 0.11f});
  });
}

/// The course's tune gives way while the ride's own is heard. It stands beside the pad, which is never switched off.
class MusicHandOver : public Component {
 public:
  Ref<AudioSource> ride, course;

 private:
  // Playing is not enough as a test, since the ride's music already runs at volume 0 from the
  // take-off and would silence the course's tune unheard. Checking each frame also brings that
  // tune back without any event. Neither ref is checked for null, so both have to be set before
  // the first frame.
  void OnFrame() override { course->muted = ride->IsPlaying() && ride->volume > 0; }
};

/// Facing z, on skids at its origin.
Object& AddHelicopterModel(Object& parent, float rotorSpeed) {
  Model hull;
  hull.Sphere(1.1f, {.at = {0, 1.45f, 0}, .color = kCoin, .scale = {1, 0.9f, 1.35f}})
      .Sphere(0.85f, {.at = {0, 1.62f, 0.72f}, .color = Lighter(kWater, 0.4f), .scale = {1, 0.8f, 1}})
      .Rod({0, 1.6f, -1}, {0, 1.9f, -3.3f}, 0.22f, kCoin)
      .Box({0.14f, 1.1f, 0.6f}, {.at = {0, 2.2f, -3.3f}, .color = kPink, .turn = {-15, 0, 0}})
      .Box({1.3f, 0.12f, 0.45f}, {.at = {0, 1.9f, -3.1f}, .color = kPink})
      .Rod({0, 2.3f, 0}, {0, 2.8f, 0}, 0.12f, kInk);
  for (const float x : {-0.85f, 0.85f}) {
    hull.Rod({x, 0.12f, -1.1f}, {x, 0.12f, 1.3f}, 0.1f, kBlue);
    for (const float z : {-0.55f, 0.6f}) hull.Rod({x, 0.12f, z}, {x / 2, 0.8f, z}, 0.07f, kBlue);
  }
  const Model blades = Model()
                           .Box({5, 0.07f, 0.35f}, {.color = kPanel})
                           .Box({0.35f, 0.07f, 5}, {.color = kPanel})
                           .Sphere(0.25f, {.color = kPink});
  Object& model = AddModel(parent, "Model", hull);
  // The rotor is a child at the top of the mast, so it turns alone, and it is hidden together with
  // the model that is returned.
  auto& rotor = AddModel(model, "Rotor", blades, kUp * 2.8f).Add<shell::RotateObject>();
  rotor.Y = 1;
  rotor.rotationSpeed = rotorSpeed;
  return model;
}

// Needs `StartPointHelicopter` and `_player` set in the manager, and the player's checkpoints
// manager in place, since all are read here.
ControlPanel& AddFlier(Scene& scene, Helicoptermanager& manager, course::HelicopterCheck::Axis courseAxis) {
  Object& flier = scene.Add("Helicopter", manager.StartPointHelicopter->transform().position());
  // The sphere spans 0.05 to 2.65 m in height, so it covers the hull but neither the blade tips
  // nor the tail.
  flier.Add<SphereCollider>(1.3f, kUp * 1.35f);
  flier.Add<StepSmoothing>();
  manager.heicon = flier.Add<HelicopterFlight>();
  // Manager, flight and activation all refer to this one model, so replacing it means changing all
  // three.
  manager._helicopterModel = manager.heicon->hull = AddHelicopterModel(flier, 800);
  flier.Add<HelActivation>().model = manager._helicopterModel;

  auto& tracker = flier.Add<course::HelicopterCheck>();
  tracker.checkPointsManager = manager._player->checkPointsManager;
  tracker.searchAxis = courseAxis;
  auto& beat = flier.Add<AudioSource>();
  beat.clip = RotorBeat();
  beat.loops = beat.playsWhenEnabled = true;
  // Tilted down by 16 degrees, the view drops about 2.9 m over the 10 m to the craft and so passes
  // just above the rotor, which is at 2.8 m.
  flier.AddChild("ChaseCamera", {0, 6, -10}).Add<Camera>().transform().Rotate({16, 0, 0});

  auto& controls = flier.Add<ControlPanel>();
  controls.SpeedUp = Key::LeftShift;
  // It plays unheard from the take-off, until the music key turns it up. Up it stays, for later rides too.
  controls.MusicSound = flier.Add<AudioSource>();
  controls.MusicSound->clip = sounds::FlightMusic();
  controls.MusicSound->loops = controls.MusicSound->playsWhenEnabled = true;
  controls.MusicSound->volume = 0;
  controls.Helicoptermanager = manager;
  // Relies on `heicon`, which was set further up.
  controls.KeyPressed.Subscribe(*manager.heicon, &HelicopterFlight::SetControls);
  return controls;
}

Object& AddFlightButtons(Scene& scene, ControlPanel& controls) {
  using Hold = void (ControlPanel::*)();
  Rect& screen = ui::AddScreen(scene, "FlightControls", order::kScene);
  // Press and release call a pair of methods that has to match: with the wrong release, a
  // direction would stay switched on after the finger lifts.
  const auto hold = [&](const char* name, const char* emoji, Vec2 corner, Vec2 at, Hold press, Hold release) {
    Button& button = ui::AddRoundButton(screen, name, emoji, Spot::At(corner, at, {170, 170}));
    button.onPress.Subscribe(controls, press);
    button.onRelease.Subscribe(controls, release);
  };
  hold("FlyForward", "🔼", anchor::kBottomLeft, {170, 300}, &ControlPanel::ONForward, &ControlPanel::offforward);
  hold("FlyBack", "🔽", anchor::kBottomLeft, {170, 20}, &ControlPanel::ONBack, &ControlPanel::offback);
  hold("TurnLeft", "↩", anchor::kBottomLeft, {20, 160}, &ControlPanel::ONLeft, &ControlPanel::offleft);
  hold("TurnRight", "↪", anchor::kBottomLeft, {320, 160}, &ControlPanel::ONRight, &ControlPanel::offright);
  hold("Rise", "⏫", anchor::kBottomRight, {-70, 260}, &ControlPanel::ONUp, &ControlPanel::offup);
  hold("Sink", "⏬", anchor::kBottomRight, {-70, 60}, &ControlPanel::ONDown, &ControlPanel::offdown);
  ui::AddButton(screen, "Get out", Spot::At(anchor::kTopLeft, {}, {310, 130}))
      .Bind(controls, &ControlPanel::OnGoOutfromHelicopter);
  // The buttons are built on every platform, the key hints only where there is a keyboard. The
  // text is fixed, so a change of key, such as `SpeedUp` in `AddFlier`, has to be repeated here.
  if (!Screen::IsMobile()) {
    ui::AddHeadline(screen, "Shift rises, C sinks, WASD flies, Q and E turn, Space gets out, M plays music",
                    Spot::At(anchor::kTop, {0, -140}, {1200, 56}), 38);
  }
  // Hidden until the ride; the manager holds this object as `helicoptermobilecontroller`.
  screen.object().SetActive(false);
  return screen.object();
}

void AddFence(Object& site, Rect& hud, Helicoptermanager& manager) {
  constexpr Vec3 kFence{8, 9, 6};  // Too high for the jump boots.
  Model ropes;
  Vec3 corner{kFence.x / 2, 0, kFence.z / 2};
  for (int side = 0; side < 4; ++side) {
    // Flips x and z by turns to walk round the rectangle: from (4, 3) to (-4, 3), (-4, -3), (4,
    // -3) and back to (4, 3). Each round sets one post and the rope to the next.
    const Vec3 next = corner * (side % 2 ? Vec3(1, 1, -1) : Vec3(-1, 1, 1));
    ropes.Rod(corner, corner + kUp * 1.2f, 0.12f, kCoin).Rod(corner + kUp, next + kUp, 0.07f, kVip);
    corner = next;
  }
  manager.ColliderBlock = AddModel(site, "Fence", ropes, kMiddle);
  // The ropes are 1.2 m high, but the collider is one solid block that fills the whole enclosure
  // and keeps runners away from the boarding trigger. It sits on the fence's own object, so
  // switching that off clears both.
  AddSolidBox(*manager.ColliderBlock, kFence, kUp * (kFence.y / 2));
  manager.canvas3d = site.AddChild("ForSale", kMiddle - kForward * (kFence.z / 2));
  AddPriceSign(*manager.canvas3d, hud, *manager._player->MoneyManager,
               {.shopType = "helicopter", .title = "Helicopter", .pitch = "Fly wherever you like!"});
}

}  // namespace

void AddHelipad(Scene& scene, Object& site, Rect& hud, course::PlayerCheck& player,
                course::HelicopterCheck::Axis courseAxis) {
  AddPlatform(site, kForward * (kDeck / 2), Vec2(kDeck), kStone, 3);
  AddModel(site, "Circle", Model().Ring(2.6f, 0.25f, {.color = kPanel, .sides = 28}), kMiddle);

  auto& manager = site.Add<Helicoptermanager>();
  manager._player = player;
  manager.mobileUiToHide = hud.object();
  manager.StartPointHelicopter = site.AddChild("Stand", kMiddle);
  manager.StartPointHelicopter->transform().Rotate({0, -90, 0});
  // At z -0.5, just before the deck's near edge and well outside the fence, so a player put there
  // does not land inside the block. Both fields share this one object.
  manager.StartPointPlayer = manager.Palka = site.AddChild("Exit", kMiddle - kForward * 6.0f);
  manager._viewHelicopter = AddHelicopterModel(*manager.StartPointHelicopter, 40);

  // Spans z 4 to 7 and 1.5 m to either side, entirely within the fence.
  Object& door = AddZone(site, "Boarding", kMiddle, Vec3(3));
  door.Add<HelicopterTrig>().Helicoptermanager = manager;
  manager.BoxCollider = door.Get<BoxCollider>();
  ControlPanel& controls = AddFlier(scene, manager, courseAxis);
  manager.helicoptermobilecontroller = AddFlightButtons(scene, controls);
  // Looked up once, so the scene's music has to exist before this call. Without it there is no
  // hand-over, and the ride works all the same.
  if (const Ref<Object> music = scene.FindNamed("Music")) {
    auto& handOver = site.Add<MusicHandOver>();
    handOver.ride = controls.MusicSound;
    handOver.course = music->Get<AudioSource>();
  }
  AddFence(site, hud, manager);
  player.MoneyManager->helicoptermanager = manager;
}

}  // namespace tumble::kits
