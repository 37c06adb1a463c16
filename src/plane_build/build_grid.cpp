/*
 * Keeps which cells over the platform are filled, and converts between cells, array indices and
 * world points. BuildGrid holds one flag a cell, and its lookups of single cells pass through
 * TryToIndex. GridFrame stores no cells: it turns points into cells and a part's lowest cell back
 * into a position. GridAuthoring lays out real child objects instead and finds a point by scanning
 * them; the index it returns counts from 0 and is not centred.
 */
#include "plane_build/build_grid.h"

#include <fmt/format.h>

#include "plane_build/parts.h"
#include "platform/physics/collider.h"

namespace tumble::plane_build {

// Half is added on x and z only: with a size of 20, x from -10 to 9 becomes 0 to 19, while y
// counts from 0 already.
std::optional<IVec3> BuildGrid::TryToIndex(IVec3 cell) const {
  const IVec3 index = cell + IVec3(Half().x, 0, Half().z);
  const bool inside =
      index.x >= 0 && index.x < size_.x && index.y >= 0 && index.y < size_.y && index.z >= 0 && index.z < size_.z;
  return inside ? std::optional(index) : std::nullopt;
}

// The upper limit leaves room for the whole part: on a 20-wide axis three cells may start at 7 at
// most, and then fill 7 to 9.
bool BuildGrid::FitsInBounds(IVec3 min, IVec3 cells) const {
  const IVec3 half = Half();
  return min.y >= 0 && min.x >= -half.x && min.x <= half.x - cells.x && min.y <= size_.y - cells.y &&
         min.z >= -half.z && min.z <= half.z - cells.z;
}

bool BuildGrid::IsAreaFree(IVec3 min, IVec3 cells) const {
  if (cells.x <= 0) return true;
  for (int dx = 0; dx < cells.x; ++dx) {
    for (int dy = 0; dy < cells.y; ++dy) {
      for (int dz = 0; dz < cells.z; ++dz) {
        const auto index = TryToIndex(min + IVec3(dx, dy, dz));
        // A cell outside the grid counts as taken here, whereas IsOccupied reports it as not
        // occupied.
        if (!index || occupied_[Slot(*index)]) return false;
      }
    }
  }
  return true;
}

void BuildGrid::SetAreaOccupied(IVec3 min, IVec3 cells, bool value) {
  for (int dx = 0; dx < cells.x; ++dx) {
    for (int dy = 0; dy < cells.y; ++dy) {
      for (int dz = 0; dz < cells.z; ++dz) {
        // A flag has no owner: clearing an area frees its cells whichever part filled them.
        if (const auto index = TryToIndex(min + IVec3(dx, dy, dz))) occupied_[Slot(*index)] = value;
      }
    }
  }
}

bool BuildGrid::IsOccupied(IVec3 cell) const {
  const auto index = TryToIndex(cell);
  return index && occupied_[Slot(*index)];
}

IVec3 BuildGrid::Clamped(IVec3 min, IVec3 cells) const {
  // Unlike std::clamp this is defined for low above high, which a part wider than the grid gives:
  // 21 cells on 20 make the range -10 to -11. The result then still fails FitsInBounds.
  const auto clamp = [](int value, int low, int high) { return value < low ? low : value > high ? high : value; };
  const IVec3 half = Half();
  return {clamp(min.x, -half.x, half.x - cells.x), clamp(min.y, 0, size_.y - cells.y),
          clamp(min.z, -half.z, half.z - cells.z)};
}

int BuildGrid::OccupiedCount() const { return static_cast<int>(std::ranges::count(occupied_, true)); }

namespace {

/// The cell along one axis: an even count of cells has the origin on a border, an odd count in a middle.
int CellAlong(float local, float cell, int count) {
  // With a cell size of 1 and 20 cells, 0.3 falls in cell 0 and -0.3 in cell -1; with an odd count
  // both fall in cell 0.
  return count % 2 == 0 ? FloorToInt(local / cell) : FloorToInt(local / cell + 0.5f);
}
/// The shift of part centres off the origin along an axis of that many cells.
float Shift(int count) { return count % 2 == 0 ? -0.5f : 0; }

}  // namespace

IVec3 GridFrame::LocalToGrid(Vec3 local, bool clampBelow) const {
  const int y = FloorToInt(local.y / cellSize.y);
  return {CellAlong(local.x, cellSize.x, size.x), clampBelow ? std::max(y, 0) : y,
          CellAlong(local.z, cellSize.z, size.z)};
}

IVec3 GridFrame::WorldToGrid(Vec3 world) const { return LocalToGrid(platform.ToLocal(world)); }

Vec3 GridFrame::GridToWorldCenter(IVec3 min, Vec3 footprint) const {
  // A one-cell footprint at min 0 on a 20-wide axis gives 0.5 + 0 - 0.5 = 0, a point that
  // LocalToGrid puts in cell 0.
  const Vec3 local{cellSize.x * (footprint.x / 2 + static_cast<float>(min.x) + Shift(size.x)),
                   static_cast<float>(min.y) * cellSize.y,
                   cellSize.z * (footprint.z / 2 + static_cast<float>(min.z) + Shift(size.z))};
  return platform.ToWorld(local);
}

Vec3 GridFrame::WorldCenterOfVolume(IVec3 min, Vec3 footprint) const {
  const Vec3 bottom = GridToWorldCenter(min, footprint);
  return bottom + VectorToWorld({0, footprint.y / 2 * cellSize.y, 0});
}

Vec3 GridFrame::VectorToWorld(Vec3 local) const { return Vec3(platform.matrix() * Vec4(local, 0)); }

Vec3 GridAuthoring::GetLocalMin() const {
  const Vec3 extent = Vec3(gridSize) * cellSize;
  switch (anchor) {
    case AnchorMode::MinCorner: return {0, 0, 0};
    case AnchorMode::CenterOnPivotAll: return -extent / 2.0f;
    case AnchorMode::CenterXZ_YMin: break;
  }
  return {-extent.x / 2, 0, -extent.z / 2};
}

void GridAuthoring::Generate() {
  if (!spawnZone) return;
  // The old root goes at once, so a later search by name meets just the new one.
  Clear();
  Object& root = spawnZone->AddChild("GridRoot");
  root.SetLayer(layers::SpawnGrid());
  const Vec3 corner = GetLocalMin();
  for (int y = 0; y < gridSize.y; ++y) {
    for (int z = 0; z < gridSize.z; ++z) {
      for (int x = 0; x < gridSize.x; ++x) {
        const Vec3 centre = corner + (Vec3(x, y, z) + 0.5f) * cellSize;
        Object& cell = root.AddChild(fmt::format("Cell_{}_{}_{}", x, y, z), centre);
        auto& marker = cell.Add<GridCell>();
        marker.Index = {x, y, z};
        marker.box = cell.Add<BoxCollider>(cellSize);
        marker.Reset();
      }
    }
  }
}

void GridAuthoring::Clear() {
  if (const Ref<Object> root = Host().Find("GridRoot")) root->DestroyNow();
}

std::optional<IVec3> GridAuthoring::TryGetCellAtLocalPoint(Vec3 localPoint) const {
  if (!spawnZone) return std::nullopt;
  const Ref<Object> root = spawnZone->Find("GridRoot");
  if (!root) return std::nullopt;
  const Vec3 half = cellSize / 2.0f;
  for (const Object* child : root->children()) {
    const Ref<GridCell> cell = child->Get<GridCell>();
    if (!cell) continue;
    const Vec3 centre = child->transform().localPosition();
    const Vec3 low = centre - half, high = centre + half;
    // The low side is in and the high side out, so a point on a shared border has one cell: with
    // unit cells from 0 up, y 1 is layer 1, not 0.
    if (glm::all(glm::greaterThanEqual(localPoint, low)) && glm::all(glm::lessThan(localPoint, high))) {
      return cell->Index;
    }
  }
  return std::nullopt;
}

void GridCell::Reset() {
  object().SetLayer(layers::SpawnGrid());
  if (!box) box = object().GetOrAdd<BoxCollider>();
  box->SetTrigger(true);
  // Only measured: thousands of them would weigh on every physics step.
  box->SetEnabled(false);
}

}  // namespace tumble::plane_build
