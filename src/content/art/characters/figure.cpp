#include "content/art/characters/figure.h"

namespace tumble::art::figure {
namespace {

/// Turns y onto `direction`, with x square to the way it leans. An upright one counts as leaning sideways.
Vec3 Along(Vec3 direction) {
  const float lean = Length(Flat(direction));
  return {Degrees(std::atan2(lean, direction.y)), lean < 1e-4f ? 90 : Degrees(std::atan2(direction.x, direction.z)), 0};
}

Vec3 Around(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees)), 0}; }

/// Lays a vertex of a flat drawing on an egg with the radii `upper` above its centre and `lower` below.
void Wrap(Vertex& vertex, Vec3 center, Vec3 upper, Vec3 lower, float yaw) {
  const Vec3 flat = vertex.position;
  const Vec3 radii = flat.y >= 0 ? upper : lower;
  const Quat turn = Euler(-Degrees(flat.y / radii.y), yaw + Degrees(flat.x / radii.x), 0);
  vertex.position = center + turn * kForward * (radii + flat.z);
  vertex.normal = turn * vertex.normal;
}

}  // namespace

std::string PathOf(Bone bone) {
  const Joint& joint = JointOf(bone);
  return bone == Bone::Root ? joint.name : PathOf(joint.parent) + "/" + joint.name;
}

Clay& Clay::Ball(Vec3 at, Vec3 radii, Color color, int sides, Vec3 turn) {
  Sphere(1, {.at = at, .color = color, .turn = turn, .scale = radii, .sides = sides});
  return *this;
}

Clay& Clay::Limb(Vec3 from, Vec3 to, float radius, Color color, int sides) {
  Capsule(radius, Distance(from, to) + 2 * radius,
          {.at = (from + to) / 2.0f, .color = color, .turn = Along(to - from), .sides = sides});
  return *this;
}

Clay& Clay::Spike(Vec3 base, Vec3 tip, float radius, Color color, float flatness) {
  const Vec3 turn = Along(tip - base);
  Cone(radius, Distance(base, tip),
       {.at = (base + tip) / 2.0f, .color = color, .turn = turn, .scale = {flatness, 1, 1}, .sides = 8}, radius / 7);
  return *this;
}

Clay& Clay::Dab(Vec3 at, Vec2 radii, Color color, float roll) {
  const float largest = std::max(radii.x, radii.y);
  const int sides = largest > 0.16f ? 18 : largest > 0.08f ? 12 : largest > 0.04f ? 10 : 6;
  const Part lens{.color = color, .turn = kFacingForward, .scale = {radii.x, 0.012f, radii.y}, .sides = sides};
  Add(Model().Dome(1, lens), {.at = at + kForward * 0.004f, .turn = {0, 0, roll}});
  return *this;
}

Clay& Clay::Arc(Vec3 center, float radius, Vec2 degrees, float thickness, Color color) {
  const int pieces = std::max(1, RoundToInt(std::abs(degrees.y - degrees.x) / 32));
  const auto point = [&](float piece) {
    return center + Around(degrees.x + (degrees.y - degrees.x) * piece / static_cast<float>(pieces)) * radius;
  };
  for (int i = 0; i < pieces; ++i) {
    const auto piece = static_cast<float>(i);
    Rod(point(piece - 0.1f), point(piece + 1.1f), thickness / 2, color);
  }
  return *this;
}

Clay& Clay::Star(Vec3 at, float radius, Color color) {
  for (int point = 0; point < 5; ++point) {
    Spike(at, at + Around(90 + 72 * static_cast<float>(point)) * radius, radius * 0.45f, color, 0.4f);
  }
  return *this;
}

Clay& Clay::Heart(Vec3 at, float radius, Color color) {
  for (const float side : kSides) {
    Ball(at + Vec3(side * 0.25f * radius, 0, 0), Vec3(0.55f, 0.95f, 0.25f) * radius, color, 12, {0, 0, side * -38});
  }
  return *this;
}

Clay& Clay::OnHead(Model drawing, float yaw) {
  Add(drawing.Deform([&](Vertex& vertex) { Wrap(vertex, kHeadCenter, kHeadRadii, kHeadRadii, yaw); }));
  return *this;
}

Clay& Clay::OnTorso(Model drawing, float yaw) {
  Add(drawing.Deform([&](Vertex& vertex) { Wrap(vertex, kWaist, kChestRadii, kHipRadii, yaw); }));
  return *this;
}

Clay& Clay::Hood(Color color, float lean, float degrees, float thickness) {
  Dome(1, {.at = kHeadCenter, .color = color, .turn = {-lean, 0, 0}, .scale = kHeadRadii + thickness, .sides = 20},
       degrees);
  return *this;
}

}  // namespace tumble::art::figure
