#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace tumble {
class MeshRenderer;
}

namespace tumble::course_modes {

/// One floor tile of the colour strip. It knows its colour, can vanish, and tells the player's tracker that it was
/// stepped on. Its first collider is its floor box; a trigger on the same object notices the player.
class ColorTile : public Component {
 public:
  int colorIndex = 0;            ///< Written by the spawner.
  Ref<BoxCollider> boxCollider;  ///< The floor. Its own box collider when unset.

  /// Colliders always; the renderer and the children only while it is not merged.
  void SetActive(bool on);
  /// A merged tile leaves its drawing to the merged mesh of its colour.
  void SetCombined(bool combined);
  bool IsCombined() const { return combined_; }
  /// Whether anything of it still holds a runner up.
  bool IsStanding() const;
  /// Shown when its floor is on, or, without one, when it is drawn.
  bool IsShown() const;
  /// Its renderer's while that is on, else its collider's.
  Bounds GetBounds() const;
  Ref<MeshRenderer> renderer() const { return renderer_; }

 private:
  void OnCreate() override { SetUp(); }
  void OnTriggerEnter(Collider& other) override;

  void SetUp();

  Ref<MeshRenderer> renderer_;
  Ref<Collider> collider_;
  bool combined_ = false;
  bool setUp_ = false;
};

/// Lays the colour strip: `L` columns of `K` tiles, one template a colour, with every colour in every short run of
/// columns. It spawns a few tiles a frame, can merge each colour's tiles into one mesh, and shows all colours or one.
/// It clears its children before each grid, so it must have no others; and while merging it must stand at the world's
/// origin, unrotated, since the merged meshes are in world space.
class ColorGridSpawner : public Component {
 public:
  Ref<Object> startPoint;  ///< The strip's corner: columns along its right, rows along its forward. Its own when unset.
  int K = 8;               ///< Tiles a column, across the strip.
  float P = 1;             ///< Metres between the tiles of a column.
  int L = 108;             ///< Columns, along the strip.
  float R = 1;             ///< Metres between columns.
  std::vector<Template> tileTemplates;  ///< One a colour, by colour index; at least two.
  int guaranteeColumnsGroupSize = 2;    ///< Each run of this many columns holds every colour.
  int tilesPerFrame = 5;                ///< Before a pause of a frame; 0 spawns all at once.
  bool combineMeshesByColor = false;
  int combineMeshesEveryNTiles = 0;  ///< Merges as it goes, after this many tiles; 0 merges at the end only.

  std::vector<std::vector<Ref<ColorTile>>> tilesByColumn;  ///< Column by column, each in row order.
  std::map<int, std::vector<Ref<ColorTile>>> tilesByColor;
  std::vector<Ref<ColorTile>> allTiles;  ///< In spawn order.
  std::vector<Ref<Object>> combinedObjects;
  std::map<int, Ref<Object>> combinedByColor;

  int NumColors() const { return static_cast<int>(tileTemplates.size()); }
  bool IsGridComplete() const { return std::ssize(allTiles) == static_cast<ptrdiff_t>(K) * L; }

  /// Clears and builds the grid over several frames. The same seed gives the same colours.
  void StartGeneration(std::optional<int> seed = std::nullopt);
  /// The same in one call, and never merged.
  void Generate(std::optional<int> seed = std::nullopt);
  bool IsGenerating() const { return generation_.IsRunning(); }

  void SetAllActive(bool on);
  void SetOnlyColorActive(int colorIndex);
  /// Empty for a colour that the grid does not have.
  const std::vector<Ref<ColorTile>>& GetTilesOfColor(int colorIndex) const;
  Vec3 GetTilePosition(int columnX, int rowZ) const;

  /// Rebuilds every merged mesh.
  void CombineMeshesByColor();
  /// Rebuilds them colour by colour.
  void CombineMeshesByColorIncremental();

 private:
  void OnStart() override;

  const Transform& Corner() const { return startPoint ? startPoint->transform() : transform(); }
  Quat TileRotation() const { return startPoint ? startPoint->transform().rotation() : Quat{1, 0, 0, 0}; }
  /// The colour of every cell, column by column; empty when there are too few templates.
  std::vector<int> LayOut(std::optional<int> seed);
  void Clear();
  /// Null where the cell's template is missing.
  Ref<ColorTile> SpawnTile(int column, int row, int color, bool combined);
  Routine Spread(std::vector<int> colors);
  void DestroyCombined(int colorIndex);
  void CombineColor(int colorIndex);

  RandomStream random_;
  RoutineHandle generation_;
};

}  // namespace tumble::course_modes
