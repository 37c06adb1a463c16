/*
 * Lays a soft disc under each live `ShadowSpot` by cutting the scenery's own triangles to the
 * spot's box, so that it follows slopes and steps. For each spot, `Project` empties `floors_`,
 * lets `CollectFloors` fill it with upward triangles near the spot's column, and has `AddSpot`
 * find the ground and add the cut pieces to `mesh_`. All spots share one batch. The mesh returned
 * is the projector's own and is overwritten by the next `Project`.
 */
#include "platform/graphics/drawing/spot_projector.h"

namespace tumble {
namespace {

// A multiple of three, so that no triangle is split between two runs.
constexpr size_t kIndicesInARun = 3 * 32;
constexpr float kHeadroom = 0.4f;       ///< Metres above the feet that still count as ground, for slopes and steps.
constexpr float kDepthBelowHit = 0.7f;  ///< Metres that a spot runs on downhill.
constexpr float kLift = 0.01f;
constexpr float kLeastUpward = 0.3f;  ///< Of a normal; anything steeper is a wall.
constexpr Color kSpotColor = Color::Hex(0x1C2466);

Bitmap SoftDisc() {
  constexpr int kSize = 64;
  Bitmap bitmap(IVec2{kSize});
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Texel centres are mapped to -1 to 1. The outermost lie 0.984 from the middle line, past
      // 0.98 where the disc ends, so its border stays clear.
      const float fromCenter = Length((Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f);
      bitmap.At(x, y) = kWhite.WithAlpha(SmoothStep(InverseLerp(0.98f, 0.6f, fromCenter)));
    }
  }
  return bitmap;
}

/// The height of a triangle that faces up, at a point seen from above.
std::optional<float> HeightAt(const std::array<Vec3, 3>& triangle, Vec3 point) {
  float height = 0;
  float total = 0;
  for (size_t i = 0; i < 3; ++i) {
    // Twice the area, seen from above, of the triangle between the point and the side opposite
    // corner `i`: that corner's share in the height. A negative one means the point is outside;
    // zero, on an edge, still counts as inside.
    const float weight = Cross(triangle[(i + 1) % 3] - point, triangle[(i + 2) % 3] - point).y;
    if (weight < 0) return std::nullopt;
    height += weight * triangle[i].y;
    total += weight;
  }
  // The total is zero for a triangle seen edge-on, which has no single height there.
  return total > 0 ? std::optional(height / total) : std::nullopt;
}

/// A triangle cut by a box's six sides keeps at most nine corners; rounding can at worst add a sliver.
struct Polygon {
  std::array<Vec3, 16> points;
  size_t size = 0;
};

/// The triangle cut by the box's six sides, in one of the two polygons given.
const Polygon& Clipped(const std::array<Vec3, 3>& triangle, const Bounds& box, Polygon& first, Polygon& second) {
  Polygon* polygon = &first;
  Polygon* kept = &second;
  std::ranges::copy(triangle, polygon->points.begin());
  polygon->size = 3;
  for (int side = 0; side < 6 && polygon->size > 0; ++side) {
    // Even sides are the box's low faces and odd ones its high faces: side 3 is the top. Each pass
    // cuts what the last one kept, and the two polygons swap roles.
    const int axis = side / 2;
    const auto inside = [&](Vec3 p) { return side % 2 ? box.max[axis] - p[axis] : p[axis] - box.min[axis]; };
    kept->size = 0;
    // Each corner can add two points, so the loop stops while there is still room for both.
    for (size_t i = 0; i < polygon->size && kept->size + 2 <= kept->points.size(); ++i) {
      const Vec3 from = polygon->points[i];
      const Vec3 to = polygon->points[(i + 1) % polygon->size];
      if (inside(from) >= 0) kept->points[kept->size++] = from;
      // Strictly below zero, so a corner that lies right on the side is not added twice. Distances
      // of 3 and -1 put the cut 3/4 of the way along.
      if (inside(from) * inside(to) < 0) {
        kept->points[kept->size++] = Lerp(from, to, inside(from) / (inside(from) - inside(to)));
      }
    }
    std::swap(polygon, kept);
  }
  return *polygon;
}

}  // namespace

SpotProjector::SpotProjector() : disc_(SoftDisc()) {}

const OverlayMesh& SpotProjector::Project(std::span<const Placed> scenery, const Viewpoint& camera, LayerMask layers) {
  runs_.DropDead();
  mesh_.vertices.clear();
  mesh_.indices.clear();
  for (const Ref<ShadowSpot>& spot : ShadowSpot::AllLive()) {
    const Vec3 feet = spot->transform().position();
    const Bounds column{feet - Vec3(spot->radius, spot->reach, spot->radius),
                        feet + Vec3(spot->radius, kHeadroom, spot->radius)};
    if (spot->radius <= 0 || !layers.Has(spot->object().layer()) || !camera.Sees(column)) continue;
    floors_.clear();
    for (const auto& [renderer, bounds] : scenery) {
      // A thing's spot does not fall on the thing itself or its parts.
      if (!bounds.Intersects(column) || renderer->object().IsWithin(spot->object())) continue;
      if (dynamic_cast<const SkinnedMeshRenderer*>(renderer) || renderer->AppearanceOf().color.a <= 0) continue;
      CollectFloors(*renderer, column);
    }
    AddSpot(*spot, column);
  }
  mesh_.batches = {{.texture = disc_, .indexCount = static_cast<uint32_t>(mesh_.indices.size())}};
  return mesh_;
}

const std::vector<SpotProjector::Run>& SpotProjector::RunsOf(const Mesh& mesh) {
  return runs_.Get(mesh, [&](std::vector<Run>& runs) {
    runs.clear();
    const std::vector<Vertex>& vertices = mesh.data().vertices;
    for (const std::span<const uint32_t> indices : mesh.data().submeshes) {
      // `CollectFloors` reads vertices by these indices without a check, so a list with a bad one
      // gets no runs.
      if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= vertices.size(); })) continue;
      for (size_t first = 0; first < indices.size(); first += kIndicesInARun) {
        // A view into the mesh's own index list, not a copy, so a run is only good while that list
        // stands.
        Run run{indices.subspan(first, std::min(kIndicesInARun, indices.size() - first))};
        for (const uint32_t index : run.indices) run.bounds.Include(vertices[index].position);
        runs.push_back(run);
      }
    }
  });
}

void SpotProjector::CollectFloors(const MeshRenderer& renderer, const Bounds& column) {
  const Mat4 toWorld = renderer.DrawnMatrix();
  const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
  const std::vector<Vertex>& vertices = renderer.mesh->data().vertices;
  // Runs are passed over in the mesh's own space: one box is carried there, instead of every run's to the world.
  const Bounds local = column.Transformed(glm::inverse(toWorld));
  for (const Run& run : RunsOf(*renderer.mesh)) {
    if (!run.bounds.Intersects(local)) continue;
    for (size_t i = 0; i + 2 < run.indices.size(); i += 3) {
      Bounds own;
      for (size_t k = 0; k < 3; ++k) own.Include(vertices[run.indices[i + k]].position);
      if (!own.Intersects(local)) continue;
      Floor floor;
      for (size_t k = 0; k < 3; ++k) {
        floor.corners[k] = TransformPoint(toWorld, vertices[run.indices[i + k]].position);
        floor.bounds.Include(floor.corners[k]);
      }
      Triangle& corners = floor.corners;
      // Mirroring reverses the winding; swapping two corners makes the normal point out of the
      // surface again.
      if (mirrored) std::swap(corners[1], corners[2]);
      const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
      // Compared with the length rather than normalised, so a triangle without area fails instead
      // of dividing by zero. The limit of 0.3 lets through slopes up to about 72 degrees. The
      // column is tested again because its box in the mesh's space can be larger than the column
      // itself.
      if (normal.y > kLeastUpward * Length(normal) && floor.bounds.Intersects(column)) floors_.push_back(floor);
    }
  }
}

void SpotProjector::AddSpot(const ShadowSpot& spot, const Bounds& column) {
  const Vec3 feet = spot.transform().position();
  // Stays at the foot of the column if no floor lies below the spot's centre. Otherwise the
  // highest floor within the headroom wins: with feet at 2.1 and floors at 0, 2 and 5, the ground
  // is 2.
  float ground = column.min.y;
  for (const Floor& floor : floors_) {
    const std::optional<float> height = HeightAt(floor.corners, feet);
    if (height && *height <= column.max.y) ground = std::max(ground, *height);
  }

  // The spot shrinks as its owner rises: to 0.85 of its radius at 3 metres and 0.7 at 6.
  const float radius = spot.radius * Lerp(1.0f, 0.7f, (feet.y - ground) / 6);
  const Bounds box{{feet.x - radius, ground - kDepthBelowHit, feet.z - radius},
                   {feet.x + radius, column.max.y, feet.z + radius}};
  Polygon first, second;
  for (const Floor& floor : floors_) {
    if (!floor.bounds.Intersects(box)) continue;
    const Polygon& polygon = Clipped(floor.corners, box, first, second);
    // From here on `first` is a vertex number and hides the polygon of that name.
    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    for (const Vec3 point : std::span(polygon.points).first(polygon.size)) {
      // The feet are at 0.5 and the box's sides at 0 and 1, so the disc just fills the box.
      const Vec2 uv = Vec2(point.x - feet.x, point.z - feet.z) / (2 * radius) + 0.5f;
      // Lifted a little, as the piece would otherwise lie in the very plane of its floor and
      // flicker against it.
      mesh_.vertices.push_back({point + kUp * kLift, uv, kSpotColor.WithAlpha(spot.opacity)});
    }
    // A fan from the first corner, which works because a cut triangle stays convex. Five corners
    // give three triangles, and fewer than three give none.
    for (uint32_t i = 2; i < polygon.size; ++i) {
      mesh_.indices.insert(mesh_.indices.end(), {first, first + i - 1, first + i});
    }
  }
}

}  // namespace tumble
