/*
 * Builds Bullet shapes and measures between two placed ones: how far apart they are, or how far
 * one can move towards the other. Both questions run through NearestAmongPieces, which passes on a
 * convex shape whole and a surface triangle by triangle, so the measuring itself works on two
 * convex shapes. That needs a convex first shape: GapBetween swaps the two if necessary, while
 * SweepUntil leaves it to the caller. Closest measures once, and Advance repeats it along a path.
 */
#include "platform/physics/bullet/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "platform/graphics/mesh.h"

namespace tumble {
namespace {

constexpr float kThinnest = 0.001f;
/// A sweep stops this short, where there is still a direction between the two.
constexpr double kTouching = 1e-4;
constexpr int kMostAdvances = 32;

template <class T, class... Args>
std::shared_ptr<Shape> Make(Args... args) {
  const auto shape = std::make_shared<Shape>();
  shape->bullet = std::make_unique<T>(args...);
  // A margin would round edges off. A capsule's is its radius, which this leaves alone.
  shape->bullet->setMargin(0);
  return shape;
}

// The casts are unchecked, so both shapes have to be convex. The normal points from the second
// towards the first, and the distance is negative for an overlap.
btPointCollector Closest(const Placed& first, const Placed& second) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector detector(static_cast<const btConvexShape*>(first.shape),
                             static_cast<const btConvexShape*>(second.shape), &simplex, &depth);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = first.pose;
  input.m_transformB = second.pose;
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);
  return closest;
}

/// The nearest answer among the convex pieces of `whole` that lie in `region`.
template <class Ask>
std::optional<Gap> NearestAmongPieces(const Placed& whole, const Bounds& region, Ask ask) {
  if (whole.shape->isConvex()) return ask(whole);

  struct Visitor : btTriangleCallback {
    const Placed& whole;
    Ask& ask;
    std::optional<Gap> nearest;

    Visitor(const Placed& surface, Ask& question) : whole(surface), ask(question) {}
    void processTriangle(btVector3* corners, int, int) override {
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      triangle.setMargin(0);
      const std::optional<Gap> gap = ask(Placed{&triangle, whole.pose});
      // The least distance is the deepest overlap when measuring gaps, and the earliest stop when
      // sweeping.
      if (gap && (!nearest || gap->distance < nearest->distance)) nearest = gap;
    }
  } visitor(whole, ask);
  btVector3 min, max;
  // The surface's triangles are in its own space, so the region is carried there; the new box
  // encloses the turned one and misses nothing.
  btTransformAabb(ToBullet(region.min), ToBullet(region.max), 0, whole.pose.inverse(), min, max);
  static_cast<const btConcaveShape*>(whole.shape)->processAllTriangles(&visitor, min, max);
  return visitor.nearest;
}

Bounds Grown(Bounds bounds, float by) { return {bounds.min - by, bounds.max + by}; }

/// Two convex shapes cannot meet before the plane between them is reached, so it is safe to advance that far.
std::optional<Gap> Advance(Placed first, const btVector3& direction, double distance, const Placed& second,
                           double clearance) {
  const btVector3 start = first.pose.getOrigin();
  double travelled = 0;
  for (int advances = 0;; ++advances) {
    const btPointCollector closest = Closest(first, second);
    if (!closest.m_hasResult || (advances == 0 && closest.m_distance < 0)) return std::nullopt;
    // The part of each metre travelled that closes the gap: 0.5 when moving at 60 degrees to the
    // normal.
    const double closing = -closest.m_normalOnBInWorld.dot(direction);
    // Moving away or alongside never meets this piece, so a shape already within the clearance can
    // still leave.
    if (closing < 1e-5) return std::nullopt;
    const double left = closest.m_distance - clearance;
    if (left < 2 * kTouching || advances == kMostAdvances) {
      return Gap{static_cast<float>(travelled), FromBullet(closest.m_normalOnBInWorld),
                 FromBullet(closest.m_pointInWorld)};
    }
    // With a gap of 1, a clearance of 0.005 and `closing` 0.5, this travels 1.9898. Against a flat
    // face that leaves 0.0001 beyond the clearance, which ends the loop in the next round. The
    // direction has to be a unit vector for `travelled` to be a length.
    travelled += (left - kTouching) / closing;
    if (travelled > distance) return std::nullopt;
    first.pose.setOrigin(start + direction * travelled);
  }
}

}  // namespace

// Bullet takes half extents; a side of 0 becomes 1 mm thick.
std::shared_ptr<Shape> Shape::Box(Vec3 size) { return Make<btBoxShape>(ToBullet(glm::max(size, kThinnest) / 2.0f)); }

std::shared_ptr<Shape> Shape::Capsule(float radius, float height) {
  radius = std::max(radius, kThinnest);
  return Make<btCapsuleShape>(radius, std::max(height - 2 * radius, 0.0f));
}

std::shared_ptr<Shape> Shape::Hull(const MeshData& mesh, Vec3 scale) {
  if (mesh.vertices.empty()) return nullptr;
  const auto shape = Make<btConvexHullShape>();
  auto& hull = static_cast<btConvexHullShape&>(*shape->bullet);
  for (const Vertex& vertex : mesh.vertices) hull.addPoint(ToBullet(vertex.position * scale), false);
  hull.optimizeConvexHull();
  hull.recalcLocalAabb();
  return shape;
}

std::shared_ptr<Shape> Shape::Surface(const MeshData& mesh, Vec3 scale) {
  auto triangles = std::make_unique<btTriangleMesh>();
  for (const auto& indices : mesh.submeshes) {
    const auto corner = [&](size_t i) { return ToBullet(mesh.vertices[indices[i]].position * scale); };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  if (triangles->getNumTriangles() == 0) return nullptr;
  const auto shape = Make<btBvhTriangleMeshShape>(triangles.get(), true);
  // Bullet only points to the triangle mesh. Shape declares it before `bullet`, so that it is
  // destroyed after the shape that reads it.
  shape->triangles = std::move(triangles);
  return shape;
}

Bounds Placed::Around() const {
  btVector3 min, max;
  shape->getAabb(pose, min, max);
  return {FromBullet(min), FromBullet(max)};
}

std::optional<Gap> GapBetween(const Placed& first, const Placed& second, float within) {
  if (!first.shape->isConvex()) {
    const auto gap = second.shape->isConvex() ? GapBetween(second, first, within) : std::nullopt;
    // The swapped answer has its point on `first`. For a floor at height 0 and a ball 0.03 above
    // it, that is (0, 0, 0) with the normal up; going 0.03 along this normal gives the point on
    // the ball, and the normal is turned to face down, out of the ball.
    return gap ? std::optional(Gap{gap->distance, -gap->normal, gap->point + gap->normal * gap->distance}) : gap;
  }
  return NearestAmongPieces(second, Grown(first.Around(), within), [&](const Placed& piece) -> std::optional<Gap> {
    const btPointCollector closest = Closest(first, piece);
    if (!closest.m_hasResult || closest.m_distance > within) return std::nullopt;
    return Gap{static_cast<float>(closest.m_distance), FromBullet(closest.m_normalOnBInWorld),
               FromBullet(closest.m_pointInWorld)};
  });
}

std::optional<Gap> SweepUntil(const Placed& first, Vec3 direction, float distance, const Placed& second,
                              float clearance) {
  Bounds path = first.Around();
  path.Include(first.Moved(direction * distance).Around());
  return NearestAmongPieces(second, Grown(path, clearance + kThinnest), [&](const Placed& piece) {
    return Advance(first, ToBullet(direction), distance, piece, clearance);
  });
}

}  // namespace tumble
