#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/graphics/baking/mesh_combine.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/object.h"

namespace tumble {
class Camera;
}

namespace tumble::plane_build {

/// One combined mesh: the parts of one material that it draws in their own renderers' place.
struct MeshSegment {
  Ref<Object> combinedMeshObject;  ///< A child of the plane's root, or none.
  Ref<Material> material;
  std::vector<Ref<Object>> partsInSegment;  ///< Part roots, each once.
  /// Every mesh renderer under each part root, of every material and inactive ones included, as it joined.
  OrderedMap<Ref<Object>, std::vector<Ref<MeshRenderer>>> originalRenderers;

  bool Holds(const Object& partRoot) const;
};

/// How much a scattered part adds to the picture of a crash.
struct PartImportance {
  Ref<Object> partRoot;
  float importanceScore = 0;  ///< 0 to 1.
  float size = 0;             ///< Metres: the diagonal of its bounds; 0 without collider or renderer.
  float distanceToCamera = 0;
  bool isVisible = true;
};

/// Draws one plane in a few calls: the meshes of its parts are merged by material into segments of a few parts each,
/// while every part stays an object of its own that can be placed, highlighted, knocked off or scattered. The parts'
/// renderers are only ever switched off while their geometry is merged, and on again when they leave.
class PlaneMeshCombiner : public Component {
 public:
  /// Of a combined mesh, so that 16-bit indices reach every vertex. What does not fit draws itself.
  static constexpr int kMostVertices = 65'535;

  int maxPartsPerSegment = 10;   ///< Part roots a segment takes.
  int minPartsForCombining = 2;  ///< A segment left with fewer is dissolved.

  /// A full combine made a segment, or an add left one; only the full restore clears it. It stays set when detaches
  /// dissolve the last segment, so that the builder goes on adding rather than combining everything again.
  bool isCombined = false;

  /// Merges every part under the plane's root, unless the plane is combined already.
  void CombinePlaneParts(Object& planeParent);
  /// Shows every part's own renderers again and drops every segment.
  void RestoreAllOriginalRenderers();
  /// A full restore, then a full combine, combined or not.
  void ForceRecombine(Object& planeParent);

  /// Merges one new part, which is in no segment, into a segment of each of its materials.
  void AddPartToSegments(Object& newPart);
  /// Takes one part out of every segment that holds it, before it moves away from the plane.
  void HandlePartDetach(Object& part);
  /// A crash: the parts leave their segments, and the most important share of them gets its renderers back, a few a
  /// frame. `batchSize` 0 or less takes 2 for a bot and 5 for the player; parts below `minPartSize` metres never
  /// come back.
  void HandleMultiplePartsDetach(std::span<const Ref<Object>> parts, bool isBot, float restoreRatio, int batchSize,
                                 float minPartSize);

  bool IsPartCombined(const Object& part) const;
  /// The distinct part roots of every segment, in order.
  std::vector<Ref<Object>> GetAllCombinedParts() const;
  int GetSegmentCount() const { return static_cast<int>(segments_.size()); }
  bool IsCombined() const { return isCombined; }
  std::vector<std::shared_ptr<const MeshSegment>> Segments() const { return {segments_.begin(), segments_.end()}; }
  /// Parts whose renderers the last crash restore switched on.
  const std::vector<Ref<Object>>& restoredParts() const { return restoredParts_; }

  /// The object that stands for the placed part that `object` belongs to; none for an empty one.
  static Ref<Object> GetPartRoot(const Object* object);
  /// The camera, the preview, the pilot and the spinning propellers keep their own renderers.
  static bool ShouldSkipObject(const Object& object);
  static PartImportance CalculatePartImportance(Object& partRoot, const Camera* mainCamera);

 private:
  using Segment = std::shared_ptr<MeshSegment>;
  /// Which parts leave each segment.
  using Grouping = OrderedMap<Segment, std::vector<Ref<Object>>>;

  /// One submesh to merge, and the renderer and part it came from.
  struct GeometryEntry {
    CombineEntry piece;
    Ref<MeshRenderer> renderer;
    Ref<Object> partRoot;
  };
  /// A material's entries, in the order in which materials were first met.
  using EntriesByMaterial = OrderedMap<Ref<Material>, std::vector<GeometryEntry>>;

  static bool CanMerge(const MeshRenderer& renderer, const Mat4& matrix);
  static void ProcessMultiMaterialMesh(const MeshRenderer& renderer, const Ref<MeshRenderer>& source,
                                       const Ref<Object>& partRoot, EntriesByMaterial& materialCombineInstances,
                                       const Mat4& transformMatrix);
  static void AddEntries(const Ref<MeshRenderer>& renderer, const Ref<Object>& partRoot, const Mat4& matrix,
                         EntriesByMaterial& entries);
  int CreateSegmentsForMaterial(const Ref<Material>& material, std::span<const GeometryEntry> combineInstances,
                                Object& parent);
  bool CreateSegment(const Ref<Material>& material, std::span<const GeometryEntry> combineInstances, Object& parent);
  void RebuildSegment(const Segment& segment);
  void AddToExistingSegment(const Segment& segment, Object& partRoot);
  /// Shows the remaining parts, drops the combined object and forgets the segment.
  void Dissolve(const Segment& segment);
  void Forget(const Segment& segment);
  bool IsListed(const Segment& segment) const;

  Segment FindSegmentContainingPart(const Object& partRoot) const;
  static void FilterPartsByImportance(Grouping& partsBySegment, float restoreRatio, float minPartSize);
  Routine RestoreRenderersGradually(Grouping partsBySegment, int batchSize);
  void RestoreRenderersImmediately(Grouping partsBySegment);
  void RestoreOne(MeshSegment& segment, const Ref<Object>& partRoot);
  void FinishCrashSegment(const Segment& segment);

  std::vector<Segment> segments_;
  std::vector<Ref<Object>> restoredParts_;
};

}  // namespace tumble::plane_build
