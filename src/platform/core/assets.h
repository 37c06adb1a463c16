#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/current.h"
#include "platform/core/ref.h"

namespace tumble {

/// Data that objects share: a mesh, a material, a texture, a clip.
class Asset : public Referent {
 public:
  std::string name;

  std::string Describe() const override;

 private:
  friend class Assets;
};

/// Owns every asset.
class Assets : public Current<Assets> {
 public:
  /// The asset lasts until the scene changes.
  template <class T, class... Args>
  static T& Create(Args&&... args) {
    return static_cast<T&>(Get().Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// Calls `make`, which returns a newly created asset, the first time that `key` is asked for.
  /// That asset, and all that `make` creates beside it, lasts for the whole game.
  template <class Make>
  static auto& Cached(const std::string& key, Make make) {
    using T = std::remove_reference_t<decltype(make())>;
    return dynamic_cast<T&>(Get().FindOrMake(Lasting::ForTheGame, key, [&]() -> Asset& { return make(); }));
  }

  /// Likewise, but the asset is shared only until the scene changes: for the many things of which a scene uses a few,
  /// so that what a game holds does not grow with every one that it has ever shown.
  template <class Make>
  static auto& Shared(const std::string& key, Make make) {
    using T = std::remove_reference_t<decltype(make())>;
    return dynamic_cast<T&>(Get().FindOrMake(Lasting::ForTheScene, key, [&]() -> Asset& { return make(); }));
  }

  /// Every live asset of that type, lasting ones first, each in the order of its making.
  template <class T>
  static std::vector<Ref<T>> All() {
    std::vector<Ref<T>> all;
    for (const Owned* owned : {&Get().lasting_, &Get().ofScene_}) {
      for (const std::unique_ptr<Asset>& asset : *owned) {
        if (T* found = dynamic_cast<T*>(asset.get())) all.emplace_back(*found);
      }
    }
    return all;
  }

  /// References read as empty at once; the memory goes at the end of the frame.
  static void Destroy(Asset& asset);

  // For the frame loop.
  void ReleaseSceneAssets();
  void FreeDestroyed() { destroyed_.clear(); }

 private:
  using Owned = std::vector<std::unique_ptr<Asset>>;
  using Keyed = std::unordered_map<std::string, Ref<Asset>>;
  enum class Lasting { ForTheScene, ForTheGame };

  Asset& Adopt(std::unique_ptr<Asset> asset);
  Asset& FindOrMake(Lasting lasting, const std::string& key, const std::function<Asset&()>& make);

  Owned lasting_;
  Owned ofScene_;
  Owned destroyed_;
  Keyed cache_;
  Keyed sharedInScene_;
  bool makingLasting_ = false;
};

}  // namespace tumble
