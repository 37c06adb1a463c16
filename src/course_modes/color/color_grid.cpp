/*
 * Builds the floor strip and switches its tiles by colour. LayOut clears the old grid and decides
 * every cell's colour up front; Generate or the Spread routine then spawns the tiles, filing each
 * by column, by colour and in one flat list. With merging on, CombineColor replaces the drawing of
 * a colour's tiles with one mesh, while the tiles keep their colliders. Showing and hiding
 * therefore work on two levels, the merged objects for the picture and the tiles for the floor,
 * and both must change together. Tiles also report the player who enters their trigger to the
 * tracker.
 */
#include "course_modes/color/color_grid.h"

#include "course_modes/color/color_game.h"
#include "platform/graphics/baking/mesh_combine.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace tumble::course_modes {
namespace {

// GetTilesOfColor returns a reference, so a missing colour needs an empty list that outlives the
// call.
const std::vector<Ref<ColorTile>> kNoTiles;

/// With its mesh, which nothing else draws.
void DestroyMerged(const Ref<Object>& merged) {
  if (!merged) return;
  // The mesh is an asset of its own, made in CombineColor, so it is destroyed separately, and
  // first, while the object still leads to it.
  if (const auto drawn = merged->Get<MeshRenderer>(); drawn && drawn->mesh) Assets::Destroy(*drawn->mesh);
  merged->DestroyNow();
}

}  // namespace

void ColorTile::SetUp() {
  // SetActive and SetCombined call this too, so it may run before or after OnCreate; only the
  // first call looks anything up.
  if (std::exchange(setUp_, true)) return;
  renderer_ = object().GetBelow<MeshRenderer>(Search::IncludeInactive);
  collider_ = object().Get<Collider>();
  if (!boxCollider) boxCollider = object().Get<BoxCollider>();
}

void ColorTile::SetActive(bool on) {
  SetUp();
  // Triggers go off with the floor, so a vanished tile no longer registers itself as the player's
  // last one.
  for (const auto& collider : object().GetAll<Collider>()) collider->SetEnabled(on);
  // A merged tile's renderer must stay off, or the tile would be drawn twice, once by itself and
  // once in the merged mesh.
  if (combined_) return;
  if (renderer_) renderer_->SetEnabled(on);
  for (const auto& child : object().Children()) child->SetActive(on);
}

// Passing false only clears the flag: the renderer stays off until the next SetActive(true).
void ColorTile::SetCombined(bool combined) {
  SetUp();
  combined_ = combined;
  if (combined && renderer_) renderer_->SetEnabled(false);
}

bool ColorTile::IsStanding() const {
  if (boxCollider && boxCollider->enabled() && !boxCollider->isTrigger()) return true;
  for (const auto& collider : object().GetAll<Collider>()) {
    if (collider->enabled() && !collider->isTrigger()) return true;
  }
  const auto renderer = renderer_ ? renderer_ : object().GetBelow<MeshRenderer>(Search::IncludeInactive);
  return renderer && renderer->enabled();
}

bool ColorTile::IsShown() const {
  if (boxCollider) return boxCollider->enabled();
  return renderer_ && renderer_->enabled();
}

// A merged tile has its renderer off, so its collider answers. With neither, the result is centred
// on the tile's position and has no size.
Bounds ColorTile::GetBounds() const {
  if (renderer_ && renderer_->enabled()) return renderer_->bounds();
  if (collider_) return collider_->bounds();
  if (boxCollider) return boxCollider->bounds();
  return Bounds::Around(transform().position(), {});
}

void ColorTile::OnTriggerEnter(Collider& other) {
  // The search goes upwards from the collider that entered, so the tracker may sit on a parent of
  // it; anything without a tracker is ignored.
  if (const auto tracker = other.object().GetAbove<PlayerLastTileTracker>()) tracker->RegisterTile(*this);
}

void ColorGridSpawner::OnStart() {
  K = std::max(K, 1);
  L = std::max(L, 1);
  P = std::max(P, 0.01f);
  R = std::max(R, 0.01f);
  guaranteeColumnsGroupSize = std::max(guaranteeColumnsGroupSize, 1);
  if (NumColors() >= 2) {
    // Rounds up to the columns needed to give each colour a cell: 10 colours with K = 4 need (10 +
    // 3) / 4 = 3. It is capped at L, since a run cannot be longer than the strip.
    const int least = (NumColors() + K - 1) / K;
    guaranteeColumnsGroupSize = std::max(guaranteeColumnsGroupSize, std::min(least, L));
  }
  if (NumColors() < 2) Log::Warning("{}: the grid needs at least two tile templates.", object().Path());
}

Vec3 ColorGridSpawner::GetTilePosition(int columnX, int rowZ) const {
  const Transform& corner = Corner();
  return corner.position() + corner.right() * (R * static_cast<float>(columnX)) +
         corner.forward() * (P * static_cast<float>(rowZ));
}

const std::vector<Ref<ColorTile>>& ColorGridSpawner::GetTilesOfColor(int colorIndex) const {
  const auto found = tilesByColor.find(colorIndex);
  return found == tilesByColor.end() ? kNoTiles : found->second;
}

void ColorGridSpawner::Clear() {
  // Stopped first, so that a grid still being spread cannot add tiles to the lists emptied below.
  generation_.Stop();
  // Merged objects are children too, but they go before the general sweep, which would destroy
  // them without their meshes.
  for (const auto& merged : std::exchange(combinedObjects, {})) DestroyMerged(merged);
  combinedByColor.clear();
  const auto children = object().Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (*child) (*child)->DestroyNow();
  }
  tilesByColumn.clear();
  tilesByColor.clear();
  allTiles.clear();
}

std::vector<int> ColorGridSpawner::LayOut(std::optional<int> seed) {
  Clear();
  const int colors = NumColors();
  if (colors < 2) return {};
  for (int color = 0; color < colors; ++color)
    tilesByColor[color].reserve(static_cast<size_t>(K * std::max(1, L / colors)));
  random_ = RandomStream(seed ? static_cast<uint64_t>(*seed) : static_cast<uint64_t>(Random::Int(1, 1 << 30)));

  // Cells are numbered column * K + row, so with K = 8 column 2, row 3 is cell 19. Generate and
  // Spread read the list by the same formula.
  std::vector<int> layout(static_cast<size_t>(K) * L);
  for (int first = 0; first < L;) {
    int width = std::min(guaranteeColumnsGroupSize, L - first);
    while (K * width < colors && first + width < L) ++width;
    std::vector<size_t> cells;
    for (int column = first; column < first + width; ++column) {
      for (int row = 0; row < K; ++row) cells.push_back(static_cast<size_t>(column) * K + row);
    }
    // An even shuffle of the run's cells, from the last down. The first cells in the shuffled
    // order then take one colour each and the rest draw freely: with 3 colours and 16 cells, three
    // random cells get 0, 1 and 2, and the other 13 get any colour.
    for (size_t i = cells.size() - 1; i >= 1; --i) {
      const auto j = static_cast<size_t>(random_.Int(0, static_cast<int>(i) + 1));
      std::swap(cells[i], cells[j]);
    }
    for (size_t i = 0; i < cells.size(); ++i) {
      layout[cells[i]] = i < static_cast<size_t>(colors) ? static_cast<int>(i) : random_.Int(0, colors);
    }
    first += width;
  }
  return layout;
}

// The caller must have added the current column to tilesByColumn first. A missing template leaves
// a gap: later tiles of that column move up one place in its list, and IsGridComplete stays false.
Ref<ColorTile> ColorGridSpawner::SpawnTile(int column, int row, int color, bool combined) {
  const Template& source = tileTemplates[static_cast<size_t>(color)];
  if (!source) return nullptr;
  Object& tileObject =
      Spawn(source, {.parent = object(), .position = GetTilePosition(column, row), .rotation = TileRotation()});
  ColorTile& tile = tileObject.GetOrAdd<ColorTile>();
  tile.colorIndex = color;
  // The tile's own renderer goes off here, so it is solid but undrawn until the next merge takes
  // it in.
  if (combined) tile.SetCombined(true);
  tilesByColumn.back().emplace_back(tile);
  allTiles.emplace_back(tile);
  tilesByColor[color].emplace_back(tile);
  return tile;
}

void ColorGridSpawner::Generate(std::optional<int> seed) {
  const std::vector<int> layout = LayOut(seed);
  if (layout.empty()) return;
  for (int column = 0; column < L; ++column) {
    tilesByColumn.emplace_back();
    for (int row = 0; row < K; ++row) SpawnTile(column, row, layout[static_cast<size_t>(column) * K + row], false);
  }
}

void ColorGridSpawner::StartGeneration(std::optional<int> seed) {
  std::vector<int> layout = LayOut(seed);
  if (layout.empty()) return;
  // The layout is moved into the routine's own parameter, because this function's local is gone
  // while the routine still runs.
  generation_ = StartRoutine(Spread(std::move(layout)));
}

Routine ColorGridSpawner::Spread(std::vector<int> colors) {
  int sincePause = 0;
  for (int column = 0; column < L; ++column) {
    tilesByColumn.emplace_back();
    for (int row = 0; row < K; ++row) {
      SpawnTile(column, row, colors[static_cast<size_t>(column) * K + row], combineMeshesByColor);
      ++sincePause;
      // One counter serves both kinds of pause. When both limits are reached on the same tile, the
      // merge wins and its pause counts for both. With 5 tiles a frame and no merging on the way,
      // K = 8 pauses first after row 4 of column 0.
      if (combineMeshesByColor && combineMeshesEveryNTiles > 0 && sincePause >= combineMeshesEveryNTiles) {
        sincePause = 0;
        CombineMeshesByColorIncremental();
        co_await NextFrame();
      } else if (tilesPerFrame >= 1 && sincePause >= tilesPerFrame) {
        sincePause = 0;
        co_await NextFrame();
      }
    }
  }
  if (!combineMeshesByColor) co_return;
  co_await NextFrame();
  if (combineMeshesEveryNTiles < 1 || combinedObjects.empty()) {
    CombineMeshesByColor();
  } else {
    // Takes in the tiles spawned since the last merge on the way.
    CombineMeshesByColorIncremental();
  }
}

void ColorGridSpawner::SetAllActive(bool on) {
  if (combineMeshesByColor) {
    for (const auto& merged : combinedObjects) {
      if (merged) merged->SetActive(on);
    }
  }
  for (const auto& tile : allTiles) {
    if (tile) tile->SetActive(on);
  }
}

// An index that no tile has, such as -1, hides the whole strip.
void ColorGridSpawner::SetOnlyColorActive(int colorIndex) {
  if (combineMeshesByColor) {
    for (const auto& [color, merged] : combinedByColor) {
      if (merged) merged->SetActive(color == colorIndex);
    }
  }
  for (const auto& [color, tiles] : tilesByColor) {
    for (const auto& tile : tiles) {
      if (tile) tile->SetActive(color == colorIndex);
    }
  }
}

void ColorGridSpawner::DestroyCombined(int colorIndex) {
  const auto found = combinedByColor.find(colorIndex);
  if (found == combinedByColor.end()) return;
  // Copied before the erase, which invalidates the iterator. The object has to leave both
  // collections before it is destroyed.
  const Ref<Object> merged = found->second;
  combinedByColor.erase(found);
  std::erase(combinedObjects, merged);
  DestroyMerged(merged);
}

void ColorGridSpawner::CombineColor(int colorIndex) {
  const auto& tiles = GetTilesOfColor(colorIndex);
  std::vector<CombineEntry> pieces;
  Ref<Material> material;
  bool castsShadow = true;
  for (const auto& tile : tiles) {
    const auto renderer = tile ? tile->renderer() : nullptr;
    if (!renderer || !renderer->mesh) continue;
    // Material and shadow setting come from the first tile that has a mesh and apply to the whole
    // merged mesh, so tiles of one colour are expected to look alike.
    if (!material) material = renderer->material(), castsShadow = renderer->castsShadow;
    pieces.push_back({.mesh = renderer->mesh, .submesh = 0, .matrix = renderer->transform().matrix()});
  }
  // Leaves before any tile is marked as merged, so a colour with nothing to draw gets no empty
  // object.
  if (pieces.empty()) return;

  Mesh& mesh = Assets::Create<Mesh>(CombineMeshes(pieces));
  mesh.name = fmt::format("CombinedMesh_Color{}", colorIndex);
  // Added at the end, so that clearing the tiles, last child first, never has to step over it.
  Object& merged = object().AddChild(fmt::format("CombinedTiles_Color{}", colorIndex));
  auto& drawn = merged.Add<MeshRenderer>(Ref<Mesh>(mesh));
  if (material) drawn.SetMaterial(material);
  drawn.castsShadow = castsShadow;
  for (const auto& tile : tiles) {
    if (tile) tile->SetCombined(true);
  }
  // A merge during a vanishing phase must not bring a hidden colour back.
  const bool shown = std::ranges::any_of(tiles, [](const auto& tile) { return tile && tile->IsShown(); });
  merged.SetActive(shown);
  combinedObjects.emplace_back(merged);
  combinedByColor[colorIndex] = merged;
}

void ColorGridSpawner::CombineMeshesByColor() {
  for (const auto& merged : std::exchange(combinedObjects, {})) DestroyMerged(merged);
  combinedByColor.clear();
  for (const auto& [color, tiles] : tilesByColor) {
    if (!tiles.empty()) CombineColor(color);
  }
}

// Each colour is rebuilt from all its tiles so far, not just the new ones, so a merge costs more
// as the strip grows. Only one colour at a time is without its merged object.
void ColorGridSpawner::CombineMeshesByColorIncremental() {
  for (const auto& [color, tiles] : tilesByColor) {
    if (tiles.empty()) continue;
    DestroyCombined(color);
    CombineColor(color);
  }
}

}  // namespace tumble::course_modes
