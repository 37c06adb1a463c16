/*
 * Builds the skeleton and the bone weights for a mesh merged from several skinned ones. Skin first
 * unites the bones of all sources, then describes which vertices each submesh uses and how its
 * bone indices map into that union, and finally spreads the weights over the merged vertices. The
 * union is kept in members that are not reset, so each merged mesh needs a SkinMerger of its own.
 */
#include "rendering/skin_merger.h"

#include <set>

#include "platform/core/text.h"

namespace tumble::rendering {

BoneWeights SkinMerger::SubmeshInfo::WeightsOf(size_t vertex) const {
  const auto& all = mesh->data().boneWeights;
  BoneWeights weights = vertex < all.size() ? all[vertex] : BoneWeights();
  for (size_t slot = 0; slot < weights.bones.size(); ++slot) {
    uint8_t& bone = weights.bones[slot];
    // With a remap of {2, -1}, bone 0 becomes 2 and bone 1 becomes 0. Empty slots go to 0 too, and
    // the weights themselves are not changed.
    const bool known = weights.weights[slot] > 0 && bone < boneIndexRemap.size() && boneIndexRemap[bone] >= 0;
    bone = static_cast<uint8_t>(known ? boneIndexRemap[bone] : 0);
  }
  return weights;
}

std::vector<Ref<Object>> SkinMerger::Skin(MeshData& merged, const std::vector<Source>& sources) {
  UniteBones(sources);
  // Describe looks bones up in the union, so UniteBones has to come first.
  merged.boneWeights = PlaceWeights(Describe(sources), static_cast<int>(merged.vertices.size()));
  log_.Say("Bone weights применены к объединенному мешу: {} вершин", merged.vertices.size());

  // No source had a bone paired with a bind pose, so the first source's own lists are used.
  // `sources` must therefore not be empty.
  if (bones_.empty()) {
    bones_ = sources.front().renderer->bones;
    bindPoses_ = sources.front().renderer->mesh->data().bindPoses;
  }
  merged.bindPoses = bindPoses_;
  if (bindPoses_.empty()) {
    log_.Warn("Нет bindposes для применения!");
  } else {
    log_.Say("Bindposes применены: {} bindposes", bindPoses_.size());
  }
  return bones_;
}

void SkinMerger::UniteBones(const std::vector<Source>& sources) {
  std::vector<Ref<SkinnedMeshRenderer>> renderers;
  for (const Source& source : sources) {
    // A renderer comes once for each of its merged submeshes, but its bones need reading only
    // once.
    if (std::ranges::count(renderers, source.renderer) == 0) renderers.push_back(source.renderer);
  }
  log_.Say("Собираем кости из {} рендеров", renderers.size());
  for (const auto& renderer : renderers) {
    const auto& poses = renderer->mesh->data().bindPoses;
    log_.Say("Рендер {}: {} костей, {} bindposes", renderer->object().name, renderer->bones.size(), poses.size());
    for (size_t i = 0; i < std::min(renderer->bones.size(), poses.size()); ++i) {
      // A bone shared by several renderers keeps the pose of the first one. Bone and pose are
      // added together, so an index means the same in both lists.
      if (!renderer->bones[i] || std::ranges::count(bones_, renderer->bones[i]) > 0) continue;
      bones_.push_back(renderer->bones[i]);
      bindPoses_.push_back(poses[i]);
    }
  }
  log_.Say("Всего уникальных костей: {}", bones_.size());
}

std::vector<SkinMerger::SubmeshInfo> SkinMerger::Describe(const std::vector<Source>& sources) const {
  log_.Say("ПЕРЕД объединением: вычисляем информацию о каждом submesh");
  std::vector<SubmeshInfo> infos;
  for (const auto& [renderer, submesh] : sources) {
    const MeshData& data = renderer->mesh->data();
    if (data.boneWeights.empty()) {
      log_.Warn("Меш {} не имеет bone weights!", renderer->mesh->name);
    } else if (renderer->bones.empty()) {
      log_.Warn("Рендер {} не имеет костей!", renderer->object().name);
    } else {
      // The set both sorts and removes repeats: indices 4, 2, 4, 7 become 2, 4, 7.
      const std::set used(data.submeshes[submesh].begin(), data.submeshes[submesh].end());
      SubmeshInfo& info = infos.emplace_back(SubmeshInfo{renderer->mesh, submesh, {used.begin(), used.end()}});
      for (const auto& bone : renderer->bones) {
        const auto found = std::ranges::find(bones_, bone);
        info.boneIndexRemap.push_back(found == bones_.end() ? -1 : static_cast<int>(found - bones_.begin()));
      }
    }
  }
  return infos;
}

std::vector<BoneWeights> SkinMerger::PlaceWeights(const std::vector<SubmeshInfo>& infos, int vertexCount) const {
  size_t total = 0;
  for (const SubmeshInfo& info : infos) total += info.sortedVertexIndices.size();
  log_.Say("ПЕРЕД объединением: totalSubmeshVertices={}, submeshInfos.Count={}", total, infos.size());
  log_.Say("ПОСЛЕ объединения: combinedMesh.vertexCount={}, totalSubmeshVertices={}", vertexCount, total);
  log_.Say("Начинаем копирование bone weights пропорционально");

  std::vector<BoneWeights> weights(vertexCount);
  std::map<const Mesh*, int> firstOffsets;
  int offset = 0;
  for (const SubmeshInfo& info : infos) {
    const size_t used = info.sortedVertexIndices.size();
    const auto [first, isNew] = firstOffsets.try_emplace(info.mesh.Get(), offset);
    const int start = first->second;
    log_.Say("Обрабатываем SubmeshInfo: mesh={}, subMeshIndex={}, submeshVertexCount={}, isDuplicate={}",
             info.mesh->name, info.submesh, used, FlagText(!isNew));
    if (!isNew) log_.Warn("Меш {} уже был обработан! Используем offset: {}", info.mesh->name, start);

    // The share of the merged vertices is estimated from the share of used ones: 30 of 100 used,
    // with 200 merged, gives 60. The source's vertices are then repeated in a cycle to fill it.
    const int share =
        RoundToInt(static_cast<float>(used) / static_cast<float>(total) * static_cast<float>(vertexCount));
    // Rounded shares can add up to more than there is. Two meshes with one used vertex each and 3
    // merged get 2 apiece, so the second is cut to 1.
    const int count = std::min(share, vertexCount - start);
    log_.Say("Копируем bone weights: vertexOffset={}, copyCount={}, expectedVertices={}, submeshVertexCount={}", start,
             count, share, used);
    for (int i = 0; i < count; ++i) weights[start + i] = info.WeightsOf(info.sortedVertexIndices[i % used]);
    if (isNew) {
      offset = start + share;
      log_.Say("Скопировано {} bone weights. Новый vertexOffset: {} (ожидалось {} вершин)", count, offset, share);
    } else {
      log_.Say("Меш был дубликатом, offset не изменен: {}", offset);
    }
  }

  if (offset < vertexCount)
    log_.Warn("Заполняем оставшиеся {} вершин bone weights из последнего меша", vertexCount - offset);
  // Vertices remain when shares round down or when a repeated mesh did not advance the offset. The
  // modulo never divides by 0, since Describe drops meshes without weights.
  for (int i = 0; !infos.empty() && offset + i < vertexCount; ++i) {
    weights[offset + i] = infos.back().WeightsOf(i % infos.back().mesh->data().boneWeights.size());
  }
  log_.Say("Копирование bone weights завершено. Финальный vertexOffset: {}, combinedMesh.vertexCount: {}", offset,
           vertexCount);
  if (offset != vertexCount) {
    log_.Warn("ВНИМАНИЕ: Несоответствие! vertexOffset={}, но combinedMesh.vertexCount={}", offset, vertexCount);
  }
  return weights;
}

}  // namespace tumble::rendering
