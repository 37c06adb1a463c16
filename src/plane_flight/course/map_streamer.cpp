/*
 * Turns the plane's position along the map root into a tile index and acts only when that index
 * changes. `Tick` then places tiles ahead, drawn group by group in runs, and takes back those
 * outside the window around the plane. `live_` holds what lies on the course and `pool_` what is
 * put away, and tiles move between the two. `Begin` sets this state up for a flight and
 * `ResetToStart` clears it away.
 */
#include "plane_flight/course/map_streamer.h"

#include "plane_flight/flight_controller.h"
#include "platform/core/random.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace tumble::plane_flight {

void MapStreamer::Begin(Ref<Object> planeParent) {
  plane = planeParent;
  if (!mapRoot) mapRoot = object();
  baseZLocal_ = starter0 ? starter0->transform().localPosition().z : 0;

  live_.clear();
  if (starterMinus1) live_[-1] = starterMinus1;
  if (starter0) live_[0] = starter0;
  if (starterPlus1) live_[1] = starterPlus1;

  active_ = true;
  // The starters already cover indices up to 1, so the first tile to be placed is 2.
  highestSpawned_ = 1;
  typeCursor_ = 0;
  runRemaining_ = 0;
  lastIndex_ = kNoIndex;
}

void MapStreamer::ResetToStart() {
  // Indices are gathered first because `DespawnIndex` erases from `live_`, which must not happen
  // while the loop walks it.
  leaving_.clear();
  for (const auto& [index, tile] : live_) {
    if (!IsStarter(index)) leaving_.push_back(index);
  }
  for (const int index : leaving_) DespawnIndex(index);
  leaving_.clear();
  active_ = false;
  highestSpawned_ = 1;
}

Vec3 MapStreamer::GetLocalPivotPos(int index) const {
  return {0, fixedLocalY, baseZLocal_ + tileLength * static_cast<float>(index)};
}

void MapStreamer::OnFrame() {
  if (active_ && plane && (!flight || flight->isFlying)) Tick();
}

void MapStreamer::Tick() {
  const float localZ = mapRoot->transform().ToLocal(plane->transform().position()).z;
  // Rounding puts the borders halfway between pivots. With tiles of 552.5 m, 800 m past index 0 is
  // 1.45 tiles and gives 1, while 900 m is 1.63 and gives 2.
  const int current = RoundToInt((localZ - baseZLocal_) / tileLength);
  if (current == lastIndex_) return;
  lastIndex_ = current;

  // Only ever ahead: what lies behind the highest index stays empty for the rest of the flight, even after a U-turn.
  while (highestSpawned_ < current + forwardBuffer) {
    // At index 0 with a buffer of 3 this places 2 and 3. The counter moves on even if nothing was
    // placed, so an empty group leaves a gap instead of holding up the loop.
    SpawnIndex(highestSpawned_ + 1);
    ++highestSpawned_;
  }

  leaving_.clear();
  for (const auto& [index, tile] : live_) {
    // With both buffers at 3 and the plane on tile 10, tiles 7 to 13 stay.
    if (!IsStarter(index) && (index < current - backBuffer || index > current + forwardBuffer)) {
      leaving_.push_back(index);
    }
  }
  // A jump across many tiles spreads its clean-up over the next changes of tile.
  if (leaving_.size() > kMaxDespawnsPerTick) leaving_.resize(kMaxDespawnsPerTick);
  for (const int index : leaving_) DespawnIndex(index);
  leaving_.clear();
}

void MapStreamer::SpawnIndex(int index) {
  if (live_.contains(index) || IsStarter(index)) return;
  const Template* prefab = PickNextPrefab();
  if (!prefab || !*prefab) return;

  Object& tile = GetFromPool(*prefab);
  tile.SetParent(mapRoot, Keep::LocalPose);
  tile.transform().SetLocalPosition(GetLocalPivotPos(index));
  tile.SetActive(true);
  if (alignByRendererBoundsCenter) AlignToBounds(tile, index);
  live_[index] = tile;
}

void MapStreamer::AlignToBounds(Object& tile, int index) const {
  Bounds drawn;
  for (const Ref<MeshRenderer>& renderer : tile.GetAllBelow<MeshRenderer>(Search::IncludeInactive)) {
    const Bounds each = renderer->bounds();
    if (!each.IsEmpty()) drawn.Include(each);
  }
  if (drawn.IsEmpty()) return;

  Transform& pose = tile.transform();
  // The offset is measured in world space, because the renderers' bounds are too. It also shifts
  // the tile's height, which is why the local y is set again below.
  pose.Move(mapRoot->transform().ToWorld(GetLocalPivotPos(index)) - drawn.Center());
  // Tiles are centred along the course and across it; their height is the designer's.
  Vec3 local = pose.localPosition();
  local.y = fixedLocalY;
  pose.SetLocalPosition(local);
}

void MapStreamer::DespawnIndex(int index) {
  const auto found = live_.find(index);
  if (found == live_.end() || IsStarter(index)) return;
  // Copied out before the erase, which destroys the entry that `found` points to.
  const Ref<Object> tile = found->second;
  live_.erase(found);
  if (!tile) return;

  const Ref<PoolTag> tag = tile->Get<PoolTag>();
  if (!tag || !tag->prefab) {
    tile->Destroy();
    return;
  }
  tile->SetParent(mapRoot, Keep::LocalPose);
  tile->SetActive(false);
  pool_[tag->prefab.name].push_back(tile);
}

// Returns a pointer into `groups`, or null if there is nothing to draw from. It stays valid only
// as long as `groups` is not changed.
const Template* MapStreamer::PickNextPrefab() {
  if (groups.empty()) return nullptr;
  if (runRemaining_ <= 0) {
    // Begin leaves the cursor on the first group with no run left, so a flight's first run is of the second group.
    typeCursor_ = (typeCursor_ + 1) % static_cast<int>(groups.size());
    runRemaining_ = Random::Int(minRun, maxRun + 1);
  }
  const ModuleGroup& group = groups[typeCursor_];
  if (group.variants.empty()) {
    // Gives up the run, so that the next call moves on to the following group.
    runRemaining_ = 0;
    return nullptr;
  }
  const Template& variant = Random::Pick(group.variants);
  --runRemaining_;
  return &variant;
}

Object& MapStreamer::GetFromPool(const Template& prefab) {
  std::vector<Ref<Object>>& stack = pool_[prefab.name];
  while (!stack.empty()) {
    const Ref<Object> pooled = stack.back();
    stack.pop_back();
    // Something else may have destroyed a put-away tile.
    if (pooled && !pooled->IsDoomed()) return *pooled;
  }
  Object& made = Spawn(prefab, {.parent = mapRoot});
  made.GetOrAdd<PoolTag>().prefab = prefab;
  return made;
}

}  // namespace tumble::plane_flight
