/*
 * Lays a straight obstacle run along +x above the sea, then builds the harbour scenery round it.
 * One course kit object takes the segments, then the finish, then the sea as the floor that kills,
 * and dresses the plaza last. The scenery functions put plain models together and hang them under
 * parent objects. They share only the constants below with the course: pilings, buoys and the
 * nearer lighthouse follow the paid length, while boats and gulls are spaced by numbers of their
 * own.
 */
#include "content/scenes/rope_run.h"

#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/kits/course/causeway_stages.h"
#include "content/kits/course/course_kit.h"
#include "course_modes/moving_props.h"
#include "platform/core/random.h"
#include "platform/graphics/environment.h"
#include "rendering/surface_textures.h"
#include "shell/widgets/motion.h"

namespace tumble::scenes {
namespace {

using namespace art;
using namespace art::palette;
using kits::CourseKit;
using namespace kits::stages;

constexpr float kDeck = 10;  ///< The causeway's height above the sea.
constexpr float kSegment = 20;
// Equals the segments' total, ten of kSegment in BuildRopeRun: 10 x 20 = 200. Adding or dropping a
// segment means changing this too, or the paid length no longer matches the course.
constexpr float kPaid = 200;
constexpr float kIsland = 15;

/// The posts that carry the causeway, in stretches, so that what is out of sight is not drawn.
void AddPilings(Scene& scene) {
  Object& pilings = scene.Add("Pilings");
  // Stretches start at -4, 36, 76, 116, 156 and 196. The std::min cuts the last one at 200 + 15 =
  // 215, so it has five rows of posts where the others have ten.
  for (float from = -4; from < kPaid + kIsland; from += 40) {
    Model stretch;
    for (float x = from; x < std::min(from + 40, kPaid + kIsland); x += 4) {
      // The feet go 1 m below the sea, which lies at 0, and the heads stop 0.8 m short of the
      // deck's height.
      for (const float z : {-1.3f, 1.3f}) stretch.Rod({x, -1, z}, {x, kDeck - 0.8f, z}, 0.22f, Darker(kWood, 0.2f));
      stretch.Rod({x, kDeck * 0.45f, -1.3f}, {x, kDeck * 0.45f, 1.3f}, 0.1f, kWood);
    }
    Show(pilings.AddChild("Stretch"), stretch);
  }
  // The quay under the plaza, and its ladder of tyres.
  Model quay;
  // Its face towards the run is at x = -20 + 40.6 / 2 = 0.3, so the tyres at 0.4 stand out from it
  // instead of being buried.
  quay.Box({40.6f, kDeck - 2, 30.6f}, {.at = {-20, kDeck / 2 - 2, 0}, .color = kStone}, 0.3f);
  for (float z = -12; z <= 12; z += 6) {
    quay.Ring(0.8f, 0.35f, {.at = {0.4f, kDeck - 4.5f, z}, .color = kInk, .turn = {0, 0, 90}});
  }
  Show(pilings.AddChild("Quay"), quay);
}

// Built with the bow towards +x and y = 0 at the water, which the placing and turning in
// AddHarbour count on.
Model Boat(Color hull, bool sail) {
  Model boat;
  boat.Box({7, 1.6f, 2.8f}, {.at = {0, 0.6f, 0}, .color = hull}, 0.3f)
      .Wedge({2.6f, 1.6f, 2.8f}, {.at = {4.6f, 0.6f, 0}, .color = hull, .turn = {0, 0, 0}})
      .Box({7.2f, 0.3f, 3}, {.at = {0, 1.5f, 0}, .color = kPanel}, 0.1f);
  if (sail) {
    boat.Rod({0.5f, 1.5f, 0}, {0.5f, 9, 0}, 0.12f, kWood)
        .Wedge({0.1f, 6.5f, 3.6f}, {.at = {-1.4f, 5.2f, 0}, .color = kPanel, .turn = {0, 90, 0}});
  } else {
    boat.Box({2.6f, 1.8f, 2.2f}, {.at = {-1, 2.5f, 0}, .color = kPanel}, 0.2f)
        .Box({2.9f, 0.3f, 2.5f}, {.at = {-1, 3.5f, 0}, .color = kHazard}, 0.1f)
        .Cylinder(0.3f, 1.2f, {.at = {-1.7f, 4.2f, 0}, .color = kInk});
  }
  return boat;
}

Model Lighthouse() {
  Model tower;
  tower.Cylinder(7, 3, {.at = {0, 1, 0}, .color = kStone, .sides = 12}, 0.5f);
  // Bands are spaced by their own height, so they stack without gaps: the first, centred at 4,
  // starts at 2.5, where the base ends. Radii shrink from 2.4 to 1.8.
  for (int band = 0; band < 6; ++band) {
    const float radius = 2.4f - 0.12f * static_cast<float>(band);
    tower.Cylinder(radius, 3,
                   {.at = {0, 4 + 3.0f * static_cast<float>(band), 0}, .color = band % 2 ? kPanel : kHazard});
  }
  tower.Cylinder(2.2f, 0.5f, {.at = {0, 21.8f, 0}, .color = kInk})
      .Cylinder(1.2f, 2.2f, {.at = {0, 23.2f, 0}, .color = kCoin})
      .Cone(1.7f, 1.6f, {.at = {0, 24.4f, 0}, .color = kHazard});
  return tower;
}

Model Buoy(Color color) {
  return Model()
      .Cylinder(0.7f, 1, {.at = {0, 0.3f, 0}, .color = color})
      .Cone(0.5f, 1.6f, {.at = {0, 1.6f, 0}, .color = kPanel})
      .Sphere(0.25f, {.at = {0, 2.5f, 0}, .color = color});
}

Model Gull() {
  return Model()
      .Sphere(0.3f, {.color = kWhite, .scale = {1.8f, 1, 1}})
      .Box({0.5f, 0.06f, 1.8f}, {.at = {0, 0.1f, 0}, .color = kWhite, .turn = {12, 0, 0}}, 0.02f)
      .Cone(0.1f, 0.25f, {.at = {0.6f, 0, 0}, .color = kCoin, .turn = {0, 0, -90}});
}

/// Boats, buoys, piers and a lighthouse on both sides of the causeway, and gulls over it.
void AddHarbour(Scene& scene) {
  // With a constant seed the boats depend on the order of the draws. Each boat takes three (x, z,
  // heading), so one more draw in the loop moves every boat after it.
  RandomStream random(6);
  Object& harbour = scene.Add("Harbour");
  for (int i = 0; i < 10; ++i) {
    const float side = i % 2 ? 1 : -1;
    // Braces evaluate left to right, so x is drawn before z; a call in parentheses would not
    // promise that. At 16 or more from the middle line, boats stay outside the buoys at 8.
    const Vec3 at{-10 + 24 * static_cast<float>(i) + random.Range(-4, 4), 0, side * random.Range(16, 34)};
    Object& boat = AddModel(harbour, "Boat", Boat(props::Festive(i), i % 3 != 0), at);
    // The half turn makes boats on the +z side head back towards the start and those on the other
    // side towards the finish, each up to 30 degrees off.
    boat.transform().Rotate({0, random.Range(-30, 30) + (side > 0 ? 180 : 0), 0});
    auto& bob = boat.Add<course_modes::OscillateTransform>();
    bob.enableMove = true;
    bob.moveAmplitude = 0.25f;
    bob.moveFrequency = 0.3f;
    // A different phase for each boat keeps them from bobbing in step.
    bob.movePhase = static_cast<float>(i);
  }
  Model buoys;
  for (float x = 10; x < kPaid; x += 25) {
    for (const float z : {-8.0f, 8.0f}) buoys.Add(Buoy(z < 0 ? kHazard : kGo), {.at = {x, 0, z}});
  }
  Show(harbour.AddChild("Buoys"), buoys);

  // Jetties off the quay, with their boats tied up.
  Model jetties;
  for (const float z : {-24.0f, 24.0f}) {
    // The centre works out at 24 x 0.85 + 2 = 22.4, so the 16 m deck runs from 14.4 to 30.4 and
    // overlaps the quay's edge at 15.3, leaving no gap.
    jetties.Box({4, 0.5f, 16}, {.at = {-14, 2.5f, z * 0.85f + (z < 0 ? -2 : 2)}, .color = kWood}, 0.1f);
    for (float offset = -7; offset <= 7; offset += 3.5f) {
      for (const float x : {-15.8f, -12.2f}) {
        jetties.Rod({x, -1, z * 0.85f + (z < 0 ? -2 : 2) + offset}, {x, 3.2f, z * 0.85f + (z < 0 ? -2 : 2) + offset},
                    0.2f, Darker(kWood, 0.2f));
      }
    }
  }
  Show(harbour.AddChild("Jetties"), jetties);

  AddModel(harbour, "Lighthouse", Lighthouse(), {kPaid + 30, -1, -22});
  AddModel(harbour, "FarLighthouse", Lighthouse(), {-60, -1, 46}).transform().SetLocalScale(Vec3(1.3f));

  // They circle over the run, each flock round its own centre.
  for (int flock = 0; flock < 4; ++flock) {
    // Only this centre turns; the gulls are its children and are carried round with it.
    // Neighbouring flocks turn opposite ways.
    Object& centre = harbour.AddChild("Gulls", {20 + 55 * static_cast<float>(flock), kDeck + 14, flock % 2 ? 9 : -9});
    auto& circling = centre.Add<shell::RotateObject>();
    circling.Y = 1;
    circling.rotationSpeed = flock % 2 ? 24 : -30;
    for (int gull = 0; gull < 3; ++gull) {
      // Three gulls 120 degrees apart, each 1 m higher and 1 m further out than the one before:
      // radii 7, 8 and 9.
      const float angle = 120 * static_cast<float>(gull);
      AddModel(centre, "Gull", Gull(), Euler(0, angle, 0) * Vec3(0, static_cast<float>(gull), 7 + gull))
          .transform()
          .Rotate({0, angle + 90, 0});
    }
  }
}

}  // namespace

void BuildRopeRun(Scene& scene) {
  CourseKit course(scene, {.goal = "Jump the ropes! Every metre pays 10 coins",
                           .colors = {kBlue, Lighter(kWood, 0.35f), Color::Hex(0x7FD3F7), kSand},
                           .plaza = Color::Hex(0xFFEFC6),
                           .height = kDeck,
                           .rides = false,
                           .paidLength = kPaid});
  // The ropes speed up along the run, from one turn in 3 s here to one in 1.8 s at 200 degrees a
  // second.
  course.Segment(TurningRope{.degreesPerSecond = 120}, kSegment);
  course.Segment(TurningRope{.degreesPerSecond = 135, .flingsBots = true}, kSegment);
  course.Segment(Gaps{}, kSegment);
  course.Segment(TurningRope{.degreesPerSecond = 150}, kSegment);
  course.Segment(ClimbAndDescend{}, kSegment);
  course.Segment(SwingingWave{}, kSegment);
  course.Segment(TurningRope{.degreesPerSecond = 175}, kSegment);
  course.Segment(HangingRopes{}, kSegment);
  course.Segment(BeamAndRaft{}, kSegment);
  course.Segment(TurningRope{.degreesPerSecond = 200}, kSegment);
  course.FinishRun(kIsland);
  course.AddRunRoamers(5);

  Object& sea = AddSea(scene, {kPaid / 2, 0, 0}, 150);
  sea.Add<rendering::TextureScroller>();
  // The height 0 is the sea's own level; move one and the other has to follow.
  course.AddDeadlyFloor(sea, 0);

  Environment& weather = scene.Add("Harbour light").Add<Environment>();
  weather.fog = {.start = 50, .end = 300};
  AddPilings(scene);
  AddHarbour(scene);
  course.DressPlaza();
}

}  // namespace tumble::scenes
