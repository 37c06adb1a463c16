/*
 * Keeps assets in two owning lists, one for the scene and one for the whole game, with keyed
 * caches that only refer to them. `Destroy` expires an asset first and then parks it until
 * `FreeDestroyed`.
 */
#include "platform/core/assets.h"

#include <utility>

namespace tumble {

std::string Asset::Describe() const { return Referent::Describe() + " \"" + name + '"'; }

void Assets::Destroy(Asset& asset) {
  Assets& assets = Get();
  asset.Expire();
  for (Owned* owned : {&assets.ofScene_, &assets.lasting_}) {
    const auto found = std::ranges::find(*owned, &asset, &std::unique_ptr<Asset>::get);
    if (found == owned->end()) continue;
    assets.destroyed_.push_back(std::move(*found));
    owned->erase(found);
    return;
  }
}

void Assets::ReleaseSceneAssets() {
  sharedInScene_.clear();
  std::exchange(ofScene_, {}).clear();
}

Asset& Assets::Adopt(std::unique_ptr<Asset> asset) {
  return *(makingLasting_ ? lasting_ : ofScene_).emplace_back(std::move(asset));
}

// An entry left empty by a `make` that threw is filled at the next call. `make` may itself come
// back here: the flag is put back afterwards, and references into an `unordered_map` survive its
// growth.
Asset& Assets::FindOrMake(Lasting lasting, const std::string& key, const std::function<Asset&()>& make) {
  Ref<Asset>& cached = (lasting == Lasting::ForTheGame ? cache_ : sharedInScene_)[key];
  if (cached) return *cached;

  const bool wasMakingLasting = std::exchange(makingLasting_, lasting == Lasting::ForTheGame);
  try {
    cached = make();
  } catch (...) {
    makingLasting_ = wasMakingLasting;
    throw;
  }
  makingLasting_ = wasMakingLasting;
  if (cached->name.empty()) cached->name = key;
  return *cached;
}

}  // namespace tumble
