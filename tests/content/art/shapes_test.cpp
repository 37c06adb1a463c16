#include "content/art/shapes.h"

#include <gtest/gtest.h>

namespace tumble::art {
namespace {

/// Flat shapes are painted onto others: every triangle must face up, and together they must cover the shape's area.
TEST(FlatShapes, DiscsAndRingsFaceUpAndLeaveTheHoleOpen) {
  struct Case {
    float radius, hole;
    int sides;
  };
  for (const Case& shape : {Case{1, 0, 12}, Case{1, 0.5f, 12}, Case{2, 0, 3}}) {
    const MeshData data = Model().Disc(shape.radius, {.at = {0, 3, 0}, .sides = shape.sides}, shape.hole).data();
    const std::vector<uint32_t>& indices = data.submeshes[0];
    ASSERT_FALSE(indices.empty());

    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
      const Vec3 a = data.vertices[indices[i]].position;
      const Vec3 b = data.vertices[indices[i + 1]].position;
      const Vec3 c = data.vertices[indices[i + 2]].position;
      const Vec3 out = Cross(b - a, c - a);
      EXPECT_GT(out.y, 0) << "radius " << shape.radius << ", hole " << shape.hole << ": a triangle faces down";
      area += Length(out) / 2;
      for (const Vec3 corner : {a, b, c}) EXPECT_FLOAT_EQ(corner.y, 3);
      const Vec3 middle = (a + b + c) / 3.0f;
      EXPECT_GT(Length(Vec2(middle.x, middle.z)), shape.hole) << "a triangle covers the hole";
    }
    // A polygon of n sides within a circle of radius r covers n r^2 sin(2 pi / n) / 2.
    const auto polygon = [&](float r) { return shape.sides * r * r * std::sin(2 * kPi / shape.sides) / 2; };
    EXPECT_NEAR(area, polygon(shape.radius) - polygon(shape.hole), 1e-4f);
  }
}

}  // namespace
}  // namespace tumble::art
