#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/texture.h"

namespace tumble {

/// One picture asked for by key. It is done on a later frame than the one that asked, as a load from storage would be.
class SpriteLoad {
 public:
  bool IsDone() const;
  /// Once done: whether a picture came. Before, false.
  bool Succeeded() const;
  /// Empty unless it succeeded.
  const Sprite& sprite() const;
  /// Why it failed; empty otherwise.
  const std::string& error() const;
  /// It will not be delivered; a later look finds it done and failed.
  void Release();

 private:
  friend class SpriteLibrary;

  void Settle() const;

  std::string key_;
  int64_t requestFrame_ = 0;
  mutable bool settled_ = false;
  mutable Sprite sprite_;
  mutable std::string error_;
};

/// Pictures by key, made when first asked for. Content registers how each key is made; the rules ask for keys alone.
/// What a key makes lasts as long as the scene that asked: whoever wants to keep it caches it.
class SpriteLibrary {
 public:
  /// Replaces what the key made before. It lasts for the whole game.
  static void Register(std::string key, std::function<Sprite()> make);
  static bool Has(const std::string& key);
  /// Never null; an unknown key fails when the load is done.
  static std::shared_ptr<SpriteLoad> Load(const std::string& key);
};

}  // namespace tumble
