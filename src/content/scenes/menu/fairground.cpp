/*
 * Builds the 3D park behind the menu and returns its camera, which the caller hands to the menu
 * manager. Foreground and Countryside each gather many shapes into one still Model, while the
 * moving things get objects of their own: the big wheel, its cabins and the parade's walkers. The
 * lawn lies at y = -0.3 and the props on it repeat that height, so it has to change in all of them
 * together. Scattered props draw from fixed seeds, which keeps the layout repeatable.
 */
#include "content/art/characters/character.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/scenes/menu/menu.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/environment.h"
#include "shell/menu/parade.h"
#include "shell/skins/animation_manager.h"
#include "shell/widgets/motion.h"

namespace tumble::scenes::menu {
namespace {

using namespace art;
using namespace art::palette;

void Spin(Object& object, float degreesPerSecond) {
  auto& spin = object.Add<shell::RotateObject>();
  spin.Z = 1;
  spin.rotationSpeed = degreesPerSecond;
}

void AddBigWheel(Object& park, Vec3 foot) {
  constexpr float kRadius = 8;
  constexpr float kSpeed = 6;
  constexpr int kCabins = 10;
  const Vec3 hub{0, kRadius + 2.5f, 0};

  Model stand;
  // The legs meet 0.8 behind the hub and the cabins hang 1 in front of it, on the camera's side,
  // which keeps both out of the turning frame's plane.
  for (const float x : {-4.0f, 4.0f}) stand.Rod({x, 0, 0.8f}, hub + Vec3(0, 0, 0.8f), 0.32f, kBlue);
  Object& wheel = AddModel(park, "BigWheel", stand, foot).AddChild("Wheel", hub);
  // Six degrees a second makes one full turn a minute.
  Spin(wheel, kSpeed);

  Model frame;
  frame.Ring(kRadius, 0.45f, {.color = kPink, .turn = {90, 0, 0}, .sides = 40})
      .Ring(kRadius / 2, 0.3f, {.color = kPanel, .turn = {90, 0, 0}, .sides = 30})
      .Sphere(1, {.color = kCoin});
  for (int i = 0; i < kCabins; ++i) {
    // Steps of 36 degrees from the top: cabin 0 hangs at {0, 8, 0} from the hub and cabin 5 at {0,
    // -8, 0}, which is 2.5 above the wheel's foot.
    const Vec3 rim = Euler(0, 0, 360.0f * static_cast<float>(i) / kCabins) * kUp * kRadius;
    frame.Rod({}, rim, 0.13f, kPanel);
    const Model cabin = Model()
                            .Cone(1.1f, 0.7f, {.at = {0, -0.2f, 0}, .color = props::Festive(i), .sides = 10})
                            .Rod({}, {0, -1.3f, 0}, 0.1f, kPanel)
                            .Cone(0.7f, 0.8f, {.at = {0, -1.6f, 0}, .color = props::Festive(i), .sides = 10}, 1);
    // Turning back as fast as the wheel turns keeps it hanging.
    Spin(AddModel(wheel, "Cabin", cabin, rim + Vec3(0, 0, -1)), -kSpeed);
  }
  // Comes after the loop because each pass still adds a spoke to the frame.
  Show(wheel, frame);
}

Model Foreground() {
  Model near;
  near.Cylinder(1.25f, 0.3f, {.at = {3, -0.15f, 0}, .color = kPink, .sides = 32})
      .Striped(kPanel, 16)
      .Ring(1.25f, 0.16f, {.at = {3, -0.06f, 0}, .color = kCoin, .sides = 32})
      .Box({80, 0.1f, 3}, {.at = {0, -0.3f, 8}, .color = kSand})
      .Add(props::Tent(kVip), {.at = {20.5f, -0.3f, 19}, .turn = {0, 30, 0}})
      .Add(props::Tent(kPink), {.at = {-20, -0.3f, 20}, .turn = {0, -30, 0}})
      .Add(props::Tent(kBlue), {.at = {2, -0.3f, 24}});
  for (float x = -24; x < 24; x += 6) {
    near.Rod({x, -0.3f, 10}, {x, 3.9f, 10}, 0.08f, kPanel).Add(props::Bunting({x, 3.8f, 10}, {x + 6, 3.8f, 10}));
  }
  RandomStream random(3);
  for (int i = 0; i < 5; ++i) {
    // Drawn once per colour, so both bunches lean alike; the last term fans the five balloons out
    // from -20 to 20 degrees.
    const Vec3 lean{random.Range(-14, 14), 0, 10 * static_cast<float>(i - 2)};
    for (const float x : {-9.0f, 10.5f})
      near.Add(props::Balloon(props::Festive(i)), {.at = {x, -0.3f, 4}, .turn = lean});
  }
  for (int i = 0; i < 70; ++i) {
    const Vec3 at{random.Range(-10, 14), -0.3f, random.Range(-1, 6)};
    // Keeps flowers off the round platform at x = 3, whose radius is 1.25. A rejected flower is
    // not replaced, so 70 is an upper limit.
    if (Distance(at, {3, 0, 0}) > 1.8f)
      near.Add(props::Flower(i % 2 ? kPink : kPanel), {.at = at, .scale = Vec3(0.6f)});
  }
  return near;
}

Model Countryside() {
  Model far;
  RandomStream random(8);
  for (float x = -190; x < 200; x += 42) {
    // A flattened sphere makes a hill: radius 40 at a vertical scale of 0.5 rises 20 above its
    // centre.
    far.Sphere(random.Range(30, 44), {.at = {x, -2, random.Range(120, 170)},
                                      .color = Lerp(kGrass, kLeaf, random.Value()),
                                      .scale = {1, random.Range(0.3f, 0.55f), 1}});
  }
  for (float x = -56; x < 60; x += 6.5f) {
    far.Add(props::Tree(), {.at = {x, -0.3f, random.Range(38, 50)}, .scale = Vec3(random.Range(1, 1.7f))});
  }
  return far.Add(props::HotAirBalloon(kCoin), {.at = {-68, 22, 80}})
      .Add(props::HotAirBalloon(kWater), {.at = {70, 25, 84}});
}

/// Along the sandy path, from beyond one edge of the widest screen to beyond the other.
void AddParade(Object& park) {
  constexpr float kPace = 4;  // Metres a second.
  // A little below the path, since each leg of the walk arches upwards.
  const auto point = [&](float x) -> Object& { return park.AddChild("ParadePoint", {x, -0.36f, 8}); };

  Object& walkers = park.AddChild("Parade");
  auto& parade = walkers.Add<shell::MeshCycle>();
  parade.StartPos = point(-15.5f);
  parade.waypoints = {point(-3.5f), point(8.5f)};
  parade.EndPos = point(20.5f);
  parade.waveAmplitudeY = 0.03f;
  for (int skin = 0; skin < kSkinCount; ++skin) {
    Object& walker = AddSkin(walkers, skin);
    walker.SetActive(false);
    walker.transform().SetLocalRotation(Euler(0, 90, 0));
    walker.Add<shell::AnimCorrect>();
    // Here kPace feeds only the walk animation. It has to match the speed at which the walkers are
    // carried along, or their feet appear to slide.
    walker.Get<Animator>()->SetFloat("forward", kPace);
    parade.meshes.push_back(walker);
  }
}

}  // namespace

Object& AddFairground(Scene& scene) {
  Object& park = scene.Add("Fairground");
  park.Add<Environment>();
  AddExpanse(scene, "Lawn", {0, -0.3f, 0}, materials::Patterned(), kGrass);
  AddModel(park, "Foreground", Foreground());
  // The far scenery is a separate object so that its shadows can be turned off without touching
  // the foreground's.
  Show(park.AddChild("Countryside"), Countryside()).castsShadow = false;
  AddBigWheel(park, {25, -0.3f, 36});
  AddParade(park);

  Object& camera = scene.Add("Camera", {0, 1.5f, -5});
  camera.Add<Camera>().fieldOfView = 50;
  return camera;
}

}  // namespace tumble::scenes::menu
