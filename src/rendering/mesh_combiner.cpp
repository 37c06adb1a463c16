/*
 * Merges meshes into one object per material, for plain and skinned renderers alike. Candidates
 * are filtered by Valid, sorted into groups by GroupByMaterial and turned into new objects by
 * AddStatic or AddSkinned, all driven by Merge. Sources are hidden or destroyed only at the end,
 * because the groups read from them until then. The lists of hidden renderers and merged objects
 * outlive the merge, and the methods that show sources again or clear results work from them.
 */
#include "rendering/mesh_combiner.h"

#include "platform/graphics/baking/mesh_combine.h"
#include "platform/scene/scene.h"
#include "rendering/skin_merger.h"

namespace tumble::rendering {
namespace {

constexpr std::string_view kStaticPrefix = "CombinedMesh_";
constexpr std::string_view kSkinnedPrefix = "CombinedSkinnedMesh_";

// Results are told apart by the name of their object alone, so these prefixes must stay the ones
// that AddMergedObject is given.
bool IsMergeResult(const MeshRenderer& renderer) {
  const std::string& name = renderer.object().name;
  return name.starts_with(kStaticPrefix) || name.starts_with(kSkinnedPrefix);
}

}  // namespace

struct MeshCombiner::Entry {
  Ref<MeshRenderer> renderer;
  CombineEntry piece;
};

struct MeshCombiner::Group {
  Ref<Material> material;
  std::vector<Entry> entries;
  size_t vertices = 0;  ///< Each entry counts its whole mesh.
  bool full = false;

  MeshData Combined() const {
    std::vector<CombineEntry> pieces;
    for (const Entry& entry : entries) pieces.push_back(entry.piece);
    return tumble::CombineMeshes(pieces);
  }
};

void MeshCombiner::OnCreate() {
  if (combineAtRuntime) CombineMeshes();
}

void MeshCombiner::CombineMeshes() {
  Merge(Valid(renderersToCombine.empty() ? Descendants() : renderersToCombine, false), false);
}

// Takes no notice of `renderersToCombine`: the candidates come from below this object, and there
// are none when `searchInChildren` is off.
void MeshCombiner::CombineSkinnedMeshes() { Merge(Valid(Descendants(), true), true); }

std::vector<Ref<MeshRenderer>> MeshCombiner::GetDisabledRenderers() const {
  auto hidden = renderersToCombine.empty() ? Descendants() : renderersToCombine;
  // Nothing records here who switched a renderer off, so one that was disabled for another reason
  // is listed too.
  std::erase_if(hidden, [](const auto& it) { return !it || it->enabled() || IsMergeResult(*it); });
  return hidden;
}

void MeshCombiner::EnableDisabledRenderers() {
  // The remembered list is emptied as it is taken, so a second call falls back on searching for
  // disabled renderers.
  auto hidden = disabledRenderers.empty() ? GetDisabledRenderers() : std::exchange(disabledRenderers, {});
  std::erase_if(hidden, [](const auto& it) { return !it || it->enabled(); });
  for (const auto& renderer : hidden) renderer->SetEnabled(true);
  CombinerLog{enableDebugLogs}.Say("{}: Включено {} рендеров.", object().name, hidden.size());
}

void MeshCombiner::ClearCombinedMeshes() {
  for (const auto& merged : std::exchange(combinedMeshObjects, {})) {
    if (merged) merged->Destroy();
  }
}

void MeshCombiner::RefreshRenderersList() {
  // Descendants returns nothing while the flag is off, so it is raised for this one search and
  // then put back.
  const bool searched = std::exchange(searchInChildren, true);
  renderersToCombine = Valid(Descendants(), false);
  searchInChildren = searched;
  CombinerLog{enableDebugLogs}.Say("Обновлен список рендеров: {} элементов.", renderersToCombine.size());
}

std::vector<Ref<MeshRenderer>> MeshCombiner::Descendants() const {
  if (!searchInChildren) return {};
  auto found = object().GetAllBelow<MeshRenderer>(Search::IncludeInactive);
  std::erase_if(found, [this](const auto& it) { return &it->object() == &object(); });
  return found;
}

std::vector<Ref<MeshRenderer>> MeshCombiner::Valid(std::vector<Ref<MeshRenderer>> candidates, bool skinned) const {
  std::erase_if(candidates, [&](const Ref<MeshRenderer>& it) {
    if (!it) return true;
    const bool isSkinned = dynamic_cast<SkinnedMeshRenderer*>(it.Get()) != nullptr;
    if (skinned && !isSkinned) return true;
    // Plain renderers have already left a skinned merge without a warning, so a mismatch here can
    // only be a skinned one in a static merge.
    const char* flaw = isSkinned != skinned ? "со скелетом (не поддерживается)"
                       : !it->mesh          ? "без меша"
                       : !it->material()    ? "без материала"
                                            : nullptr;
    if (flaw) CombinerLog{enableDebugLogs}.Warn("Пропущен рендер {}: {}", flaw, it->object().name);
    return flaw != nullptr;
  });
  return candidates;
}

std::vector<MeshCombiner::Group> MeshCombiner::GroupByMaterial(const std::vector<Ref<MeshRenderer>>& renderers,
                                                               bool skinned) const {
  // Static vertices are baked into the space of the parent under which the merged object is added,
  // so they keep their place in the world.
  const Mat4 toParent = glm::inverse(Parent().transform().matrix());
  std::vector<Group> groups;
  for (const auto& renderer : renderers) {
    // The bind poses place a skinned mesh.
    const Mat4 matrix = skinned ? Mat4() : toParent * renderer->transform().matrix();
    // A parent flattened to a scale of 0 has no finite inverse. A renderer passed over here has no
    // submesh counted as merged, so Merge does not hide it.
    if (!std::isfinite(matrix[0][0]) || !std::isfinite(matrix[3][3])) continue;
    const MeshData& data = renderer->mesh->data();
    for (int submesh = 0; submesh < std::ssize(data.submeshes); ++submesh) {
      auto group = std::ranges::find(groups, renderer->material(submesh), &Group::material);
      if (group == groups.end()) group = groups.insert(group, {renderer->material(submesh)});
      // Exactly 65,535 still fits. At 65,000, a mesh of 1,000 closes the group for good, and a
      // later one of 100 is left out as well. Two submeshes of a 1,000-vertex mesh with the same
      // material count as 2,000.
      if (!group->full && group->vertices + data.vertices.size() > kMostVertices) {
        group->full = true;
        CombinerLog{enableDebugLogs}.Warn("Достигнут лимит вершин ({}). Остальные меши будут пропущены.",
                                          kMostVertices);
      }
      if (group->full) continue;
      group->entries.push_back({renderer, {renderer->mesh, submesh, matrix}});
      group->vertices += data.vertices.size();
    }
  }
  return groups;
}

void MeshCombiner::Merge(const std::vector<Ref<MeshRenderer>>& renderers, bool skinned) {
  const CombinerLog log{enableDebugLogs};
  const std::string& name = object().name;
  if (renderers.empty()) return log.Warn("{}: Нет валидных рендеров для объединения!", name);
  log.Say("{}: Найдено {} рендеров для объединения.", name, renderers.size());
  const std::vector<Group> groups = GroupByMaterial(renderers, skinned);
  log.Say("{}: Создано {} групп по материалам.", name, groups.size());

  std::map<const MeshRenderer*, size_t> submeshesMerged;
  for (const Group& group : groups) {
    // This happens when the first mesh of a material is over the limit by itself: the group is
    // made and closed before it gets an entry.
    if (group.entries.empty()) {
      log.Warn("Нет валидных мешей для объединения в группе материала: {}", group.material->name);
      continue;
    }
    if (skinned) {
      AddSkinned(group);
    } else {
      AddStatic(group);
    }
    for (const Entry& entry : group.entries) ++submeshesMerged[entry.renderer.Get()];
  }

  auto whole = renderers;
  // A source is put away only when all its submeshes were merged. With two submeshes and one of
  // them in a full group, 1 < 2 keeps it showing, or the part that did not fit would vanish. A
  // renderer that was never counted reads as 0.
  std::erase_if(whole, [&](const auto& it) { return submeshesMerged[it.Get()] < it->mesh->data().submeshes.size(); });
  if (hideOriginalObjects) PutAway(whole);
  log.Say("{}: Объединение завершено. Создано {} объединенных мешей.", name, combinedMeshObjects.size());
}

void MeshCombiner::AddStatic(const Group& group) {
  // The sources' own normals are kept: averaging them anew would dull the bevels.
  Mesh& mesh = Assets::Create<Mesh>(group.Combined());
  mesh.name = "Combined_" + group.material->name;
  const Authoring authoring;
  Object& merged = AddMergedObject(kStaticPrefix, group);
  auto& shown = merged.Add<MeshRenderer>(mesh, group.material);
  // One renderer has one setting for the whole group, and the first entry decides it, even if
  // others differ.
  shown.castsShadow = group.entries.front().renderer->castsShadow;
  shown.backdrop = group.entries.front().renderer->backdrop;
  CombinerLog{enableDebugLogs}.Say("Объединен меш: {} ({} мешей, {} вершин)", merged.name, group.entries.size(),
                                   group.vertices);
}

void MeshCombiner::AddSkinned(const Group& group) {
  const CombinerLog log{enableDebugLogs};
  log.Say("Начинаем объединение SkinnedMesh для материала: {}", group.material->name);
  log.Say("Количество CombineInstance: {}", group.entries.size());
  log.Say("Ожидаемое количество вершин (приблизительно): {}", group.vertices);
  std::vector<SkinMerger::Source> sources;
  for (const auto& [renderer, piece] : group.entries) {
    log.Say("CombineInstance[{}]: mesh={}, subMeshIndex={}, vertexCount={}, renderer={}", sources.size(),
            piece.mesh->name, piece.submesh, piece.mesh->data().vertices.size(), renderer->object().name);
    // The cast holds because Valid lets only skinned renderers into a skinned merge. Sources keep
    // the order of the entries, which SkinMerger relies on to place weights along the combined
    // vertices.
    sources.push_back({static_cast<SkinnedMeshRenderer&>(*renderer), piece.submesh});
  }

  MeshData data = group.Combined();
  log.Say("Объединение завершено. Реальное количество вершин: {}, ожидалось: {}", data.vertices.size(), group.vertices);
  log.Say("Количество submeshes в объединенном меше: {}", data.submeshes.size());
  // Must run before the data is moved into the mesh, as it writes the weights and bind poses into
  // it.
  const std::vector<Ref<Object>> bones = SkinMerger(log).Skin(data, sources);
  Mesh& mesh = Assets::Create<Mesh>(std::move(data));
  mesh.name = "Combined_Skinned_" + group.material->name;

  const Authoring authoring;
  auto& merged = AddMergedObject(kSkinnedPrefix, group).Add<SkinnedMeshRenderer>(mesh, group.material);
  merged.bones = bones;
  merged.rootBone = sources.front().renderer->rootBone;
  merged.castsShadow = sources.front().renderer->castsShadow;
  log.Say("Объединен SkinnedMesh: {} ({} мешей, {} вершин, {} костей)", merged.object().name, sources.size(),
          group.vertices, bones.size());
}

Object& MeshCombiner::AddMergedObject(std::string_view prefix, const Group& group) {
  // The number is the count of merged objects before this one, static and skinned together: with a
  // material named Wood, the first is `CombinedMesh_Wood_0`. Clearing the list starts it again
  // from 0.
  Object& merged = Parent().AddChild(fmt::format("{}{}_{}", prefix, group.material->name, combinedMeshObjects.size()));
  combinedMeshObjects.emplace_back(merged);
  return merged;
}

void MeshCombiner::PutAway(const std::vector<Ref<MeshRenderer>>& merged) {
  // Only the latest merge is remembered. When the originals are destroyed the list stays empty.
  disabledRenderers.clear();
  for (const auto& renderer : merged) {
    if (destroyOriginalObjects) {
      renderer->object().Destroy();
    } else {
      disabledRenderers.push_back(renderer);
      renderer->SetEnabled(false);
    }
  }
}

}  // namespace tumble::rendering
