#pragma once

#include "content/kits/course/route.h"
#include "content/kits/course/solids.h"

namespace tumble::kits {

/// The room between two checkpoint pads, as a stage sees it: the origin is on the edge of the first pad, z runs towards
/// the second, and that pad's near edge is at (0, `rise`, `span`). A stage lays its floors in order. Each is joined to
/// the one before by a step of the route and a link for the bots, so the three cannot disagree.
struct StageSite {
  /// How far inside an edge jumps start and end, in metres.
  static constexpr float kMargin = 0.6f;

  float span;
  float rise;
  Color color;
  Object& scenery;  ///< Streamed, still and merged.
  Object& moving;   ///< Streamed, for what moves or glows.
  Object& lasting;  ///< Never streamed: links, ropes, which the player becomes a child of, and floors that bots roam.
  std::vector<RouteStep>& route;
  std::vector<Vec3>& walkable;              ///< Triangles for the bots' mesh.
  std::vector<Ref<Object>>& roamingPoints;  ///< Where the course's roaming bots go, if it has any.

  /// Where the next jump starts.
  Vec3 takeOff{0, 0, -kMargin};
  /// Where the bots' next link starts, which lags behind while the floor is not theirs to walk.
  Vec3 botsTakeOff = takeOff;

  /// A solid platform that bots walk on, not joined to anything.
  void Floor(Vec3 top, Vec2 size, float thickness = 0.9f);
  /// A floor that is reached by a jump, and crossed.
  void Block(Vec3 top, Vec2 size, RouteStep::Move move = RouteStep::Move::Jump, Ref<Object> subject = nullptr);

  /// Makes `raft`, a platform in `moving`, carry its rider from `start` to `stop` and back, `seconds` each way, resting
  /// `rest` seconds at each end.
  void Shuttle(Object& raft, Vec3 start, Vec3 stop, float seconds, float rest = 1.2f);

  /// A roaming point on the floor, which never streams.
  void RoamingPoint(Vec3 foot);

  /// Adds a step from `takeOff` to `to`.
  void Go(RouteStep::Move move, Vec3 to, Ref<Object> subject = nullptr);
  /// Links `botsTakeOff` to `landing`, from where they walk to `next`.
  void LinkBots(Vec3 landing, Vec3 next);
  /// Goes to `landing` by that move, and walks on to `next`; so do the bots.
  void Cross(RouteStep::Move move, Vec3 landing, Vec3 next, Ref<Object> subject = nullptr);
};

}  // namespace tumble::kits
