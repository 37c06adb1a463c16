#include "course/bots/link_aids.h"

#include "platform/effects/ribbons.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"

namespace tumble::course {
namespace {

std::array<Vec3, 2> EndsOf(const NavLink& link) {
  return {link.transform().ToWorld(link.from), link.transform().ToWorld(link.to)};
}

void DrawLine(Object& owner, const std::string& name, std::vector<Vec3> points, float width, Color color) {
  const Ref<Object> earlier = owner.Find(name);
  auto& line = (earlier ? *earlier : owner.AddChild(name)).GetOrAdd<TaperedLine>();
  line.points = std::move(points);
  line.startWidth = line.endWidth = width;
  line.startColor = line.endColor = color;
}

}  // namespace

void NavMeshLinkGizmoColor::Draw() {
  const Ref<NavLink> link = object().Get<NavLink>();
  if (!link) return;
  const auto [start, end] = EndsOf(*link);
  const bool connected = link->enabled() && MeshPointAt(start) && MeshPointAt(end);
  DrawLine(object(), "LinkBar", {start, end}, lineWidth, connected ? connectedColor : disconnectedColor);
}

std::optional<Vec3> NavMeshLinkGizmoColor::MeshPointAt(Vec3 point) const {
  const auto found = Navigation::NearestPoint(point, sampleRadius);
  return found && std::abs(found->y - point.y) <= maxHeightDelta ? found : std::nullopt;
}

void NavMeshLinkGizmoColor::Snap(Vec3 NavLink::*end) {
  const Ref<NavLink> link = object().Get<NavLink>();
  if (!link) return;
  const Vec3 point = transform().ToWorld((*link).*end);
  std::optional<Vec3> found = MeshPointAt(point);
  for (const Vec3 direction : {kDown, kUp}) {
    if (found) break;
    const Ray ray{point - direction * snapMaxVerticalDistance, direction};
    if (const auto hit = Physics::Raycast(ray, 2 * snapMaxVerticalDistance, {snapRaycastMask}))
      found = MeshPointAt(hit->point);
  }
  if (!found) return;
  // A link is read when it is switched on.
  const bool enabled = link->enabled();
  link->SetEnabled(false);
  (*link).*end = transform().ToLocal(*found + kUp * snapVerticalOffset);
  link->SetEnabled(enabled);
}

void NavMeshLinkVisualizer::Draw() {
  const Ref<NavLink> link = object().Get<NavLink>();
  if (!link) return;
  const auto ends = EndsOf(*link);
  const bool valid = Navigation::NearestPoint(ends[0], 1) && Navigation::NearestPoint(ends[1], 1);
  std::vector<Vec3> points;
  for (const Vec3 end : ends) {
    for (float yaw = 0; yaw <= 360; yaw += 45) points.push_back(end + Euler(0, yaw, 0) * kForward * lineThickness);
  }
  DrawLine(object(), "LinkLine", std::move(points), 0.04f, valid ? validLinkColor : invalidLinkColor);
}

}  // namespace tumble::course
