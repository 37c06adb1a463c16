/*
 * Adds tapered line components to the caller's object: one for a segment, and three circles about
 * the up, right and forward axes for a sphere.
 */
#include "course/bots/sketch.h"

#include "platform/effects/ribbons.h"

namespace tumble::course {
namespace {

void AddLine(Object& sketch, std::vector<Vec3> points, Color color, float width) {
  auto& line = sketch.Add<TaperedLine>();
  line.points = std::move(points);
  line.startColor = line.endColor = color;
  line.startWidth = line.endWidth = width;
}

}  // namespace

void SketchLine(Object& sketch, Vec3 from, Vec3 to, Color color, float width) {
  AddLine(sketch, {from, to}, color, width);
}

void SketchSphere(Object& sketch, Vec3 center, float radius, Color color) {
  for (const auto& [axis, spoke] : {std::pair(kUp, kRight), {kRight, kForward}, {kForward, kUp}}) {
    std::vector<Vec3> circle;
    // Both 0 and 360 degrees get a point, 25 in all, so the last chord closes the circle.
    for (float angle = 0; angle <= 360; angle += 15) circle.push_back(center + AngleAxis(angle, axis) * spoke * radius);
    AddLine(sketch, std::move(circle), color, 0.03f);
  }
}

}  // namespace tumble::course
