/*
 * Places and removes the parts of the plane, keeping the objects under planeParent in step with
 * the filled cells in grid_, the stock in inventoryManager and the batches of meshCombiner. Aiming
 * turns a ray into the lowest cell of a new part, either against a struck part or on the platform.
 * SpawnItemAt and Remove move stock along with the part, while SpawnSavedItemWithoutInventoryCheck
 * rebuilds without touching it. The grid's frame has to be settled before parts are laid.
 */
#include "plane_build/build_manager.h"

#include "plane_build/inventory.h"
#include "plane_build/plane_mesh_combiner.h"
#include "plane_build/saving/save_manager.h"
#include "plane_build/ui_manager.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/part_markers.h"
#include "plane_flight/plane/flight_props.h"
#include "plane_flight/plane/plane_stats.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "services/analytics.h"
#include "shell/sound.h"
#include "tutorial/tutorial_manager.h"

namespace tumble::plane_build {

// Building its grid.

void Build_Manager::OnStart() {
  if (!buildCamera) buildCamera = Camera::Main();
  if (!tutorialManager) tutorialManager = Scene::Active().Find<tutorial::TutorialManager>(Search::IncludeInactive);
  // An authored grid overrules the sizes set on this component, and ClearGrid follows so that it
  // works with the final values.
  if (gridAuthoring) {
    cellSize = gridAuthoring->cellSize;
    gridSize = gridAuthoring->gridSize;
    if (gridAuthoring->spawnZone) spawnZone = gridAuthoring->spawnZone;
  }
  ClearGrid();
  if (SpawnGM) SpawnGM->SetActive(false);
  InitializeMeshCombiner();
}

// A missing tutorial manager counts as completed; a running tutorial does not, whatever its saved
// progress says.
bool Build_Manager::IsTutorialCompleted() const {
  if (!tutorialManager) return true;
  if (tutorialManager->isRunning) return false;
  return tutorial::TutorialProgressSaver(tutorialManager->tutorialID).IsCompleted();
}

// Clears the grid, so parts already on the plane have to be laid again afterwards; LLL calls Load
// for this.
void Build_Manager::AssignSpawnZoneRuntime(Ref<GridAuthoring> newAuthoring) {
  if (!newAuthoring || !newAuthoring->spawnZone) return;
  gridAuthoring = newAuthoring;
  spawnZone = newAuthoring->spawnZone;
  cellSize = newAuthoring->cellSize;
  gridSize = newAuthoring->gridSize;
  ClearGrid();
}

Vec3 Build_Manager::ApplyItemTypeOffset(Vec3 worldPos, std::string_view itemType) const {
  if (!wingOffsetEnabled || !parts::IsWing(itemType)) return worldPos;
  return worldPos + Frame().VectorToWorld(wingOffsetCells * cellSize);
}

Vec3 Build_Manager::PartPosition(IVec3 min, const ItemConfig& config) const {
  return ApplyItemTypeOffset(Frame().GridToWorldCenter(min, config.size), config.itemType);
}

// Moves the preview by the gap between the middle of all its colliders' bounds and the middle of
// its cells, so a prefab with its pivot off centre still sits in them.
void Build_Manager::AdjustPreviewByColliderCenter(Object& preview, IVec3 gridMin, Vec3 footprint,
                                                  std::string_view itemType) const {
  const auto colliders = preview.GetAllBelow<Collider>(Search::IncludeInactive);
  if (colliders.empty()) return;
  Bounds all;
  for (const Ref<Collider>& collider : colliders) all.Include(collider->bounds());
  Vec3 target = Frame().WorldCenterOfVolume(gridMin, footprint);
  if (wingOffsetEnabled && parts::IsWing(itemType)) {
    const Vec3 offset = wingOffsetCells * cellSize - Vec3(0, 0.25f, 0);
    target += Frame().VectorToWorld(offset);
  }
  preview.transform().Move(target - all.Center());
}

// Aiming.

Vec2 Build_Manager::PointerPosition() const {
  const auto touches = Input::Touches();
  return touches.empty() ? Input::MousePosition() : touches.front().position;
}

bool Build_Manager::IsUnderPlane(const Object& object) const {
  return planeParent && &object != &*planeParent && object.IsWithin(*planeParent);
}

// One ray covers both layers, so the nearest surface decides: a foreign part in front of the
// platform ends the search. The result holds either a struck part of the plane or a lattice index,
// never both.
std::optional<Build_Manager::SurfaceHit> Build_Manager::RayToCellFromSurface(const Ray& ray) const {
  const auto hit = Physics::Raycast(ray, 1000, {LayerMask(layers::SpawnZone()) | LayerMask(layers::Part())});
  if (!hit) return std::nullopt;
  Object& struck = hit->collider->object();
  if (struck.layer() == layers::Part()) {
    // A rival's plane, or the holder itself, is nothing to build on.
    if (!IsUnderPlane(struck)) return std::nullopt;
    return SurfaceHit{.partHit = *hit};
  }
  if (!gridAuthoring) return std::nullopt;
  const Object& frame = gridAuthoring->spawnZone ? *gridAuthoring->spawnZone : gridAuthoring->object();
  const auto cell = gridAuthoring->TryGetCellAtLocalPoint(frame.transform().ToLocal(hit->point));
  if (!cell) return std::nullopt;
  return SurfaceHit{.cell = *cell};
}

IVec3 Build_Manager::TargetFromSurface(const SurfaceHit& surface, IVec3 cells,
                                       const std::function<IVec3()>& otherwise) {
  if (surface.partHit) return ComputeGridMinFromFaceHit(*surface.partHit, cells);
  // The lattice counts from 0, so its index is centred first: 12 on a 20-wide axis is cell 2, and
  // a three-cell part then starts at 1. This needs grid_ and gridAuthoring to have the same size.
  if (surface.cell) return MinFromCell(grid_.CenteredFromCellIndex(*surface.cell), cells);
  return otherwise();
}

IVec3 Build_Manager::ComputeGridMinFromPointer(Vec2 screenPos, const Camera& cam, IVec3 sizeCells) {
  const Ray ray = cam.RayThrough(screenPos);
  if (const auto surface = RayToCellFromSurface(ray)) {
    return TargetFromSurface(*surface, sizeCells, [] { return IVec3(0); });
  }
  // The platform's plane, wherever the pointer meets it.
  const Transform& platform = spawnZone->transform();
  const Vec3 up = platform.up();
  // An up vector of almost no length gives a zero normal and so a zero facing, and the test below
  // returns before the division.
  const Vec3 normal = Length(up) > 0.00001f ? Normalized(up) : Vec3(0);
  const float facing = Dot(ray.direction, normal);
  if (Approximately(facing, 0)) return IVec3(0);
  // From 10 above, looking straight down, this is -10 / -1 = 10. A plane behind the ray gives a
  // negative distance.
  const float distance = Dot(platform.position() - ray.origin, normal) / facing;
  if (distance <= 0) return IVec3(0);
  const Vec3 local = platform.ToLocal(ray.origin + ray.direction * distance);
  return MinFromCell(Frame().LocalToGrid(local, false), sizeCells);
}

// Sets a new part against the face that was hit: just beyond the struck part along the face's
// axis, and centred on the struck cell along the other two. A struck part without a marker is
// given one, so later calls start from a fixed lowest cell.
IVec3 Build_Manager::ComputeGridMinFromFaceHit(const Hit& hit, IVec3 targetSizeCells) {
  const Ref<Object> root = GetDeletableRoot(hit.collider->object());
  if (!root || root == planeParent) {
    const Ref<Camera> camera = buildCamera ? buildCamera : Camera::Main();
    return camera ? ComputeGridMinFromPointer(PointerPosition(), *camera, targetSizeCells) : IVec3(0);
  }
  const Ref<ItemConfig> config = GetItemConfig(*root);
  if (!root->Get<PlacedPart>()) {
    auto& marker = root->Add<PlacedPart>();
    const IVec3 footprint = config ? config->Cells() : IVec3(1);
    marker.minIndex = MinFromCell(WorldToGrid(root->transform().position()), footprint);
    marker.itemType = config ? config->itemType : std::string(tags::kPart);
  }
  const IVec3 m = root->Get<PlacedPart>()->minIndex;
  const Ref<ItemConfig> shape = config ? config : ConfigOf(parts::kCube);
  const IVec3 h = shape ? shape->Cells() : IVec3(1);

  const Vec3 n = Inverse(spawnZone->transform().rotation()) * hit.normal;
  const Vec3 a = glm::abs(n);
  // The largest component of the normal picks the axis. On a tie of x and y the x axis is taken,
  // on a tie of y and z the z axis.
  const int axis = a.y > a.x && a.y > a.z ? 1 : a.z > a.x ? 2 : 0;
  const IVec3 p = WorldToGrid(hit.point);
  IVec3 result;
  for (int b = 0; b < 3; ++b) {
    if (b == axis) {
      // With m 2, h 3 and a new part of 2 cells, the positive side gives 2 + 3 = 5; the negative
      // gives 2 - 2 = 0, so the part fills 0 and 1.
      result[b] = n[b] >= 0 ? m[b] + h[b] : m[b] - targetSizeCells[b];
    } else {
      // A hit on the part's border can round into the next cell, so it is held within the part:
      // with the same numbers p 5 becomes 4, and 4 - 1 = 3. This needs h to be at least 1, as
      // std::clamp must not get low above high.
      result[b] = std::clamp(p[b], m[b], m[b] + h[b] - 1) - targetSizeCells[b] / 2;
    }
  }
  return result;
}

// Prefers a marked part over the ancestor just below planeParent. An object outside the plane can
// end at its topmost ancestor, so a caller that has not tested the object must test the result
// with IsUnderPlane.
Ref<Object> Build_Manager::GetDeletableRoot(Ref<Object> from) const {
  if (!from) return nullptr;
  if (from == planeParent) return planeParent;
  if (const Ref<PlacedPart> marked = from->GetAbove<PlacedPart>()) return marked->object();
  Ref<Object> current = from;
  while (current->parent() && current->parent() != planeParent) current = current->parent();
  return current;
}

// Placing.

void Build_Manager::ConfirmPlace() {
  if (selectedItemType.empty()) return;
  const Ref<ItemConfig> config = ConfigOf(selectedItemType);
  if (!config || !config->prefab || !lastCanPlace) return;
  SpawnItemAt(lastPreviewMin, lastPreviewWorldPos);
}

// The refusals come before the first change, so a refused placement leaves grid, stock and plane
// as they were.
void Build_Manager::SpawnItemAt(IVec3 gridPos, Vec3 worldOverride) {
  if (!inventoryManager->CanSpawn(selectedItemType)) {
    if (!isDeleteMode && uiManager) uiManager->ShowWarning("NoBlocks");
    PlayClipAtPoint(warningSound, spawnZone->transform().position());
    return;
  }
  const Ref<ItemConfig> config = ConfigOf(selectedItemType);
  if (!config || !config->prefab) return;
  if (config->itemType == parts::kSeat && CountSeatsOnPlane() > 0) {
    if (uiManager) uiManager->ShowWarning("OnlyOneSeat");
    return;
  }
  const IVec3 cells = config->Cells();
  // lastCanPlace may be out of date: confirming twice on one preview finds the cells filled the
  // second time.
  if (!grid_.FitsInBounds(gridPos, cells) || !grid_.IsAreaFree(gridPos, cells)) return;
  grid_.SetAreaOccupied(gridPos, cells, true);

  Object& part = Spawn(config->prefab, {.parent = planeParent, .position = worldOverride, .rotation = Quat()});
  MarkAsPart(part, gridPos, config->itemType);
  part.Add<plane_flight::PartCollisionHandler>();

  if (soundManager && placeItemSound) {
    soundManager->PlaySound(placeItemSound);
  } else {
    PlayClipAtPoint(config->spawnSound, worldOverride);
  }
  if (config->spawnEffect) Spawn(config->spawnEffect, {.position = worldOverride});

  inventoryManager->UseItem(config->itemType);
  // Once the last piece is used the choice goes too, so selectedItemType may be empty from here
  // on.
  if (!inventoryManager->CanSpawn(config->itemType)) ClearSelection();
  // The preview hangs under planeParent, so it has to go before the plane is batched and saved.
  DestroyPreview();
  CombineNewPart(part);
  if (saveManager) saveManager->Save();
  if (planeManager) planeManager->CalculateStats();
}

void Build_Manager::ClearSelection() {
  selectedItemType.clear();
  DisableAllItemVisuals();
}

// Removing.

namespace {

/// Out of the plane at once, so that nothing counts, saves or batches it in the rest of the frame.
void Discard(Object& object) {
  object.SetParent(nullptr);
  object.Destroy();
}

}  // namespace

// Undoes the placement of one part but leaves the save and the stats to the caller, so that
// DeleteAllItems does them once for the whole plane.
void Build_Manager::Remove(Object& root, const ItemConfig& config, IVec3 min) {
  grid_.SetAreaOccupied(min, config.Cells(), false);
  inventoryManager->ReturnItem(config.itemType);
  const Vec3 at = root.transform().position();
  PlayClipAtPoint(config.deleteSound, at);
  if (config.deleteEffect) Spawn(config.deleteEffect, {.position = at});
  // Otherwise ClearDeleteHighlight could still recolour the discarded part or put it back in the
  // batch.
  ForgetHighlightOf(root);
  Discard(root);
}

void Build_Manager::ForgetHighlightOf(const Object& part) {
  if (lastHighlightedObject.Get() != &part) return;
  lastHighlightedObject = nullptr;
  lastHighlightedWasDetached = false;
}

void Build_Manager::DeleteAllItems() {
  // A preview is a copy of a part too, and must not come back to the stock as one.
  DestroyPreview();
  if (saveManager) saveManager->KeepThePlaneOnThePlatform();
  if (meshCombiner) meshCombiner->RestoreAllOriginalRenderers();
  ClearGrid();
  for (const Ref<Object>& child : planeParent->Children()) {
    if (child->tag == tags::kFlightCamera) continue;
    const Ref<PlacedPart> marker = child->Get<PlacedPart>();
    const Ref<ItemConfig> config = marker ? ConfigOf(marker->itemType) : GetItemConfig(*child);
    // A part of unknown kind is dropped without returning anything to the stock.
    if (!config) {
      ForgetHighlightOf(*child);
      Discard(*child);
      continue;
    }
    const Vec3 local = spawnZone->transform().ToLocal(child->transform().position()) / cellSize;
    const IVec3 min =
        marker ? marker->minIndex
               : MinFromCell({RoundToInt(local.x), RoundToInt(local.y), RoundToInt(local.z)}, config->Cells());
    Remove(*child, *config, min);
  }
  inventoryManager->SetItemCount(parts::kSeat, 1);
  // The exchange uses the flag up, so it holds back one save and no more.
  const bool save = !std::exchange(suppressSaveOnce, false);
  if (planeManager) planeManager->CalculateStats();
  if (save && saveManager) saveManager->Save();
}

// Rebuilding.

Ref<Object> Build_Manager::SpawnSavedItemWithoutInventoryCheck(IVec3 gridPos, std::string_view itemType) {
  const Ref<ItemConfig> config = ConfigOf(itemType);
  if (!config || !config->prefab) return nullptr;
  grid_.SetAreaOccupied(gridPos, config->Cells(), true);
  Object& part = Spawn(config->prefab, {.position = PartPosition(gridPos, *config), .rotation = Quat()});
  part.SetParent(planeParent, Keep::WorldPose);
  // Keeping the world pose under a scaled parent can change the local scale, so it is set back to
  // 1.
  part.transform().SetLocalScale(Vec3(1));
  MarkAsPart(part, gridPos, config->itemType);
  part.Add<plane_flight::PartCollisionHandler>();
  if (planeManager) planeManager->CalculateStats();
  return part;
}

void Build_Manager::SpawnStarterPack() {
  if (Preferences::Has("FirstLaunchDone")) return;
  ClearGrid();
  const std::pair<std::string_view, IVec3> starter[] = {
      {parts::kBenzin1, {0, 0, 1}}, {parts::kKrilo1, {-3, 0, 2}},    {parts::kKrilo1, {1, 0, 2}},
      {parts::kSeat, {0, 0, 2}},    {parts::kPropeller1, {0, 0, 3}},
  };
  for (const auto& [key, cell] : starter) SpawnSavedItemWithoutInventoryCheck(cell, key);
  InitializeMeshCombiner();
  if (meshCombiner && planeParent) meshCombiner->CombinePlaneParts(*planeParent);
  if (saveManager) saveManager->Save();
}

void Build_Manager::PilotStarterPack() {
  inventoryManager->AddItem(parts::kTurbo, 2);
  inventoryManager->AddItem(parts::kBenzin2, 2);
  inventoryManager->AddItem(parts::kRocket, 1);
  inventoryManager->AddItem(parts::kCube, 15);
  if (saveManager) saveManager->Save();
  services::analytics::Purchased("qor_bppilotpack");
}

int Build_Manager::CountSeatsOnPlane() const {
  if (!planeParent) return 0;
  int seats = 0;
  planeParent->Visit(Search::IncludeInactive, [&](Object& each) {
    seats += each.tag == tags::kSeat;
    return true;
  });
  return seats;
}

// Keeps one seat between plane and stock: none on the plane and three in stock gives a stock of 1,
// one on the plane and one in stock gives 0. Surplus seats on the plane are left to
// RemoveExtraPlaneSeats.
void Build_Manager::EnforceSingleSeatTotal() {
  if (!inventoryManager) return;
  const int onPlane = CountSeatsOnPlane();
  const int inStock = inventoryManager->GetItemCount(parts::kSeat);
  if (onPlane == 0 && inStock != 1) inventoryManager->SetItemCount(parts::kSeat, 1);
  if (onPlane > 0 && inStock != 0) inventoryManager->SetItemCount(parts::kSeat, 0);
}

// Seats are collected before the first is discarded, since discarding changes the tree being
// walked. The first one found stays: asked to remove five of three seats, it removes two. Nothing
// goes back to the stock.
void Build_Manager::RemoveExtraPlaneSeats(int extrasToRemove) {
  if (extrasToRemove <= 0 || !planeParent) return;
  std::vector<Ref<Object>> seats;
  planeParent->Visit(Search::IncludeInactive, [&](Object& each) {
    if (each.tag == tags::kSeat) seats.emplace_back(each);
    return true;
  });
  const Ref<ItemConfig> seat = ConfigOf(parts::kSeat);
  for (size_t i = 1; i < seats.size() && static_cast<int>(i) <= extrasToRemove; ++i) {
    const Ref<PlacedPart> marker = seats[i]->Get<PlacedPart>();
    if (marker && seat) grid_.SetAreaOccupied(marker->minIndex, seat->Cells(), false);
    ForgetHighlightOf(*seats[i]);
    Discard(*seats[i]);
  }
}

void Build_Manager::MakePlaneCollidersSolid() {
  for (const Ref<Collider>& collider : planeParent->GetAllBelow<Collider>(Search::IncludeInactive)) {
    if (collider->object().tag == tags::kFlightCamera) continue;
    collider->SetEnabled(true);
    collider->SetTrigger(false);
  }
}

void Build_Manager::ForceOffCompensatorBalloons() {
  if (!planeParent) return;
  for (const Ref<plane_flight::BalloonController>& balloon :
       planeParent->GetAllBelow<plane_flight::BalloonController>(Search::IncludeInactive)) {
    balloon->Shutdown();
  }
}

void Build_Manager::LLL() {
  if (gridAuthoring) {
    const Vec3 cellGap = gridAuthoring->cellSize - cellSize;
    // The gap is compared squared, so cell sizes less than about 0.00001 apart count as equal.
    const bool changed = gridAuthoring->spawnZone != spawnZone || LengthSquared(cellGap) >= 9.9999994e-11f ||
                         gridAuthoring->gridSize != gridSize;
    if (changed) AssignSpawnZoneRuntime(gridAuthoring);
  }
  // Load comes after the frame is settled and before the calls below, which go over the parts then
  // on the plane.
  if (saveManager) saveManager->Load();
  MakePlaneCollidersSolid();
  EnforceSingleSeatTotal();
  ForceOffCompensatorBalloons();
}

void Build_Manager::StartBuildMode() {
  if (saveManager) saveManager->Load();
  ForceOffCompensatorBalloons();
  EnforceSingleSeatTotal();
}

void Build_Manager::InitializeMeshCombiner() {
  if (std::exchange(meshCombinerInitialized_, true)) return;
  const auto flight = Scene::Active().Find<plane_flight::FlightController>(Search::IncludeInactive);
  // The flight controller's combiner is preferred, so that building and flight work on the same
  // batches.
  meshCombiner = flight && flight->meshCombiner ? flight->meshCombiner : Ref(object().GetOrAdd<PlaneMeshCombiner>());
}

// The new part stands under planeParent already, so a plane not yet combined takes it in with the
// rest.
void Build_Manager::CombineNewPart(Object& newPart) {
  if (!meshCombiner) return;
  if (meshCombiner->isCombined) {
    meshCombiner->AddPartToSegments(newPart);
  } else {
    meshCombiner->CombinePlaneParts(*planeParent);
  }
}

}  // namespace tumble::plane_build
