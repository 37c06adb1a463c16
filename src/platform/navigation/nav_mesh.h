#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <span>
#include <vector>

#include "platform/core/assets.h"
#include "platform/navigation/nav_spot.h"
#include "platform/navigation/tile_baker.h"

namespace tumble {

struct LinkEnds {
  Vec3 from;
  Vec3 to;
  float reach;  ///< Metres within which each has to find the mesh.
};

/// Detour's polygons, with holes and links. Private to this folder.
/// The links are kept here because Detour's own reach no farther than the next tile.
class NavMesh : public Asset {
 public:
  /// One direction of a link.
  struct Jump {
    NavSpot from;
    NavSpot to;
  };

  NavMesh(std::vector<Vec3> triangles, const BakeSettings& settings);

  /// Bakes again the tiles where a hole came or went. Their spots go stale, so set the links afterwards.
  void SetHoles(std::vector<HoleShape> holes);
  void SetLinks(std::span<const LinkEnds> links);
  bool IsCarved(Vec3 point) const;
  std::span<const Jump> JumpsFrom(dtPolyRef polygon) const;

  NavSpot Nearest(Vec3 point, float reach) const;
  NavSpot NearestOn(dtPolyRef polygon, Vec3 point) const;
  /// Where a short walk towards `target` ends, sliding along edges.
  NavSpot Slide(NavSpot from, Vec3 target) const;
  /// Whether a straight walk leads from one to the other.
  bool IsInSight(NavSpot from, Vec3 to) const;

  const dtNavMesh& polygons() const { return polygons_; }
  const dtNavMeshQuery& query() const { return query_; }

 private:
  void BakeTiles(std::span<const TileBaker::Tile* const> tiles);

  TileBaker baker_;
  dtNavMesh polygons_;
  dtNavMeshQuery query_;
  dtQueryFilter everywhere_;
  std::vector<HoleShape> holes_;  ///< Grown.
  std::vector<Jump> jumps_;       ///< By the polygon that they leave.
};

}  // namespace tumble
