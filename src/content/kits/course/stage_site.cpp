/*
 * Lays a stage's floors while it records the player's route and the bots' links, each from its own
 * take-off point that moves on with every step, so the calls must follow the way through the
 * stage.
 */
#include "content/kits/course/stage_site.h"

#include <fmt/format.h>

#include "course_modes/moving_props.h"
#include "platform/navigation/nav_markers.h"

namespace tumble::kits {

void StageSite::Floor(Vec3 top, Vec2 size, float thickness) {
  AddPlatform(scenery, top, size, color, thickness).AppendTriangles(walkable);
}

void StageSite::Block(Vec3 top, Vec2 size, RouteStep::Move move, Ref<Object> subject) {
  Floor(top, size);
  // On a platform shorter than two margins the clamp makes both points the centre; otherwise they
  // would swap and the route would run backwards.
  const Vec3 toEdge = kForward * std::max(size.y / 2 - kMargin, 0.0f);
  Cross(move, top - toEdge, top + toEdge, subject);
}

void StageSite::Shuttle(Object& raft, Vec3 start, Vec3 stop, float seconds, float rest) {
  auto& mover = raft.Add<course::PlatformMover>();
  // The end points hang under `moving`, not under the raft, which would carry them along.
  mover.pointA = moving.AddChild("PointA", start);
  mover.pointB = moving.AddChild("PointB", stop);
  mover.moveDuration = seconds;
  mover.waitDuration = rest;
}

void StageSite::RoamingPoint(Vec3 foot) {
  roamingPoints.emplace_back(lasting.AddChild(fmt::format("RoamingPoint{}", roamingPoints.size()), foot));
}

void StageSite::Go(RouteStep::Move move, Vec3 to, Ref<Object> subject) {
  // Stage points are local but the route is kept in the world. The old `takeOff` is read before it
  // moves on, so each step starts where the last ended.
  route.push_back({move, lasting.transform().ToWorld(takeOff), lasting.transform().ToWorld(to), subject});
  takeOff = to;
}

void StageSite::LinkBots(Vec3 landing, Vec3 next) {
  auto& link = lasting.Add<NavLink>();
  // Takes the old take-off point and stores the next in one go.
  link.from = std::exchange(botsTakeOff, next);
  link.to = landing;
}

void StageSite::Cross(RouteStep::Move move, Vec3 landing, Vec3 next, Ref<Object> subject) {
  Go(move, landing, subject);
  Go(RouteStep::Move::Walk, next);
  // The bots get one link for the leap; the walk from `landing` to `next` needs none, as it stays
  // on the floor.
  LinkBots(landing, next);
}

}  // namespace tumble::kits
