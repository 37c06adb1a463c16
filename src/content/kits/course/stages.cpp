/*
 * Turns a few numbers per stage into floors, hazards, route steps and bot links, all through the
 * StageSite that is passed in. Each Build works from the near pad towards the far one, and a step
 * starts where the one before left `takeOff`, so the calls must stay in the order in which the
 * player meets the floors. Floors also put their triangles in `walkable`, without which the bots'
 * links would have no mesh to join. The step onto the far pad is not added here: a stage ends with
 * its take-off point on its last floor.
 */
#include "content/kits/course/stages.h"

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

/// A cracked floor that gives way.
void AddCrumblingFloor(StageSite& site, Vec3 top, Vec2 size) {
  constexpr float kThickness = 0.4f;
  Object& plate = AddZone(site.moving, "Crumbling", top, {size.x, 0.3f, size.y});
  plate.Add<course_modes::spiral>();
  AddSolidBox(plate, {size.x, kThickness, size.y}, kDown * (kThickness / 2)).AppendTriangles(site.walkable);
  Model shards;
  for (int shard = 0; shard < 9; ++shard) {
    // Column and row each run from -1 to 1. On a 3 m floor shard 5 has column 1 and row 0, so it
    // sits 1 m along x from the middle.
    const Vec2 at = Vec2(shard % 3 - 1, shard / 3 - 1) * size / 3.0f;
    shards.Box({size.x / 3 - 0.1f, kThickness, size.y / 3 - 0.1f}, {.at = {at.x, -kThickness / 2, at.y},
                                                                    .color = shard % 2 ? kSand : kPanel,
                                                                    .turn = Vec3(0, shard % 4 * 2 - 3, 0)});
  }
  Show(plate, shards);
}

void AddSweptDisc(StageSite& site, Vec3 top) {
  constexpr float kRadius = 3;
  constexpr float kThickness = 0.7f;
  const Part below{.at = kDown * (kThickness / 2), .color = site.color, .sides = 24};
  Object& disc = AddModel(site.scenery, "Disc", Model().Cylinder(kRadius, kThickness, below, 0.14f).Striped(kPanel, 8),
                          top, materials::Patterned());
  // The collider is built from a simpler shape than the drawn disc, and the bots' mesh takes its
  // triangles from the collider, so both walk on the same surface.
  auto& floor = disc.Add<MeshCollider>(Model().Cone(kRadius, kThickness, below, kRadius).ToMesh());
  floor.AppendTriangles(site.walkable);

  Object& bar = AddHazard(site.moving, "Bar", top, {0.36f, 0.4f, 2 * kRadius});
  bar.Add<course::kill_palka>();
  auto& spin = bar.Add<shell::RotateObject>();
  // At 90 degrees per second a turn takes 4 s, but the bar spans the whole diameter, so one of its
  // halves passes any spot every 2 s.
  spin.Y = 1;
  spin.rotationSpeed = Sweepers::kDegreesPerSecond;

  // In two hops, over the hub.
  site.Go(Dodge, top - kForward * 2.0f, bar);
  site.Go(Jump, top + kForward * 2.0f);
  // The bots get one link onto the disc and walk across it, while the player's route has a second
  // hop over the bar.
  site.LinkBots(top - kForward * 2.3f, top + kForward * 2.3f);
}

}  // namespace

// Spreads `count` blocks with equal gaps before, between and after them. The blocks must fit
// between `from` and the span, or the gap turns negative and they overlap.
void Blocks::Build(StageSite& site) const {
  const auto jumps = static_cast<float>(count + 1);
  // Four 3 m blocks on a 30 m span leave 18 m for five gaps, so 3.6 m each. The first block then
  // covers 3.6 to 6.6 m, with its centre at 5.1.
  const float gap = (site.span - from - size * static_cast<float>(count)) / jumps;
  // With stairs the last block is already at the full rise. For four blocks and a rise of 5 m that
  // is 1.25 m a jump, against 1 m when the jump to the pad climbs too.
  const float climbs = stairs ? jumps - 1 : jumps;
  for (int i = 1; i <= count; ++i) {
    const auto nth = static_cast<float>(i);
    const Vec3 top{i % 2 ? zigzag : -zigzag, site.rise * nth / climbs, from + nth * (gap + size) - size / 2};
    // The first block is odd and therefore solid, so two crumbling floors never follow each other.
    if (crumbles && i % 2 == 0) {
      AddCrumblingFloor(site, top, Vec2(size));
    } else {
      site.Floor(top, Vec2(size));
    }
    site.Cross(Jump, top - kForward * (size / 2 - StageSite::kMargin),
               top + kForward * (size / 2 - StageSite::kMargin));
  }
}

void Arena::Build(StageSite& site) const {
  constexpr float kThickness = 3;
  constexpr float kFence = 0.9f;
  constexpr float kDoorway = 8;  ///< In the far fence, where the blocks begin.
  constexpr int kBoards = 6;     ///< A side, in turn of colour.
  const float half = size / 2;
  const Vec3 middle{0, 0, half};
  Model ring;
  // The two discs both start at floor level, but the inner one is 2 cm taller, so their tops don't
  // flicker. On a 30 m arena their radii are 13.5 and 12.3 m, which leaves a coloured band 1.2 m
  // wide.
  ring.Add(PlatformModel(Vec2(size), kSand, kThickness), {.at = middle})
      .Cylinder(size * 0.45f, 0.04f, {.at = middle + kUp * 0.02f, .color = site.color, .sides = 48}, 0.02f)
      .Cylinder(size * 0.41f, 0.06f, {.at = middle + kUp * 0.03f, .color = Lighter(kSand, 0.45f), .sides = 48}, 0.02f);
  // Never streamed: its bots roam it all the way up the tower, and the climb looks down on it.
  Object& arena = AddModel(site.lasting, "Arena", ring, {}, materials::Patterned());
  AddSolidBox(arena, {size, kThickness, size}, middle + kDown * (kThickness / 2)).AppendTriangles(site.walkable);

  // A low fence, painted in boards, down both sides and either side of the way out.
  Model boards;
  // A run must be parallel to x or z, since `across` picks the long side of the box by whether x
  // changes at all. The boards are only drawn; one box per run does the blocking.
  const auto fence = [&](Vec3 from, Vec3 to) {
    const float length = Distance(from, to);
    const auto across = [&](float along) {
      return std::abs(to.x - from.x) > 0 ? Vec3(along, kFence, 0.5f) : Vec3(0.5f, kFence, along);
    };
    for (int i = 0; i < kBoards; ++i) {
      const float share = (static_cast<float>(i) + 0.5f) / kBoards;
      boards.Box(across(length / kBoards),
                 {.at = Lerp(from, to, share) + kUp * (kFence / 2), .color = i % 2 ? kPanel : site.color}, 0.12f);
    }
    AddSolidBox(arena, across(length), (from + to) / 2.0f + kUp * (kFence / 2));
  };
  const float back = size - 0.25f;
  for (const float side : {-1.0f, 1.0f}) {
    const float x = side * (half - 0.25f);
    fence({x, 0, 0}, {x, 0, back - 0.25f});
    fence({side * kDoorway / 2, 0, back}, {x + side * 0.25f, 0, back});
  }
  AddModel(arena, "Fence", boards, {}, materials::Patterned());

  // Eight points stand 45 degrees apart, 9 m from the middle of a 30 m arena.
  for (int i = 0; i < points; ++i) {
    const float yaw = 360 * static_cast<float>(i) / static_cast<float>(points);
    site.RoamingPoint(middle + Euler(0, yaw, 0) * kForward * (size * 0.3f));
  }
  // The bots need no link across a floor they can walk, so their take-off point is simply moved to
  // the far edge along with the player's.
  site.Go(RouteStep::Move::Walk, site.botsTakeOff = kForward * (size - StageSite::kMargin));
  // Build is const, so a copy of `exit` is told where the arena ends. Its gaps are then shared out
  // over the rest of the span only.
  Blocks climb = exit;
  climb.from = size;
  climb.Build(site);
}

void StripedRamp::Build(StageSite& site) const {
  constexpr float kStrip = 0.8f;
  constexpr float kClearance = 2;
  constexpr float kThickness = 0.7f;
  const Vec3 end{0, site.rise, site.span};
  const Quat slope = LookRotation(end);
  const float length = Length(end);
  // Distances here are measured on the slope, not along z.
  const auto along = [&](float metres) { return slope * kForward * metres; };

  Object& ramp = AddPlatform(site.scenery, end / 2.0f, {width, length + 0.2f}, site.color, kThickness).object();
  ramp.transform().SetLocalRotation(slope);

  // Bots get the stretches between the strips, and links over them.
  const auto stretch = [&](float from, float to) {
    const MeshData floor =
        Model().Sheet({width, to - from}, {.at = along((from + to) / 2), .turn = EulerAngles(slope)}).data();
    for (const uint32_t index : floor.submeshes[0]) {
      // The mesh is collected in world space, while the sheet was made in the stage's own.
      site.walkable.push_back(site.lasting.transform().ToWorld(floor.vertices[index].position));
    }
  };
  float from = -0.2f;
  for (int i = 1; i <= strips; ++i) {
    const float middle = length * static_cast<float>(i) / static_cast<float>(strips + 1);
    Object& strip = AddHazard(site.moving, "Strip", along(middle), {width + 0.3f, 0.3f, kStrip});
    strip.transform().SetLocalRotation(slope);
    strip.Add<course::kill1>();
    // On a 24 m ramp with three strips the first is centred at 6 m. The first stretch runs from
    // -0.2 to 4.9 m, and the exchange leaves 7.1 as the start of the next.
    stretch(std::exchange(from, middle + 1.1f), middle - 1.1f);

    site.Go(Walk, along(middle - kClearance));
    site.Go(Jump, along(middle + kClearance));
    // Set by hand for each strip, because the link has to start on the stretch before it: 1.7 m
    // from the centre is 0.6 m inside the mesh's edge, on both sides.
    site.botsTakeOff = along(middle - 1.7f);
    site.LinkBots(along(middle + 1.7f), along(length - 1));
  }
  stretch(from, length + 0.2f);
  site.Go(Walk, along(length - 1));
}

void Ferry::Build(StageSite& site) const {
  constexpr float kSize = 3;
  const Vec3 nearQuay{0, site.rise * 0.25f, 3};
  const Vec3 farQuay{0, site.rise * 0.75f, site.span - 3};
  // Centres 3.5 m apart leave half a metre between the 3 m quay and the 3 m raft.
  const Vec3 start = nearQuay + kForward * (kSize + 0.5f);
  const Vec3 stop = farQuay - kForward * (kSize + 0.5f);

  Model rails;
  for (const float x : {-0.9f, 0.9f})
    rails.Rod(start + Vec3(x, -0.8f, -2.2f), stop + Vec3(x, -0.5f, 2.2f), 0.07f, kPanel);
  AddModel(site.scenery, "Rails", rails, {}, materials::Patterned());
  Object& raft = AddPlatform(site.moving, start, Vec2(kSize), kPanel).object();
  site.Shuttle(raft, start, stop, seconds);

  site.Block(nearQuay, Vec2(kSize));
  site.Go(Board, start, raft);
  // The raft has carried the player by now, so the step off it has to start at the far end of the
  // ride.
  site.takeOff = stop;
  site.Block(farQuay, Vec2(kSize), Alight, raft);
}

void RopeWall::Build(StageSite& site) const {
  constexpr float kWidth = 5;
  constexpr float kDepth = 4;
  const Vec3 foot{0, 0, site.span / 2};
  const Vec3 ledge = foot + kUp * site.rise;

  // Halfway between the pad and the lower floor. On a 30 m span that floor begins at 11 m, so the
  // block covers 4 to 7 m with a 4 m jump on either side.
  site.Block({0, 0, (foot.z - kDepth) / 2}, {3, 3});
  site.Floor(foot - kForward * (kDepth / 2), {kWidth, kDepth});
  site.Cross(Jump, foot - kForward * (kDepth - StageSite::kMargin), foot - kForward * 1.3f);
  // The extra thickness makes this floor the wall itself: it reaches 0.9 m below the foot of the
  // rope.
  site.Floor(ledge + kForward * (kDepth / 2), {kWidth, kDepth}, site.rise + 0.9f);
  site.Cross(Climb, ledge + kForward * 1.2f, ledge + kForward * (kDepth - StageSite::kMargin));
  site.Block({0, site.rise, (foot.z + kDepth + site.span) / 2}, {3, 3});

  AddRope(site.lasting, foot, site.rise);
  Model gear;
  gear.Add(RopeModel(site.rise), {.at = foot});
  if (ladder) {
    AddLadder(site.lasting, foot + kRight * 1.7f, site.rise);
    gear.Add(LadderModel(site.rise), {.at = foot + kRight * 1.7f});
  }
  AddModel(site.scenery, "ClimbingGear", gear);
}

void Leaps::Build(StageSite& site) const {
  constexpr float kWidth = 6;
  constexpr float kRunUp = 6;
  constexpr float kMargin = StageSite::kMargin;
  // The deck gets what the run-up and both gaps leave: with 7 m gaps a 40 m span gives 20 m, from
  // 13 to 33 m. The span must exceed 6 m plus both gaps.
  const float length = site.span - kRunUp - 2 * gap;
  const float start = kRunUp + gap;
  const auto along = [&](float share, float x = 0) { return Vec3(x, 0, start + length * share); };

  site.Floor(kForward * (kRunUp / 2), {kWidth, kRunUp});
  site.Go(Walk, site.botsTakeOff = kForward * (kRunUp - kMargin));
  if (obstacle == Crumbling) {
    for (const float share : {1 / 6.0f, 0.5f, 5 / 6.0f}) AddCrumblingFloor(site, along(share), {kWidth, length / 3});
  } else {
    site.Floor(along(0.5f), {kWidth, length});
  }
  const Vec3 takeOff = along(1) - kForward * kMargin;
  site.Go(Jump, along(0) + kForward * 1.2f);
  site.LinkBots(along(0) + kForward * kMargin, takeOff);

  // Each obstacle takes one half of the deck, first the left and then the right.
  for (const float side : {-1.0f, 1.0f}) {
    // The other kinds have nothing standing on the deck and leave on the first pass.
    if (obstacle != Slalom && obstacle != Pistons) break;
    // Gives 0.35 for the left obstacle and 0.69 for the right. Each covers 0.4 to 3 m from the
    // centre line, up to the deck's edge, and the route passes 0.9 m out on the free side.
    const float share = 0.52f + 0.17f * side;
    const Vec3 foot = along(share, 1.7f * side);
    if (obstacle == Slalom) {
      AddPlatform(site.scenery, foot + kUp * 2.0f, {2.6f, 0.7f}, kPanel, 2).AppendTriangles(site.walkable);
    } else {
      Object& piston = AddHazard(site.moving, "Piston", foot + kUp * 2.0f, {2.6f, 1.2f, 1.2f});
      piston.Add<course::kill>().KillOnlyPlayer = true;
      auto& bob = piston.Add<course_modes::OscillateTransform>();
      bob.enableMove = true;
      bob.moveAmplitude = 2;
      // The two phases are half a cycle apart, so the pistons move in opposition.
      bob.movePhase = side * kPi / 2;
    }
    site.Go(Walk, along(share, -0.9f * side));
  }
  site.Go(Walk, takeOff);
}

void Sweepers::Build(StageSite& site) const {
  const auto at = [&](float share, float z) { return Vec3(0, site.rise * share, z); };
  AddSweptDisc(site, at(0.25f, 5));
  site.Block(at(0.5f, site.span / 2), {3, 3});
  AddSweptDisc(site, at(0.75f, site.span - 5));
}

}  // namespace tumble::kits::stages
