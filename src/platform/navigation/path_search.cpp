#include "platform/navigation/path_search.h"

#include <queue>
#include <unordered_map>

#include "platform/navigation/nav_mesh.h"

namespace tumble {
namespace {

/// A polygon that the search has come to.
struct Visit {
  NavSpot entry;
  float cost = 0;  ///< Metres from the start.
  int previous = -1;
  const NavMesh::Jump* jump = nullptr;  ///< Set when it was entered over a link.
  bool settled = false;
};

/// The point of the edge that lies least out of the way between two others, seen from above.
Vec3 Crossing(Vec3 edgeStart, Vec3 edgeEnd, Vec3 from, Vec3 to) {
  const Vec3 edge = Flat(edgeEnd - edgeStart);
  if (LengthSquared(edge) == 0) return edgeStart;
  const auto along = [&](Vec3 point) { return Dot(point - edgeStart, edge) / LengthSquared(edge); };
  const auto aside = [&](Vec3 point) { return std::abs(Cross(point - edgeStart, edge).y); };
  return Lerp(edgeStart, edgeEnd, Lerp(along(from), along(to), InverseLerp(0, aside(from) + aside(to), aside(from))));
}

/// A* over the polygons, with the links as further ways out of them.
class Search {
 public:
  Search(const NavMesh& mesh, NavSpot goal) : mesh_(mesh), goal_(goal) {}

  /// The visits that lead from `start` to the goal, or to the polygon nearest to it.
  std::vector<Visit> Run(NavSpot start) {
    Offer({.entry = start});
    while (!open_.empty()) {
      const int index = open_.top().second;
      open_.pop();
      if (std::exchange(visits_[index].settled, true)) continue;
      if (visits_[index].entry.polygon == goal_.polygon) return RouteTo(index);
      Expand(index);
    }
    return RouteTo(NearestToGoal());
  }

 private:
  using Candidate = std::pair<float, int>;  // The estimated length through a visit, and its index.

  void Offer(const Visit& visit) {
    const auto [known, isNew] = indexOf_.try_emplace(visit.entry.polygon, static_cast<int>(visits_.size()));
    if (isNew) {
      visits_.push_back(visit);
    } else if (Visit& old = visits_[known->second]; !old.settled && Estimate(visit) < Estimate(old)) {
      old = visit;
    } else {
      return;
    }
    open_.emplace(Estimate(visit), known->second);
  }

  float Estimate(const Visit& visit) const { return visit.cost + Distance(visit.entry.position, goal_.position); }

  void Expand(int index) {
    const NavSpot here = visits_[index].entry;
    const float cost = visits_[index].cost;
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    if (dtStatusFailed(mesh_.polygons().getTileAndPolyByRef(here.polygon, &tile, &polygon))) return;
    const auto vertex = [&](int i) {
      const float* xyz = &tile->verts[3 * polygon->verts[i % polygon->vertCount]];
      return Vec3(xyz[0], xyz[1], xyz[2]);
    };

    for (unsigned i = polygon->firstLink; i != DT_NULL_LINK; i = tile->links[i].next) {
      const dtLink& neighbour = tile->links[i];
      const Vec3 a = vertex(neighbour.edge), b = vertex(neighbour.edge + 1);
      // Across a tile's border, a neighbour may share only part of the edge.
      const bool inSameTile = neighbour.side == 0xff;
      const Vec3 door = Crossing(inSameTile ? a : Lerp(a, b, neighbour.bmin / 255.0f),
                                 inSameTile ? b : Lerp(a, b, neighbour.bmax / 255.0f), here.position, goal_.position);
      Offer({{neighbour.ref, door}, cost + Distance(here.position, door), index});
    }
    for (const NavMesh::Jump& jump : mesh_.JumpsFrom(here.polygon)) {
      const float length = Distance(here.position, jump.from.position) + Distance(jump.from.position, jump.to.position);
      Offer({jump.to, cost + length, index, &jump});
    }
  }

  int NearestToGoal() const {
    std::pair nearest(std::numeric_limits<float>::max(), 0);
    for (int i = 0; i < std::ssize(visits_); ++i) {
      const NavSpot spot = mesh_.NearestOn(visits_[i].entry.polygon, goal_.position);
      nearest = std::min(nearest, {Distance(spot.position, goal_.position), i});
    }
    return nearest.second;
  }

  std::vector<Visit> RouteTo(int index) const {
    std::vector<Visit> route;
    for (; index >= 0; index = visits_[index].previous) route.push_back(visits_[index]);
    std::ranges::reverse(route);
    return route;
  }

  const NavMesh& mesh_;
  NavSpot goal_;
  std::vector<Visit> visits_;
  std::unordered_map<dtPolyRef, int> indexOf_;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open_;
};

/// Adds the taut line through a row of neighbouring polygons, both ends included.
void AppendWalk(const NavMesh& mesh, Vec3 from, Vec3 to, std::span<const dtPolyRef> row, NavPath& path) {
  std::vector<Vec3> turns(row.size() + 2);
  std::vector<dtPolyRef> entered(turns.size());
  int count = 0;
  mesh.query().findStraightPath(&from.x, &to.x, row.data(), static_cast<int>(row.size()), &turns[0].x, nullptr,
                                entered.data(), &count, static_cast<int>(turns.size()));
  path.corners.push_back({from});
  NavSpot last{row.front(), from};
  for (int i = 1; i + 1 < count; ++i) {
    // On open ground the row can bend at a polygon's corner where nothing is in the way.
    if (mesh.IsInSight(last, turns[i + 1])) continue;
    last = {entered[i], turns[i]};
    path.corners.push_back({turns[i]});
  }
  path.corners.push_back({to});
}

NavSpot Snapped(const NavMesh& mesh, Vec3 destination) {
  for (const float reach : {1.0f, 5.0f, 25.0f}) {
    if (const NavSpot spot = mesh.Nearest(destination, reach)) return spot;
  }
  return {.position = destination};
}

}  // namespace

NavPath SearchPath(const NavMesh& mesh, NavSpot start, Vec3 destination) {
  if (!IsFinite(destination)) throw std::invalid_argument("a path's destination is not finite");
  if (!start) return {};
  const NavSpot goal = Snapped(mesh, destination);

  NavPath path;
  Vec3 walkStart = start.position;
  std::vector<dtPolyRef> row;
  for (const Visit& visit : Search(mesh, goal).Run(start)) {
    if (visit.jump) {
      AppendWalk(mesh, walkStart, visit.jump->from.position, row, path);
      path.corners.back().startsLink = true;
      walkStart = visit.jump->to.position;
      row.clear();
    }
    row.push_back(visit.entry.polygon);
  }
  AppendWalk(mesh, walkStart, mesh.NearestOn(row.back(), goal.position).position, row, path);
  path.status = row.back() == goal.polygon ? PathStatus::Complete : PathStatus::Partial;
  return path;
}

}  // namespace tumble
