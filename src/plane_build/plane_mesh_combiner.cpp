/*
 * Draws a plane's parts as a few merged meshes, split by material, and hands the drawing back to
 * the parts' own renderers when they leave. A segment ties one combined object to its parts and
 * their stored renderers; the segment list, isCombined and restoredParts_ are the shared state.
 * The full combine groups geometry by material, cuts it into chunks and hides the sources, while
 * single additions and detaches rebuild or dissolve the segments they touch. A crash shows its
 * parts again in batches over several frames, so its routine must check that a segment is still
 * listed after a wait.
 */
#include "plane_build/plane_mesh_combiner.h"

#include <cmath>

#include "plane_build/parts.h"
#include "plane_flight/plane/pilot_figure.h"
#include "plane_flight/plane/propeller_spinner.h"
#include "platform/core/screen.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace tumble::plane_build {
namespace {

// Two places rely on this prefix: ShouldSkipObject knows combined meshes by it, and
// AddCombinedObject cuts it off to name the mesh, so names passed there must start with it.
constexpr std::string_view kCombinedPrefix = "CombinedMesh_";
constexpr std::string_view kPlaneHolderMark = "PlaneParent";

// The crash restore's weights: big, near and on screen count most.
constexpr float kSizeWeight = 0.4f;
constexpr float kBigPart = 5;  ///< Metres of diagonal that score the whole size weight.
constexpr float kNearWeight = 0.3f;
constexpr float kFarPart = 50;  ///< Metres beyond which nearness scores nothing.
constexpr float kVisibleWeight = 0.3f;
constexpr float kScreenMargin = 0.1f;  ///< Share of the screen around it that still counts as seen.
constexpr int kBotBatch = 2;
constexpr int kPlayerBatch = 5;

bool IsHolder(const Object* object) { return object && object->name.find(kPlaneHolderMark) != std::string::npos; }

/// From the world into the space of the object that the combined meshes hang under.
Mat4 SpaceOf(const Object* parent) { return parent ? glm::inverse(parent->transform().matrix()) : Mat4(1); }

// Takes in inactive objects too, so that a part hidden for the moment still gets its renderers
// stored and switched back on later.
std::vector<Ref<MeshRenderer>> AllRenderers(const Object& root) {
  return root.GetAllBelow<MeshRenderer>(Search::IncludeInactive);
}

void Show(std::span<const Ref<MeshRenderer>> renderers, bool shown) {
  for (const Ref<MeshRenderer>& renderer : renderers) {
    if (renderer) renderer->SetEnabled(shown);
  }
}

// Keeps the order of first arrival, which decides the first renderer that lends its shadow setting
// and the first part that lends its parent.
template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
  if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

/// Takes the combined object off the plane at once, so that nothing that walks the plane meets it again this frame.
void Drop(Ref<Object>& combined) {
  if (!combined) return;
  if (const Ref<MeshRenderer> renderer = combined->Get<MeshRenderer>(); renderer && renderer->mesh) {
    // The mesh was created for this one object, so it goes with it.
    Assets::Destroy(*renderer->mesh);
  }
  combined->SetParent(nullptr, Keep::WorldPose);
  combined->Destroy();
  combined = nullptr;
}

/// A new object in `parent`'s space that draws `data` with `material`; a root without a parent.
Ref<Object> AddCombinedObject(Object* parent, Layer layer, std::string_view name, MeshData data,
                              const Ref<Material>& material, const MeshRenderer* looks) {
  Mesh& mesh = Assets::Create<Mesh>(std::move(data));
  mesh.name = fmt::format("Combined_{}", name.substr(kCombinedPrefix.size()));
  const Authoring authoring;
  Object& combined = parent ? parent->AddChild(std::string(name)) : Scene::Active().Add(std::string(name));
  combined.SetLayer(layer);
  MeshRenderer& renderer = combined.Add<MeshRenderer>(mesh, material);
  // One combined renderer has one shadow setting, so the first merged renderer speaks for all of
  // them.
  if (looks) renderer.castsShadow = looks->castsShadow;
  return combined;
}

const MeshRenderer* FirstExisting(std::span<const Ref<MeshRenderer>> renderers) {
  const auto found = std::ranges::find_if(renderers, [](const auto& it) { return static_cast<bool>(it); });
  return found == renderers.end() ? nullptr : found->Get();
}

bool HasVertices(const CombineEntry& entry) { return entry.mesh && !entry.mesh->data().vertices.empty(); }

}  // namespace

bool MeshSegment::Holds(const Object& partRoot) const {
  return std::ranges::any_of(partsInSegment, [&](const Ref<Object>& it) { return it.Get() == &partRoot; });
}

// Finding parts.

Ref<Object> PlaneMeshCombiner::GetPartRoot(const Object* object) {
  if (!object) return nullptr;
  // The nearest marked ancestor wins, the object itself included, so any child of a placed part
  // leads to the same root. Segments compare parts by this root; handing them a child instead
  // would make Holds miss it.
  for (const Object* each = object; each; each = each->parent().Get()) {
    if (each->Get<PlacedPart>()) return const_cast<Object&>(*each);
  }
  // Objects without the marker: a child of the holder, or of an object right under it, stands for itself.
  const Object* parent = object->parent().Get();
  if (!parent || IsHolder(parent) || !parent->parent() || IsHolder(parent->parent().Get())) {
    return const_cast<Object&>(*object);
  }
  return const_cast<Object&>(*parent);
}

// The camera tag, the spinner and the doomed state are tested on the object itself, while the
// pilot figure and the preview tag also count from above. A spinning object has to stay out
// because merged geometry can't turn on its own.
bool PlaneMeshCombiner::ShouldSkipObject(const Object& object) {
  if (object.tag == tags::kFlightCamera || object.Get<plane_flight::RotateObject2>()) return true;
  if (object.GetAbove<plane_flight::PlayerMeshController>()) return true;
  // A part on its way out, or a combined mesh, must never be merged: either would stay drawn as a ghost.
  if (object.IsDoomed() || object.name.starts_with(kCombinedPrefix)) return true;
  for (const Object* each = &object; each; each = each->parent().Get()) {
    if (each->tag == tags::kPreview) return true;
  }
  return false;
}

// A parent scaled to zero has no inverse, and its matrix then carries infinities or NaN that would
// spoil the whole merged mesh. Such a renderer is left to draw itself.
bool PlaneMeshCombiner::CanMerge(const MeshRenderer& renderer, const Mat4& matrix) {
  return !ShouldSkipObject(renderer.object()) && renderer.mesh && std::isfinite(matrix[0][0]) &&
         std::isfinite(matrix[3][3]);
}

// A mesh of one submesh needs a material of its own to be merged, while larger ones are split by
// material. A mesh without submeshes adds nothing.
void PlaneMeshCombiner::AddEntries(const Ref<MeshRenderer>& renderer, const Ref<Object>& partRoot, const Mat4& matrix,
                                   EntriesByMaterial& entries) {
  const size_t submeshes = renderer->mesh->data().submeshes.size();
  if (submeshes >= 2) return ProcessMultiMaterialMesh(*renderer, renderer, partRoot, entries, matrix);
  if (submeshes == 0 || !renderer->material()) return;
  entries[renderer->material()].push_back({{renderer->mesh, 0, matrix}, renderer, partRoot});
}

void PlaneMeshCombiner::ProcessMultiMaterialMesh(const MeshRenderer& renderer, const Ref<MeshRenderer>& source,
                                                 const Ref<Object>& partRoot,
                                                 EntriesByMaterial& materialCombineInstances,
                                                 const Mat4& transformMatrix) {
  // A submesh past the end of the materials, or with an empty one, takes the first material.
  const int submeshes = static_cast<int>(renderer.mesh->data().submeshes.size());
  // Makes one entry per submesh: a mesh with wood, metal and wood submeshes adds two entries under
  // wood and one under metal, all naming the same renderer and part.
  for (int submesh = 0; submesh < submeshes; ++submesh) {
    if (const Ref<Material> material = renderer.material(submesh)) {
      materialCombineInstances[material].push_back({{renderer.mesh, submesh, transformMatrix}, source, partRoot});
    }
  }
}

// The whole plane.

void PlaneMeshCombiner::CombinePlaneParts(Object& planeParent) {
  // A second call changes nothing, so parts moved since then need ForceRecombine.
  if (isCombined) return;
  const std::vector<Ref<MeshRenderer>> renderers = AllRenderers(planeParent);
  const Mat4 space = SpaceOf(&planeParent);
  EntriesByMaterial entries;
  for (const Ref<MeshRenderer>& renderer : renderers) {
    // Its own switch is not asked: a part hidden for the moment still belongs in the picture.
    if (!renderer || !renderer->object().IsActive()) continue;
    // Bakes the vertices in the holder's space, so the combined object hangs under the holder and
    // moves with the plane without being rebuilt.
    const Mat4 matrix = space * renderer->transform().matrix();
    if (!CanMerge(*renderer, matrix)) continue;
    AddEntries(renderer, GetPartRoot(&renderer->object()), matrix, entries);
  }
  int made = 0;
  for (const auto& [material, materialEntries] : entries) {
    made += CreateSegmentsForMaterial(material, materialEntries, planeParent);
  }
  // Stays false when no material gave a segment, which leaves a later call free to try again.
  isCombined = made > 0;
}

void PlaneMeshCombiner::RestoreAllOriginalRenderers() {
  if (!isCombined) return;
  restoredParts_.clear();
  // Empties the member list before the work starts and walks the old list instead. Parts that no
  // longer exist are skipped, but their combined mesh is still dropped.
  for (const Segment& segment : std::exchange(segments_, {})) {
    for (const auto& [root, renderers] : segment->originalRenderers) {
      if (root) Show(renderers, true);
    }
    Drop(segment->combinedMeshObject);
  }
  isCombined = false;
}

// The restore must come first: it clears isCombined, without which the combine would return at
// once, and it takes the old combined meshes off the plane.
void PlaneMeshCombiner::ForceRecombine(Object& planeParent) {
  RestoreAllOriginalRenderers();
  CombinePlaneParts(planeParent);
}

// Counts distinct parts, not entries. With at most 2 parts to a segment and entries from parts A,
// A, B, C, the third entry brings the count to 2 and closes a segment of three entries; C goes
// into a second one after the loop.
int PlaneMeshCombiner::CreateSegmentsForMaterial(const Ref<Material>& material,
                                                 std::span<const GeometryEntry> combineInstances, Object& parent) {
  // A chunk closes as soon as it holds enough parts, so a part of several renderers may span two segments.
  int made = 0;
  size_t begin = 0;
  std::vector<const Object*> roots;
  for (size_t i = 0; i < combineInstances.size(); ++i) {
    if (const Object* root = combineInstances[i].partRoot.Get()) AddOnce(roots, root);
    if (std::ssize(roots) >= maxPartsPerSegment) {
      made += CreateSegment(material, combineInstances.subspan(begin, i + 1 - begin), parent);
      begin = i + 1;
      roots.clear();
    }
  }
  if (begin < combineInstances.size()) made += CreateSegment(material, combineInstances.subspan(begin), parent);
  return made;
}

// Returns true only when a combined object was made. The failing paths after the loop switch the
// gathered renderers on, so a part isn't left undrawn.
bool PlaneMeshCombiner::CreateSegment(const Ref<Material>& material, std::span<const GeometryEntry> combineInstances,
                                      Object& parent) {
  if (combineInstances.empty() || !material) return false;
  auto segment = std::make_shared<MeshSegment>();
  segment->material = material;
  std::vector<CombineEntry> pieces;
  std::vector<Ref<MeshRenderer>> merged;
  size_t vertices = 0;
  for (const GeometryEntry& entry : combineInstances) {
    if (!entry.piece.mesh) continue;
    // What would cross the budget stays out of every segment and draws itself.
    vertices += entry.piece.mesh->data().vertices.size();
    // The running total takes the full vertex count of the mesh for each entry, even when the
    // entry is one submesh of it. The first entry over the limit ends the loop, and smaller ones
    // behind it are not tried.
    if (vertices > kMostVertices) break;
    pieces.push_back(entry.piece);
    if (entry.renderer) AddOnce(merged, entry.renderer);
    const Ref<Object> root = entry.partRoot   ? entry.partRoot
                             : entry.renderer ? GetPartRoot(&entry.renderer->object())
                                              : nullptr;
    if (!root || segment->Holds(*root)) continue;
    segment->partsInSegment.push_back(root);
    // Stores all renderers of the part, including those with other materials, so a restore from
    // this one segment can show the whole part.
    if (auto renderers = AllRenderers(*root); !renderers.empty()) segment->originalRenderers[root] = renderers;
  }
  if (std::ranges::none_of(pieces, HasVertices)) return Show(merged, true), false;
  MeshData data = CombineMeshes(pieces);
  if (data.vertices.empty()) return Show(merged, true), false;

  const std::string name = fmt::format("{}{}_{}", kCombinedPrefix, material->name, segments_.size());
  segment->combinedMeshObject =
      AddCombinedObject(&parent, parent.layer(), name, std::move(data), material, FirstExisting(merged));
  segments_.push_back(std::move(segment));
  // The sources are hidden after the combined object exists, so that no failure above can leave a
  // hole in the plane.
  Show(merged, false);
  return true;
}

// One part at a time.

void PlaneMeshCombiner::AddPartToSegments(Object& newPart) {
  const Ref<Object> parent = newPart.parent();
  if (!parent || newPart.IsDoomed()) return;
  const Ref<Object> root = GetPartRoot(&newPart);
  if (!root) return;
  // The space is that of the new part's direct parent, and a new segment hangs under the same
  // object; the two must agree or the mesh would be drawn out of place.
  const Mat4 space = SpaceOf(parent.Get());
  EntriesByMaterial entries;
  for (const Ref<MeshRenderer>& renderer : AllRenderers(*root)) {
    // Unlike the full combine, an inactive renderer is taken in too.
    const Mat4 matrix = space * renderer->transform().matrix();
    if (CanMerge(*renderer, matrix)) AddEntries(renderer, root, matrix, entries);
  }
  for (const auto& [material, materialEntries] : entries) {
    // A segment fits when it has the same material, room for another part and doesn't hold this
    // one yet. An existing segment gathers the geometry afresh from the part, so the entries made
    // above serve just a new one.
    const auto room = std::ranges::find_if(segments_, [&](const Segment& it) {
      return it->material == material && std::ssize(it->partsInSegment) < maxPartsPerSegment && !it->Holds(*root);
    });
    if (room != segments_.end()) {
      AddToExistingSegment(*room, *root);
    } else {
      CreateSegment(material, materialEntries, *parent);
    }
  }
  // A part may bring the first segment of a plane that was never combined as a whole; without the
  // flag, detaches and queries would ignore it.
  if (!segments_.empty()) isCombined = true;
}

// The renderers are stored before the rebuild, which reads them from there to know what to merge
// and hide.
void PlaneMeshCombiner::AddToExistingSegment(const Segment& segment, Object& partRoot) {
  if (!segment->originalRenderers.Contains(partRoot)) {
    if (auto renderers = AllRenderers(partRoot); !renderers.empty()) segment->originalRenderers[partRoot] = renderers;
  }
  if (!segment->Holds(partRoot)) segment->partsInSegment.emplace_back(partRoot);
  RebuildSegment(segment);
}

void PlaneMeshCombiner::HandlePartDetach(Object& part) {
  if (!isCombined) return;
  const Ref<Object> root = GetPartRoot(&part);
  if (!root) return;
  // Works on its own list because rebuilding or dissolving may take segments out of segments_,
  // which would upset a loop over it.
  std::vector<Segment> holding;
  for (const Segment& segment : segments_) {
    if (segment->Holds(*root)) holding.push_back(segment);
  }
  if (holding.empty()) return;

  // After a crash restore that passed this part over, it stays hidden as it leaves.
  const auto restored = std::ranges::find(restoredParts_, root);
  // An empty list means that no crash restore is remembered, so the part is shown. Otherwise it is
  // shown only if the restore had picked it, and it is then struck off the list.
  if (restoredParts_.empty() || restored != restoredParts_.end()) {
    if (restored != restoredParts_.end()) restoredParts_.erase(restored);
    for (const Segment& segment : holding) {
      if (const auto* renderers = segment->originalRenderers.Find(root)) Show(*renderers, true);
    }
  }
  for (auto segment = holding.rbegin(); segment != holding.rend(); ++segment) {
    (*segment)->originalRenderers.Erase(root);
    // The part must be out of the segment before the rebuild, or it would be merged in again and
    // its renderers hidden.
    std::erase((*segment)->partsInSegment, root);
    if (std::ssize((*segment)->partsInSegment) >= minPartsForCombining) {
      RebuildSegment(*segment);
    } else {
      Dissolve(*segment);
    }
  }
}

// Shows the remaining parts, then removes the mesh that drew them. Both happen in one call, so the
// parts don't vanish for a frame.
void PlaneMeshCombiner::Dissolve(const Segment& segment) {
  for (const Ref<Object>& root : segment->partsInSegment) {
    if (const auto* renderers = root ? segment->originalRenderers.Find(root) : nullptr) Show(*renderers, true);
  }
  Drop(segment->combinedMeshObject);
  Forget(segment);
}

void PlaneMeshCombiner::Forget(const Segment& segment) { std::erase(segments_, segment); }

// Compares the pointers themselves, so a new segment of the same material doesn't pass for the old
// one.
bool PlaneMeshCombiner::IsListed(const Segment& segment) const {
  return std::ranges::find(segments_, segment) != segments_.end();
}

// Throws the combined mesh away and builds it again from the parts still listed, taking just the
// geometry of the segment's material. If nothing can be drawn, the gathered renderers are shown
// and the segment leaves the list.
void PlaneMeshCombiner::RebuildSegment(const Segment& segment) {
  if (!segment) return;
  MeshSegment& rebuilt = *segment;
  if (rebuilt.partsInSegment.empty()) return Drop(rebuilt.combinedMeshObject);

  const Ref<Object> firstRoot = rebuilt.partsInSegment.front();
  // The parent has to be read before Drop, which detaches the combined object. A segment without
  // one borrows the parent of its first part.
  const Ref<Object> spaceParent = rebuilt.combinedMeshObject ? rebuilt.combinedMeshObject->parent()
                                  : firstRoot                ? firstRoot->parent()
                                                             : nullptr;
  const Mat4 space = SpaceOf(spaceParent.Get());
  Drop(rebuilt.combinedMeshObject);

  std::vector<CombineEntry> pieces;
  std::vector<Ref<MeshRenderer>> hide;
  int vertices = 0;
  for (const Ref<Object>& root : rebuilt.partsInSegment) {
    if (!root) continue;
    const auto* stored = rebuilt.originalRenderers.Find(root);
    const std::vector<Ref<MeshRenderer>> renderers = stored ? *stored : AllRenderers(*root);
    for (const Ref<MeshRenderer>& renderer : renderers) {
      if (!renderer) continue;
      const Mat4 matrix = space * renderer->transform().matrix();
      if (!CanMerge(*renderer, matrix)) continue;
      const MeshData& data = renderer->mesh->data();
      const int submeshes = static_cast<int>(data.submeshes.size());
      const int count = static_cast<int>(data.vertices.size());
      if (submeshes == 1) {
        if (renderer->material() != rebuilt.material) continue;
        // A whole mesh that does not fit ends this part; the next part may still fit.
        if (vertices + count > kMostVertices) break;
        pieces.push_back({renderer->mesh, 0, matrix});
        AddOnce(hide, renderer);
        vertices += count;
        continue;
      }
      // These three decide whether the renderer may be hidden: something of it was merged, nothing
      // was cut off by the budget, and no submesh has another material.
      bool added = false;
      bool full = false;
      bool allOfThisMaterial = true;
      for (int submesh = 0; submesh < submeshes; ++submesh) {
        const Ref<Material> material = renderer->material(submesh);
        if (!material) continue;
        if (material != rebuilt.material) {
          allOfThisMaterial = false;
          continue;
        }
        // Past the budget the rest of this renderer stays out; the next one may still fit.
        const int cost = std::max(count / submeshes, 1);
        // Once set, full stays set for this renderer, so a later submesh can't slip in after one
        // was refused. The cost is an even share: a mesh of 900 vertices in 3 submeshes counts 300
        // for each.
        full = full || vertices + cost > kMostVertices;
        if (full) continue;
        pieces.push_back({renderer->mesh, submesh, matrix});
        vertices += cost;
        added = true;
      }
      // Hidden only when the combined mesh holds all of it: drawn twice for a moment beats a hole in the plane.
      if (added && !full && allOfThisMaterial) AddOnce(hide, renderer);
    }
  }

  // The old mesh is already gone here, so the sources have to draw themselves again.
  const auto giveUp = [&] {
    Show(hide, true);
    Forget(segment);
  };
  if (std::ranges::none_of(pieces, HasVertices)) return giveUp();
  MeshData data = CombineMeshes(pieces);
  if (data.vertices.empty() || !rebuilt.material) return giveUp();

  const Layer layer = spaceParent ? spaceParent->layer() : firstRoot ? firstRoot->layer() : Layer();
  rebuilt.combinedMeshObject =
      AddCombinedObject(spaceParent.Get(), layer, fmt::format("{}{}_Rebuilt", kCombinedPrefix, rebuilt.material->name),
                        std::move(data), rebuilt.material, FirstExisting(hide));

  // A renderer that another segment still draws, in part or whole, keeps the state it has.
  const auto drawnElsewhere = [&](const MeshRenderer& renderer) {
    // Two tests for another segment: it has the renderer among its stored ones, or the renderer
    // has several submeshes and one of its materials is that segment's. The second also catches a
    // renderer that the segment didn't store.
    for (const Segment& other : segments_) {
      if (other == segment) continue;
      for (const auto& [root, renderers] : other->originalRenderers) {
        if (std::ranges::any_of(renderers, [&](const auto& it) { return it.Get() == &renderer; })) return true;
      }
      if (renderer.mesh->data().submeshes.size() < 2 || renderer.materials.empty()) continue;
      for (const Ref<Material>& material : renderer.materials) {
        if (material && material == other->material) return true;
      }
    }
    return false;
  };
  for (const Ref<MeshRenderer>& renderer : hide) {
    if (renderer && !drawnElsewhere(*renderer)) renderer->SetEnabled(false);
  }
}

// Queries.

bool PlaneMeshCombiner::IsPartCombined(const Object& part) const {
  if (!isCombined) return false;
  const Ref<Object> root = GetPartRoot(&part);
  return root && std::ranges::any_of(segments_, [&](const Segment& it) { return it->Holds(*root); });
}

// A part of several materials sits in several segments but is listed once, and parts that no
// longer exist are left out.
std::vector<Ref<Object>> PlaneMeshCombiner::GetAllCombinedParts() const {
  std::vector<Ref<Object>> parts;
  if (!isCombined) return parts;
  for (const Segment& segment : segments_) {
    for (const Ref<Object>& root : segment->partsInSegment) {
      if (root) AddOnce(parts, root);
    }
  }
  return parts;
}

// A crash.

void PlaneMeshCombiner::HandleMultiplePartsDetach(std::span<const Ref<Object>> parts, bool isBot, float restoreRatio,
                                                  int batchSize, float minPartSize) {
  // Sorts the detached parts by the segment that draws them, so that a segment is rebuilt once
  // after its parts are out and not once for each part. Parts that no segment holds are passed
  // over.
  if (parts.empty() || !isCombined) return;
  Grouping partsBySegment;
  for (const Ref<Object>& part : parts) {
    const Ref<Object> root = GetPartRoot(part.Get());
    if (!root) continue;
    // A part of several materials is restored from its first segment alone; the others go on drawing it.
    if (const Segment segment = FindSegmentContainingPart(*root)) AddOnce(partsBySegment[segment], root);
  }
  // Forgets the previous crash. RestoreOne fills the list again, and HandlePartDetach reads it to
  // tell shown parts from those passed over.
  restoredParts_.clear();
  if (restoreRatio < 1 || minPartSize > 0) FilterPartsByImportance(partsBySegment, restoreRatio, minPartSize);
  // An inactive object does the work at once instead of in a routine. A batch size of 0 or less
  // picks 2 parts a frame for a bot and 5 for the player.
  if (object().IsActive()) {
    StartRoutine(RestoreRenderersGradually(std::move(partsBySegment), batchSize > 0 ? batchSize
                                                                      : isBot       ? kBotBatch
                                                                                    : kPlayerBatch));
  } else {
    RestoreRenderersImmediately(std::move(partsBySegment));
  }
}

PlaneMeshCombiner::Segment PlaneMeshCombiner::FindSegmentContainingPart(const Object& partRoot) const {
  const auto found = std::ranges::find_if(segments_, [&](const Segment& it) { return it->Holds(partRoot); });
  return found == segments_.end() ? nullptr : *found;
}

PartImportance PlaneMeshCombiner::CalculatePartImportance(Object& partRoot, const Camera* mainCamera) {
  PartImportance importance{.partRoot = partRoot};
  Bounds bounds;
  // The first source of bounds wins: the root's collider, its own renderer, then the first
  // renderer below it. Without any of them the default bounds stand.
  if (const Ref<Collider> collider = partRoot.Get<Collider>()) {
    bounds = collider->bounds();
  } else if (const Ref<MeshRenderer> own = partRoot.Get<MeshRenderer>()) {
    bounds = own->bounds();
  } else {
    for (const Ref<MeshRenderer>& below : AllRenderers(partRoot)) {
      if (&below->object() == &partRoot) continue;
      bounds = below->bounds();
      break;
    }
  }
  importance.size = glm::length(bounds.Size());
  const Vec3 position = partRoot.transform().position();
  if (!mainCamera) {
    importance.distanceToCamera = std::numeric_limits<float>::max();
  } else {
    importance.distanceToCamera = glm::distance(mainCamera->transform().position(), position);
    const Vec3 screen = mainCamera->ToScreen(position);
    const Vec2 viewport = Vec2(screen) / Vec2(Screen::Size());
    // With a margin of 0.1 a part counts as seen from -0.1 to 1.1 of the screen on both axes. The
    // depth test is needed because a point behind the camera can project into that range too.
    importance.isVisible = viewport.x >= -kScreenMargin && viewport.x <= 1 + kScreenMargin &&
                           viewport.y >= -kScreenMargin && viewport.y <= 1 + kScreenMargin && screen.z > 0;
  }
  const float near = importance.distanceToCamera < kFarPart ? 1 - importance.distanceToCamera / kFarPart : 0;
  // A part with a diagonal of 2.5, 25 metres away and on screen, scores 0.4 * 0.5 + 0.3 * 0.5 +
  // 0.3 = 0.65.
  importance.importanceScore = kSizeWeight * std::clamp(importance.size / kBigPart, 0.0f, 1.0f) + kNearWeight * near +
                               (importance.isVisible ? kVisibleWeight : 0);
  return importance;
}

void PlaneMeshCombiner::FilterPartsByImportance(Grouping& partsBySegment, float restoreRatio, float minPartSize) {
  const Ref<Camera> camera = Camera::Main();
  // Nearness and visibility can't be judged without a camera, so the grouping stays whole and all
  // its parts are restored.
  if (!camera) return;
  std::vector<PartImportance> scored;
  for (const auto& [segment, roots] : partsBySegment) {
    for (const Ref<Object>& root : roots) {
      if (root) scored.push_back(CalculatePartImportance(*root, camera.Get()));
    }
  }
  if (scored.empty()) return;
  for (PartImportance& part : scored) {
    // A score of 0 shuts the part out below, even when the ratio would leave room for it.
    if (minPartSize > 0 && part.size < minPartSize) part.importanceScore = 0;
  }
  std::ranges::stable_sort(scored, std::ranges::greater(), &PartImportance::importanceScore);
  const int n = static_cast<int>(scored.size());
  // Rounds up and keeps at least one: 7 parts at a ratio of 0.5 give 3.5, so 4. Parts with a score
  // of 0 may still bring the number down, even to none.
  const int keep = std::clamp(static_cast<int>(std::ceil(static_cast<float>(n) * restoreRatio)), 1, n);
  std::vector<Ref<Object>> chosen;
  for (int i = 0; i < keep; ++i) {
    if (scored[i].importanceScore > 0) chosen.push_back(scored[i].partRoot);
  }
  Grouping filtered;
  for (const auto& [segment, roots] : partsBySegment) {
    std::vector<Ref<Object>> kept;
    for (const Ref<Object>& root : roots) {
      if (std::ranges::find(chosen, root) != chosen.end()) kept.push_back(root);
    }
    // A segment left without chosen parts drops out of the grouping, so it isn't rebuilt and goes
    // on drawing its parts as before.
    if (!kept.empty()) filtered[segment] = std::move(kept);
  }
  partsBySegment = std::move(filtered);
}

// A part that the segment no longer stores is ignored, so a repeated call does no harm. The
// renderers are shown before the erase because the pointer leads into the map that loses the
// entry.
void PlaneMeshCombiner::RestoreOne(MeshSegment& segment, const Ref<Object>& partRoot) {
  const auto* renderers = partRoot ? segment.originalRenderers.Find(partRoot) : nullptr;
  if (!renderers) return;
  Show(*renderers, true);
  AddOnce(restoredParts_, partRoot);
  segment.originalRenderers.Erase(partRoot);
  std::erase(segment.partsInSegment, partRoot);
}

// Until this runs, the combined mesh still contains the restored parts, which are drawn by both
// for that time.
void PlaneMeshCombiner::FinishCrashSegment(const Segment& segment) {
  if (std::ssize(segment->partsInSegment) >= minPartsForCombining) {
    RebuildSegment(segment);
  } else {
    Dissolve(segment);
  }
}

// Takes the grouping by value because the routine outlives the call that started it. With batches
// of 2, a segment with 5 parts pauses after the second and the fourth, then restores the fifth and
// is rebuilt in the same step. The count starts again with the next segment.
Routine PlaneMeshCombiner::RestoreRenderersGradually(Grouping partsBySegment, int batchSize) {
  for (const auto& [segment, roots] : partsBySegment) {
    int count = 0;
    for (const Ref<Object>& root : roots) {
      // A detach or the full restore in the meantime may have dropped the segment: it is no longer ours to touch.
      if (!IsListed(segment)) break;
      RestoreOne(*segment, root);
      if (++count >= batchSize) {
        co_await NextFrame();
        count = 0;
      }
    }
    // Asked again because the last part of a full batch is followed by a wait, during which the
    // segment may have gone.
    if (IsListed(segment)) FinishCrashSegment(segment);
  }
}

// No frame passes between the steps, so the segments found by the caller are still listed and need
// no check.
void PlaneMeshCombiner::RestoreRenderersImmediately(Grouping partsBySegment) {
  for (const auto& [segment, roots] : partsBySegment) {
    for (const Ref<Object>& root : roots) RestoreOne(*segment, root);
    FinishCrashSegment(segment);
  }
}

}  // namespace tumble::plane_build
