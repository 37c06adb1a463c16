/*
 * Sorts world triangles into square tiles and turns each tile into a block of Detour data. The
 * constructor sorts once; Bake then only reads the baker, so a tile can be baked again with other
 * holes. Inside Bake the triangles become solid cells, then open floor narrowed by the margin and
 * the holes, then regions, outlines, polygons and a finer height mesh, which Pack hands to Detour.
 * A failing step throws through Check, and the temporary Recast objects free themselves on the way
 * out.
 */
#include "platform/navigation/tile_baker.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <map>
#include <stdexcept>

namespace tumble {
namespace {

constexpr int kTileCells = 48;              // Small enough to bake again within a frame when a hole opens.
constexpr float kFinestCellHeight = 0.05f;  // Metres.
constexpr float kOutlineError = 1.1f;       // Cells.
// The area of a whole tile, 48 * 48 = 2304 cells. Regions smaller than this are merged with a
// neighbour where Recast can do so, which makes up for the many thin strips that monotone regions
// give.
constexpr int kMergedRegionCells = kTileCells * kTileCells;
constexpr float kHeightSampleGap = 1.5f;  // Metres.
constexpr float kHeightError = 0.1f;      // Metres.

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("a tile of the navigation mesh is too intricate to bake");
}

// Marks the floor inside an upright box as unwalkable. The unit square is scaled, turned and moved
// into place, and its four corners are passed as one run of floats, so Vec3 has to stay three
// packed floats.
void Carve(rcContext& context, const HoleShape& hole, rcCompactHeightfield& ground) {
  std::array<Vec3, 4> outline{Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)};
  for (Vec3& corner : outline) corner = hole.center + hole.yaw * (corner * hole.halfSize);
  rcMarkConvexPolyArea(&context, &outline[0].x, outline.size(), hole.center.y - hole.halfSize.y,
                       hole.center.y + hole.halfSize.y, RC_NULL_AREA, ground);
}

TileData Pack(IVec2 place, const BakeSettings& settings, rcPolyMesh& polygons, rcPolyMeshDetail& heights) {
  // Recast rounds floors up to the next cell and lifts the detail by one more, which would make bots hover.
  polygons.bmin[1] -= 0.5f * polygons.ch;
  // The detail vertices hold their own world heights, so the shift of `bmin` does not reach them.
  // With cells 0.05 m high, the polygons drop by 0.025 m and the detail by 0.075 m.
  for (int i = 0; i < heights.nverts; ++i) heights.verts[3 * i + 1] -= 1.5f * polygons.ch;
  // Detour's default filter passes only polygons that have some flag.
  std::fill_n(polygons.flags, polygons.npolys, 1);

  dtNavMeshCreateParams input{.verts = polygons.verts,
                              .vertCount = polygons.nverts,
                              .polys = polygons.polys,
                              .polyFlags = polygons.flags,
                              .polyAreas = polygons.areas,
                              .polyCount = polygons.npolys,
                              .nvp = polygons.nvp,
                              .detailMeshes = heights.meshes,
                              .detailVerts = heights.verts,
                              .detailVertsCount = heights.nverts,
                              .detailTris = heights.tris,
                              .detailTriCount = heights.ntris,
                              .tileX = place.x,
                              .tileY = place.y,
                              .walkableHeight = settings.headroom,
                              .walkableRadius = settings.margin,
                              .walkableClimb = settings.stepHeight,
                              .cs = polygons.cs,
                              .ch = polygons.ch};
  // The bounds are copied only now because they must include the lowered `bmin`.
  rcVcopy(input.bmin, polygons.bmin);
  rcVcopy(input.bmax, polygons.bmax);
  unsigned char* bytes = nullptr;
  TileData data;
  Check(dtCreateNavMeshData(&input, &bytes, &data.size));
  // Detour allocates the block, so it has to go back through dtFree, which is what the deleter of
  // `bytes` calls.
  data.bytes.reset(bytes);
  return data;
}

}  // namespace

// A floor is lost from `headroom` below the box to `stepHeight` above it. For a box from 0 to 2 m,
// with headroom 2 and step 0.4, the centre moves from 1 to 0.2 and the half height grows from 1 to
// 2.2, so the result spans -2 to 2.4 m.
HoleShape HoleShape::Grown(const BakeSettings& settings) const {
  const float below = settings.headroom;
  const float above = settings.stepHeight;
  return {center + kUp * ((above - below) / 2), halfSize + Vec3(settings.margin, (above + below) / 2, settings.margin),
          yaw};
}

// Turns the point into the box's own frame, where the test is one against an axis-aligned box.
bool HoleShape::Contains(Vec3 point) const {
  return Bounds{-halfSize, halfSize}.Contains(Inverse(yaw) * (point - center));
}

Bounds HoleShape::WorldBounds() const { return Bounds{-halfSize, halfSize}.Transformed(Compose(center, yaw)); }

void TileData::Free::operator()(unsigned char* bytes) const { dtFree(bytes); }

TileBaker::TileBaker(std::vector<Vec3> triangles, const BakeSettings& settings, size_t mostTiles)
    : triangles_(std::move(triangles)), settings_(settings) {
  if (triangles_.size() % 3 != 0 || !std::ranges::all_of(triangles_, [](Vec3 corner) { return IsFinite(corner); })) {
    throw std::invalid_argument("a navigation mesh is baked from triangles of three finite corners");
  }
  // A triangle is also filed under tiles that it only touches with their border. With cells of
  // 0.25 m and a margin of 0.5 m, a tile is 12 m wide and the border 5 cells, or 1.25 m: a
  // triangle from x = 11 to 11.5 reaches from 9.75 to 12.75 and lands in tiles 0 and 1.
  const float border = static_cast<float>(BorderCells()) * settings_.cellSize;
  const auto tileAt = [&](float metres) { return FloorToInt(metres / TileSize()); };

  std::map<std::pair<int, int>, Tile> byPlace;
  for (uint32_t first = 0; first < triangles_.size(); first += 3) {
    Bounds box;
    for (uint32_t i = first; i < first + 3; ++i) box.Include(triangles_[i]);
    for (int z = tileAt(box.min.z - border); z <= tileAt(box.max.z + border); ++z) {
      for (int x = tileAt(box.min.x - border); x <= tileAt(box.max.x + border); ++x) {
        Tile& tile = byPlace[{x, z}];
        // Checked as each tile is added, so that a single huge triangle throws before it can fill
        // the memory.
        if (byPlace.size() > mostTiles) throw std::invalid_argument("too much ground for a navigation mesh");
        const Vec2 corner = Vec2(x, z) * TileSize();
        tile.place = {x, z};
        // Along x and z the bounds are always the tile and its border; only the height depends on
        // the triangles.
        tile.bounds.Include(Vec3(corner.x - border, box.min.y, corner.y - border));
        tile.bounds.Include(Vec3(corner.x + TileSize() + border, box.max.y, corner.y + TileSize() + border));
        tile.corners.push_back(first);
      }
    }
  }
  for (auto& [place, tile] : byPlace) tiles_.push_back(std::move(tile));
}

float TileBaker::TileSize() const { return kTileCells * settings_.cellSize; }

// Rounded up, so that the margin is never narrower than asked: 0.3 m in cells of 0.25 m makes 2.
int TileBaker::MarginCells() const { return CeilToInt(settings_.margin / settings_.cellSize); }

TileData TileBaker::Bake(const Tile& tile, std::span<const HoleShape> holes) const {
  Bounds box = tile.bounds;
  // Starting at a whole metre puts neighbouring tiles on the same height steps while both use
  // cells of 0.05 m, so a shared floor is rounded alike in each.
  box.min.y = std::floor(box.min.y) - 1;
  box.max.y += 1;
  // Recast limits the number of cells in a column. A box too tall for that many of the finest
  // cells gets coarser ones instead.
  const float cellHeight = std::max(kFinestCellHeight, box.Size().y / RC_SPAN_MAX_HEIGHT);
  const int headroom = CeilToInt(settings_.headroom / cellHeight);
  // One more, since rounding can make a step of exactly that height a cell higher.
  const int step = RoundToInt(settings_.stepHeight / cellHeight) + 1;
  const int cells = kTileCells + 2 * BorderCells();
  const float leastRise = std::cos(Radians(settings_.steepestSlope));
  rcContext context(false);

  const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  Check(rcCreateHeightfield(&context, *solid, cells, cells, &box.min.x, &box.max.x, settings_.cellSize, cellHeight));
  for (const uint32_t first : tile.corners) {
    const Vec3 a = triangles_[first], b = triangles_[first + 1], c = triangles_[first + 2];
    // The normal's y is the cosine of the slope, so 45 degrees asks for at least 0.707. Steeper
    // and downward faces are still rasterized, since they block the space above a floor.
    const unsigned char area = Normalized(Cross(b - a, c - a)).y >= leastRise ? RC_WALKABLE_AREA : RC_NULL_AREA;
    Check(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, *solid, step));
  }
  // This has to run before the headroom filter. That one strikes out a floor with a low obstacle
  // close above it, and the obstacle's top could then no longer take over the floor's walkability.
  rcFilterLowHangingWalkableObstacles(&context, step, *solid);
  rcFilterWalkableLowHeightSpans(&context, headroom, *solid);

  const Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Check(rcBuildCompactHeightfield(&context, headroom, step, *solid, *ground));
  // Holes are carved after the erosion because they are already grown by the margin; the other way
  // round they would be widened twice.
  Check(rcErodeWalkableArea(&context, MarginCells(), *ground));
  for (const HoleShape& hole : holes) Carve(context, hole, *ground);
  // Monotone regions never overlap themselves, which the others can on a spiral.
  Check(rcBuildRegionsMonotone(&context, *ground, BorderCells(), 0, kMergedRegionCells));

  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  Check(rcBuildContours(&context, *ground, kOutlineError, 0, *outlines));
  // Without outlines or polygons there is nothing to walk on, and the tile comes back with null
  // bytes and size 0.
  if (outlines->nconts == 0) return {};
  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  Check(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
  if (polygons->npolys == 0) return {};
  const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  Check(rcBuildPolyMeshDetail(&context, *polygons, *ground, kHeightSampleGap, kHeightError, *heights));
  return Pack(tile.place, settings_, *polygons, *heights);
}

}  // namespace tumble
