/*
 * Bakes triangles into a tiled Detour mesh and answers questions about it: the nearest spot, a
 * slide along the surface, a line of sight. Construction bakes every tile, while SetHoles bakes
 * again only those that a changed hole touches. Links are kept outside Detour, as jumps sorted by
 * the polygon they leave. Jumps hold polygon references, which a new bake of their tile makes
 * stale, so SetLinks has to run after SetHoles.
 */
#include "platform/navigation/nav_mesh.h"

#include <atomic>
#include <bit>
#include <future>
#include <thread>

namespace tumble {
namespace {

constexpr int kIndexBits = 22;  // What a polygon's reference has for its tile and its place in that tile.
constexpr size_t kMostTiles = 1 << 13;
constexpr size_t kTilesPerThread = 4;  // With fewer, starting a thread costs more than it saves.

dtPolyRef PolygonLeft(const NavMesh::Jump& jump) { return jump.from.polygon; }

}  // namespace

NavMesh::NavMesh(std::vector<Vec3> triangles, const BakeSettings& settings)
    : baker_(std::move(triangles), settings, kMostTiles) {
  // A power of two, so that tile and polygon numbers share the index bits exactly: 100 tiles
  // become 128, with up to 32768 polygons each.
  const int tileCount = static_cast<int>(std::bit_ceil(std::max<size_t>(baker_.tiles().size(), 64)));
  const dtNavMeshParams layout{.tileWidth = baker_.TileSize(),
                               .tileHeight = baker_.TileSize(),
                               .maxTiles = tileCount,
                               .maxPolys = (1 << kIndexBits) / tileCount};
  // Detour's own search is not used, so it needs next to no nodes.
  if (dtStatusFailed(polygons_.init(&layout)) || dtStatusFailed(query_.init(&polygons_, 16))) {
    throw std::runtime_error("cannot set up the navigation mesh");
  }
  std::vector<const TileBaker::Tile*> all;
  for (const TileBaker::Tile& tile : baker_.tiles()) all.push_back(&tile);
  BakeTiles(all);
}

void NavMesh::BakeTiles(std::span<const TileBaker::Tile* const> tiles) {
  std::vector<TileData> baked(tiles.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // Each thread draws the next index from the shared counter and writes only to that element, so
    // no lock is needed.
    for (size_t i = next++; i < tiles.size(); i = next++) baked[i] = baker_.Bake(*tiles[i], holes_);
  };
  // With 20 tiles on 8 cores this gives 5: four started threads and the calling one. At 0, for few
  // tiles or an unknown core count, the caller bakes alone.
  const size_t threads = std::min<size_t>(std::thread::hardware_concurrency(), tiles.size() / kTilesPerThread);
  std::vector<std::future<void>> others;
  for (size_t i = 1; i < threads; ++i) others.push_back(std::async(std::launch::async, work));
  work();
  // Also rethrows here what a thread threw.
  for (auto& other : others) other.get();

  // In a fixed order, so that the mesh does not depend on the threads.
  for (size_t i = 0; i < tiles.size(); ++i) {
    const dtTileRef old = polygons_.getTileRefAt(tiles[i]->place.x, tiles[i]->place.y, 0);
    // Detour refuses a tile where one already lies, so the old one goes first. If the new bake is
    // empty, the place stays bare.
    if (old) polygons_.removeTile(old, nullptr, nullptr);
    TileData& data = baked[i];
    if (!data.bytes) continue;
    // A higher polygon number would spill into the tile's bits of a reference.
    const bool fits = reinterpret_cast<dtMeshHeader*>(data.bytes.get())->polyCount <= polygons_.getParams()->maxPolys;
    if (!fits || dtStatusFailed(polygons_.addTile(data.bytes.get(), data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      throw std::runtime_error("a tile of the navigation mesh has too many polygons");
    }
    // Detour frees the bytes from now on. Released only after success, so that a refused tile is
    // still freed here.
    std::ignore = data.bytes.release();
  }
}

void NavMesh::SetHoles(std::vector<HoleShape> holes) {
  // Grown before the comparison, since holes_ keeps grown shapes; otherwise unchanged holes would
  // seem new.
  for (HoleShape& hole : holes) hole = hole.Grown(baker_.settings());
  std::vector<Bounds> changes;
  const auto noteMissing = [&](const std::vector<HoleShape>& these, const std::vector<HoleShape>& among) {
    for (const HoleShape& hole : these) {
      if (std::ranges::find(among, hole) == among.end()) changes.push_back(hole.WorldBounds());
    }
  };
  noteMissing(holes, holes_);
  // Compared both ways, so a moved hole counts as one gone and one new, and the tiles at both
  // places are baked.
  noteMissing(holes_, holes);
  // Has to come before BakeTiles, which carves with holes_.
  holes_ = std::move(holes);

  std::vector<const TileBaker::Tile*> touched;
  for (const TileBaker::Tile& tile : baker_.tiles()) {
    if (std::ranges::any_of(changes, [&](const Bounds& change) { return change.Intersects(tile.bounds); })) {
      touched.push_back(&tile);
    }
  }
  BakeTiles(touched);
}

void NavMesh::SetLinks(std::span<const LinkEnds> links) {
  jumps_.clear();
  for (const LinkEnds& link : links) {
    if (IsCarved(link.from) || IsCarved(link.to)) continue;
    const NavSpot from = Nearest(link.from, link.reach);
    const NavSpot to = Nearest(link.to, link.reach);
    if (from && to) jumps_.insert(jumps_.end(), {{from, to}, {to, from}});
  }
  // JumpsFrom finds its range by binary search and relies on this order.
  std::ranges::stable_sort(jumps_, {}, PolygonLeft);
}

bool NavMesh::IsCarved(Vec3 point) const {
  return std::ranges::any_of(holes_, [&](const HoleShape& hole) { return hole.Contains(point); });
}

std::span<const NavMesh::Jump> NavMesh::JumpsFrom(dtPolyRef polygon) const {
  return std::ranges::equal_range(jumps_, polygon, {}, PolygonLeft);
}

NavSpot NavMesh::Nearest(Vec3 point, float reach) const {
  // Detour visits every square of the box, whether it holds a tile or not, and counts them in an int.
  constexpr float kFarthestReach = 1000;
  constexpr float kEdgeOfTheWorld = 1e6f;
  // Put as a negation so that NaN is turned away too.
  if (!(Length(point) < kEdgeOfTheWorld)) return {};
  const Vec3 halfSize(std::min(reach, kFarthestReach));
  NavSpot spot;
  query_.findNearestPoly(&point.x, &halfSize.x, &everywhere_, &spot.polygon, &spot.position.x);
  // Detour searches a box, whose corners lie beyond the reach: 5.2 m away for a reach of 3. The
  // distance check rounds it to a ball.
  return spot && Distance(spot.position, point) <= reach ? spot : NavSpot();
}

NavSpot NavMesh::NearestOn(dtPolyRef polygon, Vec3 point) const {
  NavSpot spot{polygon, point};
  query_.closestPointOnPoly(polygon, &point.x, &spot.position.x, nullptr);
  return spot;
}

NavSpot NavMesh::Slide(NavSpot from, Vec3 target) const {
  std::array<dtPolyRef, 48> visited;
  int count = 0;
  Vec3 end;
  query_.moveAlongSurface(from.polygon, &from.position.x, &target.x, &everywhere_, &end.x, visited.data(), &count,
                          visited.size());
  // The slide leaves the height off the ground, so the last polygon visited supplies it. If none
  // was visited, the spot stays as it was.
  return count > 0 ? NearestOn(visited[count - 1], end) : from;
}

bool NavMesh::IsInSight(NavSpot from, Vec3 to) const {
  std::array<dtPolyRef, 64> visited;
  int count = 0;
  float fraction = 0;
  Vec3 normal;
  const dtStatus status = query_.raycast(from.polygon, &from.position.x, &to.x, &everywhere_, &fraction, &normal.x,
                                         visited.data(), &count, visited.size());
  // Compared with plain success, so a ray through more than 64 polygons, which Detour flags as cut
  // short, counts as blocked.
  if (status != DT_SUCCESS || count == 0 || fraction < 0.999f) return false;
  // The ray ignores height, and may have ended on another storey.
  return Distance(NearestOn(visited[count - 1], to).position, to) < baker_.settings().stepHeight;
}

}  // namespace tumble
