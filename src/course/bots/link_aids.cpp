/*
 * Draws nav links coloured by whether mesh lies near both ends, and moves ends onto the mesh. Both
 * components take their points from one helper that turns a link's local ends into world points.
 * The snap and the bar share one mesh test, with the raycasts as the snap's fallback.
 */
#include "course/bots/link_aids.h"

#include "course/bots/sketch.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"

namespace tumble::course {
namespace {

std::pair<Vec3, Vec3> WorldEnds(const NavLink& link) {
  return {link.transform().ToWorld(link.from), link.transform().ToWorld(link.to)};
}

}  // namespace

void NavMeshLinkGizmoColor::Draw(Object& sketch) const {
  const Ref<NavLink> drawn = Link();
  if (!drawn) return;
  const auto [from, to] = WorldEnds(*drawn);
  if (Distance(from, to) < 0.001f) return;
  const bool connected = drawn->enabled() && MeshAt(from) && MeshAt(to);
  SketchLine(sketch, from, to, connected ? connectedColor : disconnectedColor, lineWidth);
}

void NavMeshLinkGizmoColor::SnapBothEndsToNavMesh() {
  SnapStartToNavMesh();
  SnapEndToNavMesh();
}

// The height limit applies on top of the search radius: with a limit of 1, an end at y 3 accepts
// no mesh below y 2 or above y 4.
std::optional<Vec3> NavMeshLinkGizmoColor::MeshAt(Vec3 point) const {
  const auto nearest = Navigation::NearestPoint(point, sampleRadius);
  return nearest && std::abs(nearest->y - point.y) <= maxHeightDelta ? nearest : std::nullopt;
}

std::optional<Vec3> NavMeshLinkGizmoColor::MeshAlong(Vec3 point, Vec3 direction) const {
  // Starts behind the point to cover both sides of it: at y 3 with a distance of 25, looking down
  // runs from y 28 to y -22.
  const Ray ray{point - direction * snapMaxVerticalDistance, direction};
  const auto hit = Physics::Raycast(ray, 2 * snapMaxVerticalDistance, {.layers = snapRaycastMask});
  return hit ? MeshAt(hit->point) : std::nullopt;
}

void NavMeshLinkGizmoColor::Snap(Vec3 NavLink::*end) {
  const Ref<NavLink> snapped = Link();
  if (!snapped) return;
  const Vec3 point = snapped->transform().ToWorld((*snapped).*end);
  auto found = MeshAt(point);
  if (!found) found = MeshAlong(point, kDown);
  if (!found) found = MeshAlong(point, kUp);
  if (!found) return;

  // The mesh notices a link's ends only as it is switched on.
  const bool wasEnabled = snapped->enabled();
  snapped->SetEnabled(false);
  (*snapped).*end = snapped->transform().ToLocal(*found + kUp * snapVerticalOffset);
  // A link that was off stays off.
  snapped->SetEnabled(wasEnabled);
}

void NavMeshLinkVisualizer::Draw(Object& sketch) const {
  const auto link = object().Get<NavLink>();
  if (!link) return;
  const auto [from, to] = WorldEnds(*link);
  // Unlike the bar, this searches a fixed metre and ignores whether the link is enabled.
  const bool valid = Navigation::NearestPoint(from, 1) && Navigation::NearestPoint(to, 1);
  const Color color = valid ? validLinkColor : invalidLinkColor;
  SketchLine(sketch, from, to, color);
  for (const Vec3 end : {from, to}) SketchSphere(sketch, end, lineThickness, color);
}

}  // namespace tumble::course
