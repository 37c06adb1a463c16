#include "content/kits/course/river_stages.h"

#include "content/art/palette.h"
#include "content/art/scenery.h"
#include "course/trigger_props.h"
#include "course_modes/moving_props.h"

namespace tumble::kits::stages {
namespace {

using namespace art;
using namespace art::palette;
using enum RouteStep::Move;
constexpr float kMargin = StageSite::kMargin;

constexpr float kWidth = 3;        ///< Of a platform across the way.
constexpr float kFirstWidth = 4;   ///< Of the platform that the side path leaves, as wide as a rest.
constexpr float kDockGap = 0.05f;  ///< Between a raft and its dock: a step, not a jump.

/// A slice of log that floats at the deck's height and sinks half a second after the player's touch.
void AddSinkingSlice(StageSite& site, Vec3 top, float length) {
  constexpr float kThickness = 0.5f;
  const float radius = length / 2;
  Object& slice = AddZone(site.moving, "Slice", top, {radius * 1.6f, 0.3f, length});
  slice.Add<course_modes::spiral>();
  AddSolidBox(slice, {radius * 1.6f, kThickness, length}, kDown * (kThickness / 2)).AppendTriangles(site.walkable);
  Model log;
  log.Cylinder(radius, kThickness, {.at = kDown * (kThickness / 2), .color = kWood, .sides = 18}, 0.08f)
      .Cylinder(radius * 0.8f, 0.04f, {.at = kUp * 0.01f, .color = Lighter(kWood, 0.45f), .sides = 18}, 0.02f)
      .Cylinder(radius * 0.45f, 0.05f, {.at = kUp * 0.02f, .color = Lighter(kWood, 0.2f), .sides = 14}, 0.02f);
  Show(slice, log);
}

/// A floor on wooden piles that stand in the river.
void Moor(StageSite& site, Vec3 top, Vec2 size, float thickness = 0.9f) {
  constexpr float kDepth = 5;  ///< Down past the water.
  site.Floor(top, size, thickness);
  Model piles;
  const int count = std::max(2, static_cast<int>(size.y / 3) + 1);
  for (int i = 0; i < count; ++i) {
    const float z = top.z + size.y * (static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f) * 0.85f;
    for (const float x : {-size.x / 2 + 0.25f, size.x / 2 - 0.25f}) {
      piles.Rod({top.x + x * 0.9f, top.y - thickness, z}, {top.x + x, top.y - kDepth, z}, 0.16f, Darker(kWood, 0.25f));
    }
  }
  AddModel(site.scenery, "Piles", piles);
}

/// Two posts and a garland of vines over the way, at `middle`, across x.
Model VineArch(Vec3 middle, float width) {
  constexpr float kHeight = 4;
  Model arch;
  for (const float x : {-width / 2, width / 2}) {
    arch.Rod(middle + Vec3(x, 0, 0), middle + Vec3(x, kHeight, 0), 0.14f, kWood);
  }
  arch.Box({width + 0.6f, 0.3f, 0.3f}, {.at = middle + Vec3(0, kHeight, 0), .color = kWood}, 0.08f);
  for (int leaf = 0; leaf < 7; ++leaf) {
    const float x = width * (static_cast<float>(leaf) / 6 - 0.5f);
    const float drop = 0.5f + 0.4f * static_cast<float>(leaf % 3);
    arch.Rod(middle + Vec3(x, kHeight, 0), middle + Vec3(x, kHeight - drop, 0), 0.05f, kLeaf)
        .Sphere(0.28f, {.at = middle + Vec3(x, kHeight - drop, 0), .color = leaf % 2 ? kLeaf : kPink, .sides = 8});
  }
  return arch;
}

}  // namespace

void BeamsAndRafts::Build(StageSite& site) const {
  constexpr float kRaft = 3;
  constexpr float kQuay = 3;
  constexpr float kSlice = 1.8f;
  constexpr float kBetween = 0.1f;
  const float beamEnd = (site.span - raftTravel - kRaft - kQuay - static_cast<float>(slices) * (kSlice + kBetween)) / 2;
  // Too narrow for the bots' mesh: they leap from where the run began to the quay, and on to the rest.
  site.botsTakeOff = site.takeOff;
  Moor(site, kForward * (beamEnd / 2), {beamWidth, beamEnd});
  site.Go(Walk, kForward * (beamEnd - 0.3f));

  const Vec3 start = kForward * (beamEnd + kDockGap + kRaft / 2);
  const Vec3 stop = start + kForward * raftTravel;
  Object& raft = AddPlatform(site.moving, start, Vec2(kRaft), kSand, 0.6f).object();
  site.Shuttle(raft, start, stop, raftSeconds, 2);  // A rest long enough to walk aboard without hurrying.
  site.Go(Embark, start, raft);
  site.takeOff = stop;

  const float quayStart = stop.z + kRaft / 2 + kDockGap;
  const Vec3 quay = kForward * (quayStart + kQuay / 2);
  Moor(site, quay, {kWidth, kQuay});
  site.Go(Disembark, quay, raft);
  site.LinkBots(quay, quay + kForward * 0.8f);

  float z = quayStart + kQuay + kBetween;
  for (int i = 0; i < slices; ++i, z += kSlice + kBetween) AddSinkingSlice(site, kForward * (z + kSlice / 2), kSlice);
  Moor(site, kForward * ((z + site.span) / 2), {beamWidth, site.span - z});
  site.Go(Walk, kForward * (site.span + 1));
  site.LinkBots(kForward * (site.span + 1), kForward * (site.span + 2));
}

void BootsAndGaps::Build(StageSite& site) const {
  const float step = kPlatform + gap;
  const int platforms = static_cast<int>((site.span - kPlatform - gap) / step);
  const float first = site.span - static_cast<float>(platforms) * step - gap;
  Moor(site, kForward * (first / 2), {kFirstWidth, first});

  // Out along the side path, to the boots at its end, and back.
  const Vec3 fork{side * (kFirstWidth / 2 - 0.7f), 0, kPlatform / 2};
  const Vec3 padFoot = fork + Vec3(side * (kSidePath + 1.5f + 0.7f), 0, 0);
  Moor(site, {side * (kFirstWidth / 2 + kSidePath / 2), 0, fork.z}, {kSidePath, 1.2f}, 0.5f);
  Moor(site, padFoot, {3, 3});
  // Turned across the path, which runs along x.
  Object& arch = AddModel(site.scenery, "Arch", VineArch({}, 2.4f), {side * (kFirstWidth / 2 + 1), 0, fork.z});
  arch.transform().Rotate({0, 90, 0});
  AddSignpost(site.scenery, {side * 1.75f, 0, 0.4f}, side * -20, "Boots this way!", kPink);
  boots(site.lasting, padFoot);
  site.Go(Walk, fork);
  site.Go(Walk, padFoot);
  site.Go(Walk, fork);

  site.Go(Walk, site.botsTakeOff = kForward * (first - kMargin));
  for (int i = 0; i < platforms; ++i) {
    const float near = first + gap + static_cast<float>(i) * step;
    const Vec3 top = kForward * (near + kPlatform / 2);
    Moor(site, top, {kWidth, kPlatform});
    site.Cross(Jump, top - kForward * (kPlatform / 2 - kMargin), top + kForward * (kPlatform / 2 - kMargin));
  }
}

}  // namespace tumble::kits::stages
