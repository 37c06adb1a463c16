// What the player's touches do in the build view: choosing a kind, the tinted preview, and deleting.
#include "plane_build/build_manager.h"
#include "plane_build/inventory.h"
#include "plane_build/part_color_handler.h"
#include "plane_build/plane_mesh_combiner.h"
#include "plane_build/saving/save_manager.h"
#include "plane_build/ui_manager.h"
#include "plane_flight/plane/plane_stats.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/interface.h"
#include "platform/ui/rect.h"

namespace tumble::plane_build {

namespace {

constexpr float kTapSeconds = 0.25f;
constexpr float kTapPixels = 12;

bool PressedThisFrame() {
  const auto touches = Input::Touches();
  return Input::Pressed(MouseButton::Left) || (!touches.empty() && touches.front().phase == TouchPhase::Began);
}

}  // namespace

// Presses are handled on every frame, the rest on every second one unless a tap has just ended.
// After that the mode decides: in delete mode the highlight follows the pointer, and with a kind
// chosen a tap moves the preview.
void Build_Manager::OnFrame() {
  if (PressedThisFrame() && !IsPointerOverBlockingUISelective()) {
    // Always afresh: on a touch screen the pointer jumps, and the last frame's hit is another part's.
    PerformRaycastUpdate();
    HandleInputClick();
  }
  // Asked for before a frame can be skipped, since a touch that begins or ends on a skipped frame
  // would otherwise be missed.
  const std::optional<Vec2> tap = TryGetTapScreenPos();
  if (++frameCounter_ > 1) {
    frameCounter_ = 0;
  } else if (!tap) {
    return;
  }

  // Over a panel the highlight and the hit go, but the preview is left as it is.
  if (IsPointerOverBlockingUISelective()) {
    ClearDeleteHighlight();
    hit_.valid = false;
    return;
  }
  if (!IsTutorialCompleted()) {
    // Until the tutorial is done a preview lasts only when it came from the canvas button; any
    // other falls through to DestroyPreview below.
    if (!previewObject || previewFromCanvasButton) return ClearDeleteHighlight();
  } else {
    PerformRaycastUpdate();
    if (hit_.valid && isDeleteMode) {
      if (hit_.partRoot && IsUnderPlane(*hit_.partRoot)) {
        UpdateDeleteHighlight(hit_.partRoot);
      } else {
        ClearDeleteHighlight();
      }
      return DestroyPreview();
    }
    const Ref<ItemConfig> config = selectedItemType.empty() ? nullptr : ConfigOf(selectedItemType);
    // Without a tap the preview keeps its place and does not follow the pointer. When the stock
    // has run out, the preview and the choice both go.
    if (hit_.valid && config && config->prefab) {
      if (!inventoryManager->CanSpawn(selectedItemType)) {
        DestroyPreview();
        ClearSelection();
      } else if (tap) {
        const Ref<Camera> camera = buildCamera ? buildCamera : Camera::Main();
        if (camera) PlacePreviewAt(ComputeGridMinFromPointer(*tap, *camera, config->Cells()), false);
      }
      return;
    }
    if (!hit_.valid && !isDeleteMode) return;
  }
  DestroyPreview();
  ClearDeleteHighlight();
}

void Build_Manager::OnDisable() {
  DestroyPreview();
  DisableAllItemVisuals();
}

// A UI hit blocks when it lies within a listed panel; other UI lets the touch through. With
// blockAnyUI on, or no panels listed, nothing blocks.
bool Build_Manager::IsPointerOverBlockingUISelective() const {
  if (blockAnyUI || blockingUIPanels.empty()) return false;
  for (const Ref<Object>& hit : Interface::HitAll(PointerPosition())) {
    for (const Ref<Rect>& panel : blockingUIPanels) {
      if (panel && hit->IsWithin(panel->object())) return true;
    }
  }
  return false;
}

// Follows one touch across frames: its start is stored on Began and judged when the touch is over.
// One of 0.2 seconds that moved 8 pixels is a tap, one of 0.3 seconds is not.
std::optional<Vec2> Build_Manager::TryGetTapScreenPos() {
  const auto touches = Input::Touches();
  if (touches.size() != 1) return std::nullopt;
  const Touch& touch = touches.front();
  if (touch.phase == TouchPhase::Began) {
    tapStart_ = touch.position;
    tapStartTime_ = Time::Unscaled();
    tapTracking_ = true;
    return std::nullopt;
  }
  // The exchange runs just for a touch that is over, so tracking lasts until then and one start
  // gives at most one tap.
  if (!touch.IsOver() || !std::exchange(tapTracking_, false)) return std::nullopt;
  const bool quick = Time::Unscaled() - tapStartTime_ <= kTapSeconds;
  const bool still = Length(touch.position - tapStart_) <= kTapPixels;
  return quick && still ? std::optional(touch.position) : std::nullopt;
}

void Build_Manager::PerformRaycastUpdate() {
  hit_ = {};
  const Ref<Camera> camera = buildCamera ? buildCamera : Camera::Main();
  if (!camera) return;
  const Ray ray = camera->RayThrough(PointerPosition());
  const auto platform = Physics::Raycast(ray, 1000, {spawnZoneMask});
  const auto part = Physics::Raycast(ray, 1000, {LayerMask(layers::Part())});
  // A part wins a near tie: with the platform at distance 5, a part at 5.00005 is taken, while one
  // at 5.001 counts as behind it.
  const bool platformWins = platform && (!part || part->distance > platform->distance + 0.0001f);
  if (platformWins) {
    hit_ = {.valid = true, .point = platform->point, .onPlatform = true};
  } else if (part) {
    Ref<Object> root = GetDeletableRoot(part->collider->object());
    // The hit stays valid for a part of another plane, but without a root it can be neither
    // highlighted nor deleted.
    if (root && !IsUnderPlane(*root)) root = nullptr;
    hit_ = {.valid = true, .point = part->point, .partRoot = root, .onPart = true};
  }
}

// The preview.

void Build_Manager::PlacePreviewAt(IVec3 target, bool fromCanvas) {
  const Ref<ItemConfig> config = ConfigOf(selectedItemType);
  if (!config || !config->prefab) return;
  if (fromCanvas) DestroyPreview();
  ShowPreview(target, *config);
  // Set last, because DestroyPreview clears the flag.
  if (fromCanvas) previewFromCanvasButton = true;
}

// Spawns the preview once and afterwards just moves and tints it, so a change of kind needs
// DestroyPreview first, or the old model stays. ConfirmPlace later works from the lastPreview
// values and lastCanPlace left here, not from the pointer.
void Build_Manager::ShowPreview(IVec3 min, const ItemConfig& config) {
  const IVec3 cells = config.Cells();
  const IVec3 target = grid_.Clamped(min, cells);
  const Vec3 position = PartPosition(target, config);
  if (!previewObject) {
    Object& preview = Spawn(config.prefab, {.parent = planeParent});
    if (SpawnGM) SpawnGM->SetActive(true);
    for (const Ref<Collider>& collider : preview.GetAllBelow<Collider>(Search::IncludeInactive)) {
      collider->SetEnabled(false);
    }
    // The preview stands under planeParent, so it needs a tag of its own: CountSeatsOnPlane goes
    // by tag and then leaves out the preview of a seat.
    preview.Visit(Search::IncludeInactive, [](Object& each) {
      each.tag = tags::kPreview;
      each.SetLayer(layers::IgnoreRaycast());
      return true;
    });
    for (const Ref<Body>& body : preview.GetAllBelow<Body>(Search::IncludeInactive)) {
      body->SetKinematic(true);
      body->usesGravity = false;
      body->continuous = false;
    }
    previewObject = preview;
  }
  previewObject->transform().SetPose(position, Quat());
  lastPreviewMin = target;
  lastPreviewWorldPos = position;
  // The target is clamped already, so the bounds test fails just for a part too large for the
  // grid.
  lastCanPlace = grid_.FitsInBounds(target, cells) && grid_.IsAreaFree(target, cells);
  ApplyPreviewColorMPB(*previewObject, lastCanPlace ? validColor : invalidColor);
}

// Casts a ray from two units above the button, along the platform's back, to find a surface to
// build on. When it finds none, the cell of the button itself is used.
void Build_Manager::SpawnPreviewFromCanvasButton() {
  if (!canvasButton3D || selectedItemType.empty()) return;
  const Ref<ItemConfig> config = ConfigOf(selectedItemType);
  if (!config || !config->prefab || !inventoryManager->CanSpawn(selectedItemType)) return;
  DestroyPreview();
  const Transform& platform = spawnZone->transform();
  const Vec3 button = canvasButton3D->transform().position();
  const Ray ray{button + platform.up() * 2.0f, Normalized(-platform.forward())};
  const IVec3 cells = config->Cells();
  const auto fallback = [&] { return MinFromCell(WorldToGrid(button), cells); };
  const auto surface = RayToCellFromSurface(ray);
  PlacePreviewAt(surface ? TargetFromSurface(*surface, cells, fallback) : fallback(), true);
}

// May be called with no preview: SpawnGM and the canvas flag are reset either way.
void Build_Manager::DestroyPreview() {
  if (previewObject) {
    // Out of the plane at once, so that no count or save of this frame takes it for a part.
    previewObject->SetParent(nullptr);
    previewObject->Destroy();
  }
  previewObject = nullptr;
  if (SpawnGM) SpawnGM->SetActive(false);
  previewFromCanvasButton = false;
}

// Where a part has colour handlers, they take the place of the renderer overrides. ClearColorMPB
// makes the same choice, and the two must agree or a tint would stay.
void Build_Manager::ApplyPreviewColorMPB(Object& root, Color color) const {
  const auto handlers = root.GetAllBelow<PartColorHandler>(Search::IncludeInactive);
  if (!handlers.empty()) {
    for (const Ref<PartColorHandler>& handler : handlers) handler->SetColor(color);
    return;
  }
  const Color glow = color * 0.25f;
  for (const Ref<MeshRenderer>& renderer : root.GetAllBelow<MeshRenderer>(Search::IncludeInactive)) {
    renderer->overrides.Set(kBaseColor, color);
    renderer->overrides.Set(kEmissionColor, glow);
  }
}

void Build_Manager::ClearColorMPB(Object& root) {
  const auto handlers = root.GetAllBelow<PartColorHandler>(Search::IncludeInactive);
  if (!handlers.empty()) {
    for (const Ref<PartColorHandler>& handler : handlers) handler->ResetColor();
    return;
  }
  for (const Ref<MeshRenderer>& renderer : root.GetAllBelow<MeshRenderer>(Search::IncludeInactive)) {
    renderer->overrides.Clear();
  }
}

// Choosing.

void Build_Manager::SelectItem(const std::string& itemType) {
  // Choosing the chosen kind again lets go of it.
  if (!isDeleteMode && itemType == selectedItemType) {
    ClearSelection();
    return DestroyPreview();
  }
  // SetDeleteMode clears selectedItemType, so it has to come before the new choice is stored.
  SetDeleteMode(false);
  DestroyPreview();
  if (!inventoryManager || inventoryManager->CanSpawn(itemType)) {
    selectedItemType = itemType;
    EnableItemVisuals(itemType);
  } else {
    selectedItemType.clear();
    if (uiManager) uiManager->ShowWarning("NoBlocks");
    DisableAllItemVisuals();
  }
}

void Build_Manager::SetDeleteMode(bool enable) {
  isDeleteMode = enable;
  selectedItemType.clear();
  DestroyPreview();
  if (enable) DisableAllItemVisuals();
  if (uiManager) uiManager->UpdateDeleteAllButton(enable);
}

void Build_Manager::DisableAllItemVisuals() {
  for (const ItemUIMapping& mapping : itemUIList) {
    if (mapping.handMesh1) mapping.handMesh1->SetActive(false);
    if (mapping.handMesh2) mapping.handMesh2->SetActive(false);
    if (mapping.outlineImage) mapping.outlineImage->SetEnabled(false);
  }
}

void Build_Manager::EnableItemVisuals(std::string_view itemType) {
  DisableAllItemVisuals();
  const auto mapping = std::ranges::find(itemUIList, itemType, &ItemUIMapping::itemType);
  if (mapping == itemUIList.end()) return;
  if (mapping->handMesh1) mapping->handMesh1->SetActive(true);
  if (mapping->handMesh2) mapping->handMesh2->SetActive(true);
  if (mapping->outlineImage) mapping->outlineImage->SetEnabled(true);
}

// Deleting.

void Build_Manager::HandleInputClick() {
  if (!isDeleteMode || !hit_.valid || !hit_.partRoot || hit_.partRoot == planeParent) return;
  const Ref<Object> root = hit_.partRoot;
  if (root != lastHighlightedObject) UpdateDeleteHighlight(root);
  DeleteSingle(*root);
}

void Build_Manager::UpdateDeleteHighlight(Ref<Object> root) {
  if (!root || root == lastHighlightedObject || !root->IsWithin(*planeParent)) return;
  // The former part is cleared before the new one is stored, as ClearDeleteHighlight works on
  // lastHighlightedObject.
  ClearDeleteHighlight();
  lastHighlightedObject = root;
  if (root == planeParent) return;
  // A part drawn in the batch is taken out first, so that its own renderers can show the tint. The
  // flag tells ClearDeleteHighlight to put it back.
  if (meshCombiner && meshCombiner->isCombined && meshCombiner->IsPartCombined(*root)) {
    meshCombiner->HandlePartDetach(*root);
    lastHighlightedWasDetached = true;
  }
  ApplyPreviewColorMPB(*root, invalidColor);
}

void Build_Manager::ClearDeleteHighlight() {
  const Ref<Object> part = std::exchange(lastHighlightedObject, nullptr);
  const bool wasDetached = std::exchange(lastHighlightedWasDetached, false);
  if (!part) return;
  ClearColorMPB(*part);
  if (wasDetached && meshCombiner && meshCombiner->isCombined) meshCombiner->AddPartToSegments(*part);
}

void Build_Manager::DeleteSingle(Object& part) {
  const Ref<Object> root = GetDeletableRoot(part);
  if (!root || root == planeParent || !IsUnderPlane(*root)) return;
  const Ref<ItemConfig> config = GetItemConfig(*root);
  if (!config) return;
  const Ref<PlacedPart> marker = root->Get<PlacedPart>();
  // The marker holds the lowest cell the part was placed at; without one it is worked out from the
  // position.
  const IVec3 min = marker ? marker->minIndex : MinFromCell(WorldToGrid(root->transform().position()), config->Cells());
  // A part still drawn in a batch would stay there as a ghost.
  if (meshCombiner && meshCombiner->isCombined && meshCombiner->IsPartCombined(*root)) {
    meshCombiner->HandlePartDetach(*root);
  }
  if (saveManager) saveManager->KeepThePlaneOnThePlatform();
  // Remove takes the part out of the plane at once, so the save and the stats that follow see the
  // plane without it.
  Remove(*root, *config, min);
  if (saveManager) saveManager->Save();
  if (planeManager) planeManager->CalculateStats();
}

}  // namespace tumble::plane_build
