#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/navigation/bake_settings.h"

namespace tumble {

/// An upright box that is carved out of the mesh.
struct HoleShape {
  Vec3 center;
  Vec3 halfSize;
  Quat yaw;

  /// The box in which nobody can stand because of this one.
  HoleShape Grown(const BakeSettings& settings) const;
  bool Contains(Vec3 point) const;
  Bounds WorldBounds() const;
  bool operator==(const HoleShape&) const = default;
};

/// One square of the mesh in Detour's format. It is empty where nobody can walk.
struct TileData {
  struct Free {
    void operator()(unsigned char* bytes) const;
  };

  std::unique_ptr<unsigned char, Free> bytes;
  int size = 0;
};

/// Sorts triangles into squares of ground and turns each square into polygons with Recast. Private to this folder.
class TileBaker {
 public:
  struct Tile {
    IVec2 place;                    ///< Along x and z, in tiles from the world's origin.
    Bounds bounds;                  ///< Of all that can affect it.
    std::vector<uint32_t> corners;  ///< The first corner of each triangle that can.
  };

  /// Throws for input that is not finite, not whole triangles, or needs more than `mostTiles`.
  TileBaker(std::vector<Vec3> triangles, const BakeSettings& settings, size_t mostTiles);

  const BakeSettings& settings() const { return settings_; }
  const std::vector<Tile>& tiles() const { return tiles_; }
  float TileSize() const;
  /// May run on several threads at once. The holes are grown ones.
  TileData Bake(const Tile& tile, std::span<const HoleShape> holes) const;

 private:
  int MarginCells() const;
  /// A tile also looks at this many cells around it, so that its edges meet its neighbours'.
  int BorderCells() const { return MarginCells() + 3; }

  std::vector<Vec3> triangles_;
  BakeSettings settings_;
  std::vector<Tile> tiles_;
};

}  // namespace tumble
