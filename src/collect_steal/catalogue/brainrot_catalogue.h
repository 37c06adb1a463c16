#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/event.h"
#include "platform/graphics/texture.h"
#include "platform/scene/object.h"

namespace tumble {
class SpriteLoad;
}

namespace tumble::collect_steal {

/// Stored as its number. Common doubles as the rarity of an empty slot or empty hands.
enum class BrainrotRarity { Common, Uncommon, Rare, Mystic, Legendary, Cosmic, Mythical, Secret };
inline constexpr int kRarityCount = 8;

/// The member's name, as in "Rare"; "" for a number out of range.
std::string_view RarityName(BrainrotRarity rarity);
/// The rarity's name, "_" and the picture key: what the player's carrier and the album call a collectible.
std::string BrainrotId(BrainrotRarity rarity, std::string_view imageKey);

/// What every collectible of one rarity shares. Scenes make one for each rarity.
class BrainrotConfig : public Asset {
 public:
  BrainrotRarity rarity = BrainrotRarity::Common;
  float minIncomePerSecond = 1;
  float maxIncomePerSecond = 2;
  float lifetime = 60;                 ///< Seconds that a field pickup stays.
  std::vector<std::string> imageKeys;  ///< Pictures; each pickup draws one.

  BrainrotRarity Rarity() const { return rarity; }
  float MinIncomePerSecond() const { return minIncomePerSecond; }
  float MaxIncomePerSecond() const { return maxIncomePerSecond; }
  float Lifetime() const { return lifetime; }
  const std::vector<std::string>& ImageKeys() const { return imageKeys; }

  /// Both ends included.
  float GetRandomIncome() const;
  /// Empty, with a warning, when there are no keys.
  std::string GetRandomImageKey() const;
};

/// The catalogue: a configuration for each rarity, and pictures by key, loaded once and shared. A picture that is
/// cached arrives inside the call; any other on a later frame. Requests for a key that is on its way share its load.
class BrainrotAssetManager : public Component {
 public:
  using SpriteCallback = std::function<void(std::optional<Sprite>)>;

  static inline Ref<BrainrotAssetManager> Instance;

  Ref<BrainrotConfig> commonConfig, uncommonConfig, rareConfig, mysticConfig;
  Ref<BrainrotConfig> legendaryConfig, cosmicConfig, mythicalConfig, secretConfig;
  bool enableLogging = true;

  /// Raised when a preload ends. Slots that wait for the house's pictures listen to it.
  static Event<>& OnPreloadComplete() { return *onPreloadComplete_; }
  /// There is a catalogue and no preload runs.
  static bool IsPreloadComplete() { return Instance && Instance->_preloadComplete; }

  /// None, with a warning, for a rarity that has no configuration.
  Ref<BrainrotConfig> GetConfig(BrainrotRarity rarity);

  /// Hands `onComplete` the picture, or nothing when it cannot be loaded. It may run inside this call, so a caller
  /// that may be gone by then wraps it in `WhileAlive`.
  void LoadBrainrotSprite(const std::string& key, SpriteCallback onComplete);
  /// Loads the keys one after another, then raises `OnPreloadComplete`. An empty list raises nothing.
  Routine PreloadSpritesCoroutine(std::vector<std::string> keys, std::function<void()> onComplete);
  void PreloadSprites(std::vector<std::string> keys, std::function<void()> onComplete = {});
  void BeginPreload() { _preloadComplete = false; }
  void MarkPreloadComplete();
  bool IsCached(const std::string& key) const { return loadedSprites.contains(key); }
  bool IsLoading(const std::string& key) const { return activeLoadOperations.contains(key); }

  void ReleaseAsset(const std::string& key);
  void ReleaseAllAssets();

  /// The id of every kind that the configurations hold: all there are to collect.
  std::unordered_set<std::string> KnownIds() const;

 private:
  static inline PerGame<Event<>> onPreloadComplete_;

  void OnCreate() override;
  void OnDestroy() override;

  void InitializeConfigs();
  Routine Load(std::string key, SpriteCallback onComplete);
  Routine AwaitLoad(std::string key, SpriteCallback onComplete);
  std::optional<Sprite> Cached(const std::string& key) const;

  std::unordered_map<std::string, Sprite> loadedSprites;
  std::unordered_map<std::string, std::shared_ptr<SpriteLoad>> activeLoadOperations;
  std::optional<std::array<Ref<BrainrotConfig>, kRarityCount>> configsByRarity;
  bool _preloadComplete = true;
};

}  // namespace tumble::collect_steal
