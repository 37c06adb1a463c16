/*
 * Builds the stages of a causeway in the local frames of a StageSite, where z runs from 0 at the
 * far edge of the pad behind to `span` at the near edge of the pad ahead. Each Build lays its deck
 * and records the route as it goes, so its Go and Cross calls stand in the order of the crossing.
 * What stands still goes under `scenery`, whose meshes are merged, and what moves under `moving`.
 */
#include "content/kits/course/causeway_stages.h"

#include "content/art/palette.h"
#include "content/art/scenery.h"
#include "content/kits/climbing_kit.h"
#include "course/kill_zones.h"
#include "course/trigger_props.h"
#include "course_modes/moving_props.h"
#include "shell/widgets/motion.h"

namespace tumble::kits::stages {
namespace {

using namespace art;
using namespace art::palette;
using enum RouteStep::Move;
constexpr float kMargin = StageSite::kMargin;

constexpr float kWidth = 3;  ///< Of the causeway.

/// A frame over the causeway at `z`, holding something `height` above the deck. It stands clear of the deck's edges.
Model Gantry(float z, float height) {
  constexpr float kSide = 2.3f;
  Model gantry;
  for (const float x : {-kSide, kSide}) gantry.Rod({x, -1.5f, z}, {x, height + 0.3f, z}, 0.16f, kWood);
  gantry.Box({2 * kSide + 0.6f, 0.4f, 0.5f}, {.at = {0, height + 0.4f, z}, .color = kWood});
  return gantry;
}

}  // namespace

// The rope is a child hung kRadius below the axle, so turning the axle alone carries its trigger,
// kill component and model round together. At 120 degrees a second it comes by every 3 s.
void TurningRope::Build(StageSite& site) const {
  constexpr float kThickness = 0.3f;
  const float length = site.span;
  site.Floor({0, 0, length / 2}, {kWidth, length});

  // Turned so that its own x runs along the causeway, which is the axle.
  Object& axle = site.moving.AddChild("Axle", {0, kAxleHeight, length / 2});
  axle.transform().SetLocalRotation(Euler(0, -90, 0));
  auto& turning = axle.Add<shell::RotateObject>();
  turning.X = 1;
  turning.rotationSpeed = degreesPerSecond;

  // At the bottom of the turn the centre line is 3.2 - 3 = 0.2 m above the deck and the underside,
  // half of kThickness lower, 0.05 m.
  Object& rope = axle.AddChild("Rope", kDown * kRadius);
  rope.Add<BoxCollider>(Vec3(length, kThickness, kThickness)).SetTrigger(true);
  if (flingsBots) {
    rope.Add<course::kill_palka>();
  } else {
    rope.Add<course::kill>().KillOnlyPlayer = true;
  }
  Model cord;
  cord.Cylinder(kThickness / 2, length, {.color = kHazard, .turn = {0, 0, 90}, .sides = 10}, 0.04f).Striped(kPanel, 12);
  // The handles that turn it, one at each end.
  for (const float end : {-length / 2, length / 2}) {
    // Each arm reaches from the rope back up to the axle, so its ball stays in place while the arm
    // turns.
    cord.Rod({end, 0, 0}, {end, kRadius, 0}, 0.07f, kInk).Sphere(0.28f, {.at = {end, kRadius, 0}, .color = kCoin});
  }
  Show(rope, cord, materials::Glowing());
  AddModel(site.scenery, "Gantries", Model().Add(Gantry(-0.4f, kAxleHeight)).Add(Gantry(length + 0.4f, kAxleHeight)));

  // Its passes are the same all along, so one step covers the whole stretch, and a body's width beyond.
  site.Go(Skip, {0, 0, length + 1.5f}, rope);
}

// Each piece has a gap before it, and the last ends flush with the pad ahead. A span of 24 with
// three gaps of 3 m gives pieces at 3 to 8, 11 to 16 and 19 to 24. `count` must be at least 1.
void Gaps::Build(StageSite& site) const {
  const float piece = (site.span - gap * static_cast<float>(count)) / static_cast<float>(count);
  site.Go(Walk, site.botsTakeOff = kForward * -kMargin);
  for (int i = 0; i < count; ++i) {
    const auto nth = static_cast<float>(i);
    site.Block({0, 0, gap * (nth + 1) + piece * (nth + 0.5f)}, {kWidth, piece});
  }
}

// The foot and the top take 4 m each and the steps share the rest. A span of 20 gives three steps
// of 4 m, at heights 4, 2 and 0 for a wall of 6.
void ClimbAndDescend::Build(StageSite& site) const {
  constexpr float kFoot = 4;  ///< Where the wall rises.
  constexpr float kTop = 4;   ///< How deep its top is.
  const Vec3 foot = kForward * kFoot;
  const Vec3 ledge = foot + kUp * height;
  site.Floor(foot / 2.0f, {kWidth, kFoot});
  site.Go(Walk, site.botsTakeOff = foot - kForward * 1.3f);
  site.Floor(ledge + kForward * (kTop / 2), {kWidth, kTop}, height + 0.9f);
  site.Cross(Climb, ledge + kForward * 1.2f, ledge + kForward * (kTop - kMargin));
  // The rope's working part hangs from the course and not from the streamed section; only its
  // picture is scenery.
  AddRope(site.lasting, foot, height);
  AddModel(site.scenery, "Rope", RopeModel(height), foot);

  const float stepLength = (site.span - kFoot - kTop) / static_cast<float>(steps);
  for (int i = 1; i <= steps; ++i) {
    const float y = height * static_cast<float>(steps - i) / static_cast<float>(steps);
    const Vec3 top{0, y, kFoot + kTop + stepLength * (static_cast<float>(i) - 0.5f)};
    site.Floor(top, {kWidth, stepLength}, y + 0.9f);
    // Both ends lie kMargin inside the step, so a step must be longer than twice that.
    site.Cross(Jump, top - kForward * (stepLength / 2 - kMargin), top + kForward * (stepLength / 2 - kMargin));
  }
}

// The block is over the deck while within 1.5 + 0.8 = 2.3 m of the middle. A swing of 3 m clears
// the edge by 0.7 m; one below 2.3 m would leave no moment when the full width is free.
void SwingingWave::Build(StageSite& site) const {
  constexpr Vec3 kBlock{1.6f, 2.2f, 0.8f};
  const float middle = site.span / 2;
  site.Floor({0, 0, middle}, {kWidth, site.span});

  Object& wave = AddHazard(site.moving, "Wave", kForward * middle, kBlock);
  wave.Add<course::KillWave>().KillOnlyPlayer = true;
  auto& swing = wave.Add<course_modes::OscillateTransform>();
  swing.enableMove = true;
  swing.moveDirection = kRight;
  swing.moveAmplitude = amplitude;
  swing.moveFrequency = hertz;
  AddModel(site.scenery, "Gantries", Model().Add(Gantry(middle - 1, kBlock.y)).Add(Gantry(middle + 1, kBlock.y)));

  site.Go(Walk, kForward * (middle - 2.2f));
  site.Go(Slip, kForward * (middle + kBlock.z / 2 + 1.2f), wave);
}

// The gap is centred in the span and the raft in the gap. With a span of 20 and the defaults, the
// deck breaks from 6 to 14 and the raft lies from 8 to 12, which leaves 2 m to jump on each side.
void HangingRopes::Build(StageSite& site) const {
  constexpr float kBeamHeight = 7;
  const float nearEdge = (site.span - gap) / 2;
  const float farEdge = nearEdge + gap;
  site.Floor(kForward * (nearEdge / 2), {kWidth, nearEdge});
  site.Go(Walk, site.botsTakeOff = kForward * (nearEdge - kMargin));

  // One raft hangs from the ropes, with a jump onto it and another off it.
  const float first = nearEdge + (gap - pitch * static_cast<float>(ropes - 1)) / 2;
  const float last = first + pitch * static_cast<float>(ropes - 1);
  const Vec3 raft{0, 0, (first + last) / 2};
  site.Block(raft, {kWidth - 0.6f, last - first});
  Model gear = Model().Add(Gantry(first - 0.3f, kBeamHeight)).Add(Gantry(last + 0.3f, kBeamHeight));
  gear.Box({0.5f, 0.4f, last - first + 1.2f}, {.at = {0, kBeamHeight + 0.4f, raft.z}, .color = kWood});
  for (int i = 0; i < ropes; ++i) {
    const float z = first + pitch * static_cast<float>(i);
    for (const float x : {-1.1f, 1.1f}) gear.Rod({x, 0, z}, {x * 0.2f, kBeamHeight + 0.3f, z}, 0.06f, kSand);
  }
  AddModel(site.scenery, "Ropes", gear);

  site.Floor(kForward * ((farEdge + site.span) / 2), {kWidth, site.span - farEdge});
  site.Cross(Jump, kForward * (farEdge + 1.2f), kForward * (site.span - kMargin));
}

// With the defaults the gap runs from 5 to 14 and the raft's centre from 6.55 to 12.45, so 0.3 m
// stays open at either end. The gap must exceed 3.1 m for the raft to travel at all.
void BeamAndRaft::Build(StageSite& site) const {
  constexpr float kRaft = 2.5f;
  const float farEdge = beamLength + gap;
  site.Floor(kForward * (beamLength / 2), {beamWidth, beamLength});
  // Too narrow for the bots' mesh: their link starts on the rest before it.
  site.botsTakeOff = kForward * -kMargin;
  site.Go(Walk, kForward * (beamLength - kMargin));

  const Vec3 start = kForward * (beamLength + 0.3f + kRaft / 2);
  const Vec3 stop = kForward * (farEdge - 0.3f - kRaft / 2);
  Object& raft = AddPlatform(site.moving, start, Vec2(kRaft), kPanel).object();
  site.Shuttle(raft, start, stop, seconds);
  site.Go(Board, start, raft);
  // The raft has carried its rider along, so the next step must start from `stop` and not from
  // `start`.
  site.takeOff = stop;

  site.Floor(kForward * ((farEdge + site.span) / 2), {kWidth, site.span - farEdge});
  site.Go(Alight, kForward * (farEdge + 0.7f), raft);
  site.Go(Walk, kForward * (site.span - kMargin));
  site.LinkBots(kForward * (farEdge + 0.7f), kForward * (site.span - kMargin));
}

}  // namespace tumble::kits::stages
