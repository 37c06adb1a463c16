#pragma once

#include <optional>
#include <vector>

#include "platform/scene/object.h"

namespace tumble {
class BoxCollider;
}

namespace tumble::plane_build {

/// The cells over the build platform, and which of them the plane fills. A cell is named by x and z centred on the
/// platform's origin (from -size/2 to size - size/2 - 1) and y from 0 up. A part of `cells` whose lowest cell is `min`
/// fills min + (0..cells.x-1, 0..cells.y-1, 0..cells.z-1).
class BuildGrid {
 public:
  explicit BuildGrid(IVec3 size = {20, 10, 20}) : size_(size), occupied_(Volume(size)) {}

  IVec3 size() const { return size_; }
  IVec3 Half() const { return size_ / 2; }

  /// The cell's place in the array, when it lies inside.
  std::optional<IVec3> TryToIndex(IVec3 cell) const;
  IVec3 CenteredFromCellIndex(IVec3 index) const { return index - IVec3(Half().x, 0, Half().z); }
  bool FitsInBounds(IVec3 min, IVec3 cells) const;
  /// A footprint of no width is always free.
  bool IsAreaFree(IVec3 min, IVec3 cells) const;
  /// Cells outside are skipped.
  void SetAreaOccupied(IVec3 min, IVec3 cells, bool value);
  bool IsOccupied(IVec3 cell) const;
  /// Into the bounds, axis by axis: below the lowest gives the lowest, else above the highest gives the highest.
  IVec3 Clamped(IVec3 min, IVec3 cells) const;
  int OccupiedCount() const;

 private:
  static size_t Volume(IVec3 size) {
    return static_cast<size_t>(std::max(size.x, 0) * std::max(size.y, 0) * std::max(size.z, 0));
  }
  size_t Slot(IVec3 index) const { return (static_cast<size_t>(index.x) * size_.y + index.y) * size_.z + index.z; }

  IVec3 size_;
  std::vector<bool> occupied_;
};

/// Where cells lie in the world: the platform's frame, the size of a cell and the grid's size.
struct GridFrame {
  const Transform& platform;
  Vec3 cellSize;
  IVec3 size;

  /// The cell that holds a world point; below the platform counts as the bottom layer.
  IVec3 WorldToGrid(Vec3 world) const;
  /// The same from a point in the platform's frame, without the clamp at the bottom when `clampBelow` is off.
  IVec3 LocalToGrid(Vec3 local, bool clampBelow = true) const;
  /// Where a part's pivot stands: its footprint's bottom, centred across (up to half a cell).
  Vec3 GridToWorldCenter(IVec3 min, Vec3 footprint) const;
  /// The footprint's middle, also upright.
  Vec3 WorldCenterOfVolume(IVec3 min, Vec3 footprint) const;
  /// A vector of the platform's frame, in the world: turned and scaled, not moved.
  Vec3 VectorToWorld(Vec3 local) const;
};

/// The lowest cell of a footprint centred on `cell`.
inline IVec3 MinFromCell(IVec3 cell, IVec3 cells) { return cell - cells / 2; }

/// How an authored lattice sits on the platform's pivot.
enum class AnchorMode { MinCorner = 0, CenterOnPivotAll = 1, CenterXZ_YMin = 2 };

/// A platform's grid as a designer describes it, with a lattice of cells under the platform to find the cell under a
/// point. The cells' boxes are triggers that the physics world never holds: they are only measured.
class GridAuthoring : public Component {
 public:
  Ref<Object> spawnZone;  ///< The platform.
  IVec3 gridSize{20, 10, 20};
  Vec3 cellSize{1, 1, 1};
  AnchorMode anchor = AnchorMode::CenterXZ_YMin;

  /// The lattice's lowest corner in the platform's frame.
  Vec3 GetLocalMin() const;
  /// A "GridRoot" under the platform with a cell for every place, bottom layer first.
  void Generate();
  void Clear();
  /// The first cell whose box holds the point of the platform's frame.
  std::optional<IVec3> TryGetCellAtLocalPoint(Vec3 localPoint) const;

 private:
  Object& Host() const { return spawnZone ? *spawnZone : object(); }
};

/// One cell of an authored lattice.
class GridCell : public Component {
 public:
  IVec3 Index{0, 0, 0};  ///< From 0 on each axis.
  Ref<BoxCollider> box;  ///< A trigger the size of the cell.

  /// On the lattice's layer, with its box.
  void Reset();
};

}  // namespace tumble::plane_build
