#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plane_build/build_grid.h"
#include "plane_build/parts.h"
#include "platform/core/color.h"
#include "platform/physics/physics.h"
#include "platform/scene/layer.h"
#include "platform/scene/routine.h"

namespace tumble {
class AudioClip;
class Camera;
class Image;
class Rect;
}  // namespace tumble
namespace tumble::shell {
class SoundManager;
}
namespace tumble::plane_flight {
class PlaneManager;
}
namespace tumble::tutorial {
class TutorialManager;
}

namespace tumble::plane_build {

class InventoryManager;
class PlaneMeshCombiner;
class SaveManager;
class UIManager;

/// What marks a kind of part as chosen on the build panel.
struct ItemUIMapping {
  std::string itemType;
  Ref<Object> handMesh1, handMesh2;
  Ref<Image> outlineImage;
};

/// The plane builder. It lays a grid of cells over the build platform, turns a tap into the cell where a part would
/// start, shows a tinted preview there, places the part on confirmation, and deletes parts one by one or all at once.
/// It also rebuilds stored planes, gives the first plane and keeps the rule of one pilot seat.
class Build_Manager : public Component {
 public:
  // The plane.
  Ref<Object> planeParent;  ///< Every part is a direct child of it.
  std::vector<Ref<ItemConfig>> itemConfigs;

  // The grid.
  Ref<Object> spawnZone;  ///< The platform, whose frame the grid is laid in. The authored grid's, when it names one.
  Ref<GridAuthoring> gridAuthoring;  ///< Optional.
  Vec3 cellSize{1, 1, 1};
  IVec3 gridSize{20, 10, 20};
  bool wingOffsetEnabled = true;
  Vec3 wingOffsetCells{0, 0.5f, 0.5f};  ///< Cells that the wings stand off theirs.

  // Choosing and placing.
  Ref<Camera> buildCamera;  ///< The main camera when empty.
  LayerMask spawnZoneMask;  ///< The platform's layers.
  bool isDeleteMode = false;
  Ref<Object> SpawnGM;  ///< Shown while there is a preview: the confirm button.
  Color validColor{0, 1, 0, 0.5f};
  Color invalidColor{1, 0, 0, 0.5f};
  std::vector<ItemUIMapping> itemUIList;
  std::vector<Ref<Rect>> blockingUIPanels;  ///< A press on these or what lies on them is not a press on the world,
  bool blockAnyUI = true;                   ///< unless this is set.
  Ref<Object> canvasButton3D;               ///< The guide's button in the world, which brings up a preview too.

  // The scene's others.
  Ref<InventoryManager> inventoryManager;
  Ref<SaveManager> saveManager;
  Ref<UIManager> uiManager;
  Ref<shell::SoundManager> soundManager;
  Ref<plane_flight::PlaneManager> planeManager;
  Ref<AudioClip> placeItemSound;  ///< Optional: otherwise each kind's own.
  Ref<AudioClip> warningSound;
  Ref<PlaneMeshCombiner> meshCombiner;  ///< The flight's, else one of its own.
  /// The guide, whose run holds back the preview under the pointer and the bin's highlight. The scene's at start,
  /// when empty.
  Ref<tutorial::TutorialManager> tutorialManager;

  // What it is doing.
  std::string selectedItemType;  ///< Empty when none.
  IVec3 lastPreviewMin{0, 0, 0};
  Vec3 lastPreviewWorldPos{0, 0, 0};
  bool lastCanPlace = false;
  Ref<Object> previewObject;
  bool previewFromCanvasButton = false;
  Ref<Object> lastHighlightedObject;  ///< Tinted for deletion.
  bool lastHighlightedWasDetached = false;
  bool suppressSaveOnce = false;  ///< The next delete-all saves nothing.

  // The grid.
  const BuildGrid& grid() const { return grid_; }
  GridFrame Frame() const { return {spawnZone->transform(), cellSize, gridSize}; }
  void ClearGrid() { grid_ = BuildGrid(gridSize); }
  void AssignSpawnZoneRuntime(Ref<GridAuthoring> newAuthoring);
  IVec3 WorldToGrid(Vec3 world) const { return Frame().WorldToGrid(world); }
  /// With the wing offset.
  Vec3 PartPosition(IVec3 min, const ItemConfig& config) const;
  Vec3 ApplyItemTypeOffset(Vec3 worldPos, std::string_view itemType) const;
  /// Moves a preview so that the middle of its colliders lands in the middle of the footprint. Nothing calls it.
  void AdjustPreviewByColliderCenter(Object& preview, IVec3 gridMin, Vec3 footprint, std::string_view itemType) const;

  // Aiming.
  /// The platform's lattice, the plane's faces, or the platform's plane, under a screen point.
  IVec3 ComputeGridMinFromPointer(Vec2 screenPos, const Camera& cam, IVec3 sizeCells);
  /// The new part starts beside the face that was hit, centred on the hit cell within the part's extent.
  IVec3 ComputeGridMinFromFaceHit(const Hit& hit, IVec3 targetSizeCells);
  /// The root of a part: the holder itself, the nearest marked ancestor, or the holder's child that holds it.
  Ref<Object> GetDeletableRoot(Ref<Object> from) const;
  Ref<ItemConfig> GetItemConfig(const Object& part) const { return FindConfig(itemConfigs, part); }
  Ref<ItemConfig> ConfigOf(std::string_view itemType) const { return FindConfig(itemConfigs, itemType); }

  // Building.
  void ConfirmPlace();
  void SpawnItemAt(IVec3 gridPos, Vec3 worldOverride);
  void SelectItem(const std::string& itemType);
  void SetDeleteMode(bool enable);
  void SpawnPreviewFromCanvasButton();
  void DestroyPreview();
  void DeleteAllItems();
  void DisableAllItemVisuals();
  void EnableItemVisuals(std::string_view itemType);
  /// True without a guide in the scene; false while it runs; otherwise whether its stored mark says it is done.
  bool IsTutorialCompleted() const;

  // Rebuilding.
  /// Wherever it lands: a stored plane comes back as it was. No stock, sound, save or batching.
  Ref<Object> SpawnSavedItemWithoutInventoryCheck(IVec3 gridPos, std::string_view itemType);
  void SpawnStarterPack();
  void PilotStarterPack();
  int CountSeatsOnPlane() const;
  void EnforceSingleSeatTotal();
  void RemoveExtraPlaneSeats(int extrasToRemove);
  void MakePlaneCollidersSolid();
  /// Hides every compensator balloon under the plane, put away or not.
  void ForceOffCompensatorBalloons();
  /// Back to building after a flight.
  void LLL();
  void StartBuildMode();
  void InitializeMeshCombiner();
  void CombineNewPart(Object& newPart);

 private:
  /// What the pointer was last found over.
  struct HitCache {
    bool valid = false;
    Vec3 point{0, 0, 0};
    Ref<Object> partRoot;
    bool onPlatform = false;
    bool onPart = false;
  };

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  // Aiming.
  /// A hit on a part, or the lattice cell under the platform hit, or nothing.
  struct SurfaceHit {
    std::optional<Hit> partHit;
    std::optional<IVec3> cell;
  };
  std::optional<SurfaceHit> RayToCellFromSurface(const Ray& ray) const;
  IVec3 TargetFromSurface(const SurfaceHit& surface, IVec3 cells, const std::function<IVec3()>& otherwise);
  Vec2 PointerPosition() const;
  bool IsPointerOverBlockingUISelective() const;

  // The frame's input.
  void PerformRaycastUpdate();
  std::optional<Vec2> TryGetTapScreenPos();
  void PlacePreviewAt(IVec3 target, bool fromCanvas);
  void ShowPreview(IVec3 min, const ItemConfig& config);
  void ApplyPreviewColorMPB(Object& root, Color color) const;
  static void ClearColorMPB(Object& root);
  void HandleInputClick();
  void UpdateDeleteHighlight(Ref<Object> root);
  void ClearDeleteHighlight();
  void ForgetHighlightOf(const Object& part);
  void DeleteSingle(Object& part);
  bool IsUnderPlane(const Object& object) const;
  void ClearSelection();

  /// Frees its cells, gives it back to the stock, and plays its goodbye.
  void Remove(Object& root, const ItemConfig& config, IVec3 min);

  BuildGrid grid_;
  HitCache hit_;
  Vec2 tapStart_{0, 0};
  float tapStartTime_ = 0;
  bool tapTracking_ = false;
  int frameCounter_ = 0;
  bool meshCombinerInitialized_ = false;
};

}  // namespace tumble::plane_build
