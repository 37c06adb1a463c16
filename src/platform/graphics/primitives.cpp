/*
 * Builds small meshes triangle by triangle. Shapes supply corners with outward normals in whatever
 * order suits them, and AddTriangle settles the winding from those normals. Corners are not shared
 * between triangles, so the cube has 36 vertices.
 */
#include "platform/graphics/primitives.h"

namespace tumble {
namespace {

// Needs submeshes[0] to exist, and normals that point outwards.
void AddTriangle(MeshData& data, Vertex a, Vertex b, Vertex c) {
  const Vec3 out = Cross(b.position - a.position, c.position - a.position);
  // Clockwise from the front, whichever way the corners came.
  if (Dot(out, a.normal + b.normal + c.normal) < 0) std::swap(b, c);
  const auto first = static_cast<uint32_t>(data.vertices.size());
  data.vertices.insert(data.vertices.end(), {a, b, c});
  data.submeshes[0].insert(data.submeshes[0].end(), {first, first + 1, first + 2});
}

Vertex At(Vec3 position, Vec3 normal) { return {.position = position, .normal = normal, .color = Color32(kWhite)}; }

}  // namespace

Ref<Mesh> CubeMesh() {
  MeshData data{.submeshes = {{}}};
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      Vec3 normal{0, 0, 0};
      normal[axis] = side;
      // Has to lie in the face: for the x faces the x axis would run along the normal and make the
      // cross product zero.
      const Vec3 u = axis == 0 ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
      const Vec3 v = Cross(normal, u);
      const Vec3 centre = normal * 0.5f;
      // On the +y face, corner(1, -1) is (0.5, 0.5, 0.5).
      const auto corner = [&](float a, float b) { return At(centre + (u * a + v * b) * 0.5f, normal); };
      AddTriangle(data, corner(-1, -1), corner(1, -1), corner(1, 1));
      AddTriangle(data, corner(-1, -1), corner(1, 1), corner(-1, 1));
    }
  }
  return Assets::Create<Mesh>(std::move(data));
}

Ref<Mesh> SphereMesh() {
  constexpr int kRings = 8, kSides = 12;
  MeshData data{.submeshes = {{}}};
  const auto point = [](int ring, int side) {
    const float polar = kPi * static_cast<float>(ring) / kRings;
    const float around = 2 * kPi * static_cast<float>(side) / kSides;
    const Vec3 normal{std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)};
    return At(normal * 0.5f, normal);
  };
  for (int ring = 0; ring < kRings; ++ring) {
    for (int side = 0; side < kSides; ++side) {
      const Vertex a = point(ring, side), b = point(ring, side + 1);
      const Vertex c = point(ring + 1, side), d = point(ring + 1, side + 1);
      // At the poles a ring shrinks to a point, so one of the two triangles would have no area.
      // Leaving those out gives 12 * 14 = 168 triangles.
      if (ring > 0) AddTriangle(data, a, b, d);
      if (ring < kRings - 1) AddTriangle(data, a, d, c);
    }
  }
  return Assets::Create<Mesh>(std::move(data));
}

}  // namespace tumble
