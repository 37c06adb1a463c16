/*
 * Builds low-poly models by appending primitive shapes to one indexed, vertex-coloured mesh. Round
 * shapes describe an outline of radius and height which `Spin` turns about y, while boxes and
 * sheets list their own corners; both hand their polygons to `AddFace` for winding, and `Append`
 * then poses, paints and binds the result. `Append` also remembers where the latest shape begins
 * and how it was posed, which `Striped` relies on, so stripes must follow their shape directly. A
 * per-thread count of live `Plainer` objects lowers the detail of whatever is modelled meanwhile.
 */
#include "content/art/shapes.h"

namespace tumble::art {
namespace {

MeshData EmptyShape() { return {.submeshes = {{}}}; }

/// Adds a convex face, turned to agree with its corners' normals. Triangles without area are left out.
void AddFace(MeshData& shape, std::initializer_list<uint32_t> corners) {
  // The polygon is split into a fan from its first corner. The cross product points to the side
  // from which a triangle winds anticlockwise; where that disagrees with the summed normals, the
  // last two corners swap. Callers may therefore list corners in either direction, but the normals
  // must point outwards.
  const uint32_t* corner = corners.begin();
  for (size_t i = 2; i < corners.size(); ++i) {
    const Vertex& a = shape.vertices[corner[0]];
    const Vertex& b = shape.vertices[corner[i - 1]];
    const Vertex& c = shape.vertices[corner[i]];
    const float facing = Dot(Cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal);
    if (std::abs(facing) < 1e-9f) continue;
    auto& indices = shape.submeshes[0];
    indices.insert(indices.end(), {corner[0], corner[facing > 0 ? i - 1 : i], corner[facing > 0 ? i : i - 1]});
  }
}

/// Exactly on the y axis at a quarter turn, so that the poles of round shapes close without slivers.
Vec2 OnCircle(float turns) {
  const float x = std::cos(turns * 2 * kPi);
  return {std::abs(x) < 1e-6f ? 0 : x, std::sin(turns * 2 * kPi)};
}

/// Which turn of a box's corners, 0 to 3, lies on the far side of each of the two other axes.
uint32_t CornerAround(int axis, int turn) {
  // Turns 0 to 3 walk round the face without crossing it. For axis 0 they give corner bits 0, 2, 6
  // and 4, so neighbouring turns share an edge.
  return (turn == 1 || turn == 2) << (axis + 1) % 3 | (turn >= 2) << (axis + 2) % 3;
}

// A count rather than a flag, so that the end of a nested `Plainer` does not end the outer one.
// Nesting does not halve the sides again.
thread_local int plainers = 0;

/// Of a round shape, as modelled now.
int SidesOf(const Part& part) {
  constexpr int kPlainest = 6;
  // Halves round up: 16 sides become 8, 15 also become 8, and 9 become 6 because of the floor.
  return plainers == 0 || part.sides <= kPlainest ? part.sides : std::max(kPlainest, (part.sides + 1) / 2);
}

}  // namespace

Plainer::Plainer() { ++plainers; }
Plainer::~Plainer() { --plainers; }

Model& Model::Box(Vec3 size, const Part& part, float bevel) {
  // At a third of the shortest side, the bevels at both ends still leave a third of it flat. At
  // zero a corner's three vertices coincide, and `AddFace` drops the bevels for want of area.
  bevel = plainers > 0 ? 0 : std::min({bevel, size.x / 3, size.y / 3, size.z / 3});
  // A corner has one vertex on each of its three faces. The bevels between them shade as if they were round.
  MeshData shape = EmptyShape();
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 normal;
      normal[axis] = side[axis];
      // The vertex reaches the full half size along its own axis and stops a bevel short on the
      // two others. For a unit cube with a bevel of 0.08, the x vertex of the last corner is at
      // (0.5, 0.42, 0.42).
      const Vec3 position = side * (size / 2.0f - bevel) + normal * bevel;
      shape.vertices.push_back({position, normal, {position[(axis + 1) % 3], position[(axis + 2) % 3]}});
    }
  }
  // Matches the order in which the loops above push vertices. The remainder lets callers pass
  // `axis + 1` and `axis + 2` as they are.
  const auto vertex = [](uint32_t corner, int axis) { return corner * 3 + axis % 3; };
  for (int axis = 0; axis < 3; ++axis) {
    for (const uint32_t side : {0u, 1u << axis}) {
      const auto at = [&](int turn) { return vertex(side | CornerAround(axis, turn), axis); };
      AddFace(shape, {at(0), at(1), at(2), at(3)});
    }
    // The four edges that run along this axis. Each bevel joins the vertices of the two faces that
    // meet there, at both ends of the edge.
    for (int turn = 0; turn < 4; ++turn) {
      const uint32_t near = CornerAround(axis, turn);
      const uint32_t far = near | 1u << axis;
      AddFace(shape, {vertex(near, axis + 1), vertex(near, axis + 2), vertex(far, axis + 2), vertex(far, axis + 1)});
    }
  }
  // A small triangle closes the gap that three bevels leave at each corner.
  for (uint32_t corner = 0; corner < 8; ++corner) {
    AddFace(shape, {vertex(corner, 0), vertex(corner, 1), vertex(corner, 2)});
  }
  return Append(shape, part);
}

Model& Model::Wedge(Vec3 size, const Part& part) {
  // A box whose top is pressed down towards its near end, where a lip as thick as the bevels remains.
  MeshData shape = Model().Box(size).data_;
  // Limited to the height, so a wedge no taller than two bevels stays a level slab.
  const float lip = std::min(2 * kBevel, size.y);
  const Vec3 slopeNormal = Normalized(Vec3(0, size.z, lip - size.y));
  for (Vertex& vertex : shape.vertices) {
    if (vertex.position.y < 0) continue;
    // Nothing is taken off at the far end and `size.y - lip` at the near end. With a height of 1
    // the near top drops by 0.84, from 0.5 to -0.34, which is 0.16 above the bottom.
    vertex.position.y -= (size.y - lip) * (0.5f - vertex.position.z / size.z);
    if (vertex.normal == kUp) vertex.normal = slopeNormal;
  }
  return Append(shape, part);
}

Model& Model::Cylinder(float radius, float height, const Part& part, float bevel) {
  bevel = plainers > 0 ? 0 : std::min({bevel, radius / 2, height / 3});
  const float top = height / 2;
  // The outline starts and ends on the axis, which closes both caps. Normals differ across each
  // bevel, from down to outwards and from outwards to up, so shading rounds it.
  const OutlinePoint outline[] = {{{0, -top}, {0, -1}},
                                  {{radius - bevel, -top}, {0, -1}},
                                  {{radius, bevel - top}, {1, 0}},
                                  {{radius, top - bevel}, {1, 0}},
                                  {{radius - bevel, top}, {0, 1}},
                                  {{0, top}, {0, 1}}};
  return Spin(outline, part);
}

Model& Model::Cone(float radius, float height, const Part& part, float topRadius) {
  const float top = height / 2;
  // At right angles to the slanting side: the outline moves by (topRadius - radius, height) from
  // bottom to top.
  const Vec2 side = Normalized(Vec2(height, radius - topRadius));
  // Both rims are listed twice, once with the cap's normal and once with the side's, to keep their
  // edges sharp. The bands between the twins have no area and vanish in `AddFace`.
  const OutlinePoint outline[] = {{{0, -top}, {0, -1}},     {{radius, -top}, {0, -1}},  {{radius, -top}, side},
                                  {{topRadius, top}, side}, {{topRadius, top}, {0, 1}}, {{0, top}, {0, 1}}};
  return Spin(outline, part);
}

Model& Model::Sphere(float radius, const Part& part) { return Capsule(radius, radius * 2, part); }

Model& Model::Capsule(float radius, float height, const Part& part) {
  const int steps = std::max(2, SidesOf(part) / 4);
  // Half the length of the straight part. A height below twice the radius gives zero, and so a
  // plain sphere.
  const float shoulder = std::max(0.0f, height / 2 - radius);
  std::vector<OutlinePoint> outline;
  // The lower quarter circle runs from the bottom pole to the equator, the upper one from there to
  // the top. Both include the equator, and the band between those two rows is the straight wall.
  for (const int half : {-1, 0}) {
    for (int step = 0; step <= steps; ++step) {
      const Vec2 normal = OnCircle(static_cast<float>(half * steps + step) / static_cast<float>(4 * steps));
      outline.push_back({normal * radius + Vec2(0, half < 0 ? -shoulder : shoulder), normal});
    }
  }
  return Spin(outline, part);
}

Model& Model::Dome(float radius, const Part& part, float degrees) {
  const int steps = std::max(2, RoundToInt(static_cast<float>(SidesOf(part)) * degrees / 360));
  // With a radius of 1 and 60 degrees, the rim has radius 0.87 at height 0.5. Above 90 degrees it
  // lies below the sphere's centre.
  const Vec2 rim = OnCircle((90 - degrees) / 360) * radius;
  // The flat underside. The loop below repeats the rim with an outward normal, so the edge stays
  // sharp.
  std::vector<OutlinePoint> outline{{{0, rim.y}, {0, -1}}, {rim, {0, -1}}};
  for (int step = steps; step >= 0; --step) {
    const Vec2 normal = OnCircle((90 - degrees * static_cast<float>(step) / static_cast<float>(steps)) / 360);
    outline.push_back({normal * radius, normal});
  }
  return Spin(outline, part);
}

Model& Model::Ring(float radius, float thickness, const Part& part) {
  constexpr int kSteps = 8;
  std::vector<OutlinePoint> outline;
  for (int step = 0; step <= kSteps; ++step) {
    // A full circle about the tube's middle, whose last point repeats the first to close it.
    // `thickness` is the tube's whole diameter, so the ring reaches `radius + thickness / 2`.
    const Vec2 normal = OnCircle(static_cast<float>(step) / kSteps);
    outline.push_back({Vec2(radius, 0) + normal * (thickness / 2), normal});
  }
  return Spin(outline, part);
}

Model& Model::Rod(Vec3 from, Vec3 to, float radius, Color color) {
  const Vec3 turn = EulerAngles(FromToRotation(kUp, to - from));
  // Equal radii at both ends make the cone a cylinder without bevels. Its six sides are already
  // the fewest that a `Plainer` goes down to.
  return Cone(radius, Distance(from, to), {.at = (from + to) / 2.0f, .color = color, .turn = turn, .sides = 6}, radius);
}

Model& Model::Sheet(Vec2 size, const Part& part) {
  MeshData shape = EmptyShape();
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec2 position = (corner - 0.5f) * size;
    shape.vertices.push_back({{position.x, 0, position.y}, kUp, corner});
  }
  AddFace(shape, {0, 1, 2, 3});
  return Append(shape, part);
}

Model& Model::Disc(float radius, const Part& part, float hole) {
  const OutlinePoint outline[] = {{{radius, 0}, {0, 1}}, {{hole, 0}, {0, 1}}};
  return Spin(outline, part);
}

// The added model counts as the last shape as a whole, so `Striped` would paint across all of it.
// Its own bone weights are not taken over: everything follows `part.bone`.
Model& Model::Add(const Model& other, const Part& part) { return Append(other.data_, part); }

Model& Model::Striped(Color color, int stripes) {
  // Stripes are measured about the shape's own axis, so its pose has to be undone first.
  const Mat4 toShape = glm::inverse(lastShapePose_);
  auto& indices = data_.submeshes[0];
  const size_t firstPainted = data_.vertices.size();
  // A stripe needs vertices of its own for its edges to be sharp.
  for (size_t i = lastShapeVertex_; i < firstPainted; ++i) {
    data_.vertices.push_back(data_.vertices[i]);
    data_.vertices.back().color = color;
    if (!data_.boneWeights.empty()) data_.boneWeights.push_back(data_.boneWeights[i]);
  }
  for (size_t i = lastShapeIndex_; i < indices.size(); i += 3) {
    const std::span triangle(&indices[i], 3);
    Vec3 center;
    // The sum is not divided by three, since only its direction about the axis matters.
    for (const uint32_t index : triangle) center += TransformPoint(toShape, data_.vertices[index].position);
    const float turns = Repeat(std::atan2(center.z, center.x) / (2 * kPi), 1);
    // Odd stripes are repainted. With 8 stripes, a triangle at 0.2 turns falls in stripe 1 and
    // changes colour, one at 0.05 falls in stripe 0 and keeps its own. An odd count puts two
    // unpainted stripes side by side at the seam.
    if (FloorToInt(turns * static_cast<float>(stripes)) % 2 == 0) continue;
    // The copies lie in the same order as the originals, so one fixed offset leads from each
    // vertex to its painted twin.
    for (uint32_t& index : triangle) index += static_cast<uint32_t>(firstPainted - lastShapeVertex_);
  }
  return *this;
}

Model& Model::Deform(const std::function<void(Vertex&)>& change) {
  // Winding was settled when the faces were added and is not worked out again, which is why a
  // mirroring change would turn the triangles inside out.
  std::ranges::for_each(data_.vertices, change);
  return *this;
}

Mesh& Model::ToMesh(std::string name) const {
  Mesh& mesh = Assets::Create<Mesh>(data_);
  mesh.name = std::move(name);
  return mesh;
}

Mesh& MeshWithPlainer(const std::function<Model()>& make, const std::string& name) {
  // `make` runs twice, first at the caller's level of detail and then with the `Plainer` alive. It
  // must build the model on this thread and from scratch each time.
  Mesh& mesh = make().ToMesh(name);
  const Plainer plainer;
  mesh.plainer = make().ToMesh(name);
  return mesh;
}

Model& Model::Spin(std::span<const OutlinePoint> outline, const Part& part) {
  MeshData shape = EmptyShape();
  const auto sides = static_cast<uint32_t>(std::max(3, SidesOf(part)));
  for (const auto& [position, normal] : outline) {
    for (uint32_t side = 0; side < sides; ++side) {
      const Vec2 out = OnCircle(static_cast<float>(side) / static_cast<float>(sides));
      // Texture coordinates are the position seen from above, so the seam needs no doubled
      // vertices.
      shape.vertices.push_back({{out.x * position.x, position.y, out.y * position.x},
                                {out.x * normal.x, normal.y, out.y * normal.x},
                                out * position.x});
    }
  }
  // `row` is the index of a row's first vertex. The loop stops before the last row, which has none
  // above it: 6 outline points with 16 sides give 5 bands.
  for (uint32_t row = 0; row + sides < shape.vertices.size(); row += sides) {
    for (uint32_t side = 0; side < sides; ++side) {
      const uint32_t next = (side + 1) % sides;
      AddFace(shape, {row + side, row + next, row + sides + next, row + sides + side});
    }
  }
  return Append(shape, part);
}

Model& Model::Append(const MeshData& shape, const Part& part) {
  const Quat rotation = Euler(part.turn);
  auto& indices = data_.submeshes[0];
  // Taken before anything is added, so these mark where the new shape starts.
  lastShapeVertex_ = data_.vertices.size();
  lastShapeIndex_ = indices.size();
  lastShapePose_ = Compose(part.at, rotation, part.scale);

  for (const uint32_t index : shape.submeshes[0]) indices.push_back(static_cast<uint32_t>(lastShapeVertex_) + index);
  for (const Vertex& vertex : shape.vertices) {
    data_.vertices.push_back({TransformPoint(lastShapePose_, vertex.position),
                              rotation * glm::normalize(vertex.normal / part.scale), vertex.uv,
                              vertex.color.ToColor() * part.color});
  }
  // Bone weights are either absent or one per vertex. The first part with a bone gives all earlier
  // vertices to bone 0, and later parts without one follow bone 0 too.
  if (part.bone >= 0 || !data_.boneWeights.empty()) {
    const auto following = [](int bone) { return BoneWeights{{static_cast<uint8_t>(std::max(bone, 0))}, {1}}; };
    data_.boneWeights.resize(lastShapeVertex_, following(0));
    data_.boneWeights.resize(data_.vertices.size(), following(part.bone));
  }
  return *this;
}

}  // namespace tumble::art
