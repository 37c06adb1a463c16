/*
 * Groups copies of shapes by kind, meaning all that one draw call must share, and lays them out so
 * that each batch owns one unbroken range of `instances_`. Adding only fills `kinds_`, `entries_`
 * and `added_`; the batches and instances appear when `Arrange` runs. `Arrange` appends to them
 * without emptying them first, so a round is `Clear`, the adds, then one `Arrange`.
 */
#include "platform/graphics/drawing/draw_list.h"

namespace tumble {

void DrawList::Clear() {
  kinds_.clear();
  kindsByMesh_.clear();
  entries_.clear();
  added_.clear();
  batches_.clear();
  instances_.clear();
  indices_.clear();
}

int DrawList::KindOf(const Batch& wanted) {
  for (auto [each, end] = kindsByMesh_.equal_range(wanted.shape.mesh); each != end; ++each) {
    const Batch& kind = kinds_[each->second];
    if (kind.shape == wanted.shape && kind.finish == wanted.finish && kind.mirrored == wanted.mirrored &&
        kind.inShadowMap == wanted.inShadowMap && kind.backdrop == wanted.backdrop) {
      return each->second;
    }
  }
  const int index = static_cast<int>(kinds_.size());
  kinds_.push_back(wanted);
  kindsByMesh_.emplace(wanted.shape.mesh, index);
  return index;
}

namespace {

// The sign of the triple product of the matrix's axes: a scale of (-1, 1, 1) gives -1 and turns
// triangles inside out, while (-1, -1, 1) gives 1 and is only a half turn.
bool IsMirror(const Mat4& toWorld) { return Dot(Cross(Vec3(toWorld[0]), Vec3(toWorld[1])), Vec3(toWorld[2])) < 0; }

}  // namespace

void DrawList::Add(const Shape& shape, const Mat4& toWorld, const Appearance& appearance, float distance,
                   bool inShadowMap, bool backdrop) {
  AddEntry(KindOf({shape, appearance.finish, IsMirror(toWorld), inShadowMap, backdrop}), toWorld, appearance, distance);
}

void DrawList::AddPart(const Shape& shape, std::span<const uint32_t> indices, std::span<const IndexRun> runs,
                       const Mat4& toWorld, const Appearance& appearance, float distance, bool inShadowMap,
                       bool backdrop) {
  const auto first = static_cast<uint32_t>(indices_.size());
  for (const IndexRun& run : runs) {
    // Widened to `size_t`, so that the sum cannot wrap round. A run that reaches past the end is
    // left out whole.
    if (size_t{run.first} + run.count > indices.size()) continue;
    indices_.insert(indices_.end(), indices.begin() + run.first, indices.begin() + run.first + run.count);
  }
  if (indices_.size() == first) return;
  // Not among the kinds that others may join.
  const int kind = static_cast<int>(kinds_.size());
  kinds_.push_back({shape, appearance.finish, IsMirror(toWorld), inShadowMap, backdrop});
  kinds_.back().ownIndices = {first, static_cast<uint32_t>(indices_.size()) - first};
  AddEntry(kind, toWorld, appearance, distance);
}

void DrawList::AddEntry(int kind, const Mat4& toWorld, const Appearance& appearance, float distance) {
  // glm stores columns, so the transpose makes rows. The fourth is (0, 0, 0, 1) for any matrix
  // that only moves, turns and scales, and is not stored.
  const Mat4 rows = glm::transpose(toWorld);
  entries_.push_back({kind, static_cast<int>(added_.size()), distance});
  added_.push_back({{rows[0], rows[1], rows[2]}, appearance.color});
}

void DrawList::Arrange() {
  if (order_ == Order::NearestFirst) {
    std::ranges::sort(entries_, {}, [](const Entry& e) { return std::tuple(e.kind, e.distance, e.instance); });
  } else {
    // Kind plays no part here, so one kind may take several batches: A at 9, B at 7 and A at 5
    // make three.
    std::ranges::sort(entries_, {}, [](const Entry& e) { return std::tuple(-e.distance, e.instance); });
  }

  int kind = -1;
  for (const Entry& entry : entries_) {
    if (entry.kind != std::exchange(kind, entry.kind)) {
      Batch& batch = batches_.emplace_back(kinds_[kind]);
      batch.distance = entry.distance;
      batch.firstInstance = static_cast<int>(instances_.size());
    }
    ++batches_.back().instanceCount;
    // `instances_` follows the sorted `entries_` one for one, and `DistanceOf` depends on that.
    instances_.push_back(added_[entry.instance]);
  }

  // Only batches move from here on. Each carries its `firstInstance`, so the instances can stay
  // where they are.
  if (order_ == Order::NearestFirst) {
    // Patterned ground, far scenery, lava and sea come last: they are large, dear to shade, and lie behind the rest.
    std::ranges::stable_sort(batches_, {}, [](const Batch& batch) {
      return std::tuple(batch.finish.surface, batch.backdrop, batch.finish.pattern > 0, batch.distance);
    });
  }
}

}  // namespace tumble
