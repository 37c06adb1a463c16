#include "collect_steal/catalogue/brainrot_catalogue.h"

#include "collect_steal/scene_singleton.h"
#include "platform/core/random.h"
#include "platform/graphics/sprite_library.h"

namespace tumble::collect_steal {

std::string_view RarityName(BrainrotRarity rarity) {
  static constexpr std::array<std::string_view, kRarityCount> kNames{"Common",    "Uncommon", "Rare",     "Mystic",
                                                                     "Legendary", "Cosmic",   "Mythical", "Secret"};
  const auto index = static_cast<size_t>(rarity);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

std::string BrainrotId(BrainrotRarity rarity, std::string_view imageKey) {
  return fmt::format("{}_{}", RarityName(rarity), imageKey);
}

float BrainrotConfig::GetRandomIncome() const { return Random::Range(minIncomePerSecond, maxIncomePerSecond); }

std::string BrainrotConfig::GetRandomImageKey() const {
  if (imageKeys.empty()) {
    Log::Warning("[BrainrotConfig] No image keys for {} rarity!", RarityName(rarity));
    return {};
  }
  return Random::Pick(imageKeys);
}

void BrainrotAssetManager::OnCreate() {
  if (!ClaimInstance(*this, Instance)) return;
  InitializeConfigs();
}

void BrainrotAssetManager::OnDestroy() {
  if (Instance.Get() == this) ReleaseAllAssets();
}

void BrainrotAssetManager::InitializeConfigs() {
  configsByRarity = {commonConfig,    uncommonConfig, rareConfig,     mysticConfig,
                     legendaryConfig, cosmicConfig,   mythicalConfig, secretConfig};
  for (int index = 0; index < kRarityCount; ++index) {
    if (!(*configsByRarity)[index]) {
      Log::Warning("[BrainrotAssetManager] Config for {} rarity is not assigned!",
                   RarityName(static_cast<BrainrotRarity>(index)));
    }
  }
}

Ref<BrainrotConfig> BrainrotAssetManager::GetConfig(BrainrotRarity rarity) {
  if (!configsByRarity) InitializeConfigs();
  const auto index = static_cast<size_t>(rarity);
  if (index >= configsByRarity->size()) {
    Log::Warning("[BrainrotAssetManager] Config for {} not found!", static_cast<int>(rarity));
    return nullptr;
  }
  const Ref<BrainrotConfig> config = (*configsByRarity)[index];
  if (!config)
    Log::Warning("[BrainrotAssetManager] Config for {} is null (not assigned in Inspector)!", RarityName(rarity));
  return config;
}

std::optional<Sprite> BrainrotAssetManager::Cached(const std::string& key) const {
  const auto found = loadedSprites.find(key);
  if (found == loadedSprites.end()) return std::nullopt;
  return found->second;
}

void BrainrotAssetManager::LoadBrainrotSprite(const std::string& key, SpriteCallback onComplete) {
  if (key.empty()) {
    Log::Warning("[BrainrotAssetManager] Sprite key is empty");
    if (onComplete) onComplete(std::nullopt);
    return;
  }
  if (const auto cached = Cached(key)) {
    if (enableLogging) Log::Info("[BrainrotAssetManager] Sprite {} loaded from cache", key);
    if (onComplete) onComplete(cached);
    return;
  }
  if (IsLoading(key)) {
    StartRoutine(AwaitLoad(key, std::move(onComplete)));
    return;
  }
  StartRoutine(Load(key, std::move(onComplete)));
}

Routine BrainrotAssetManager::AwaitLoad(std::string key, SpriteCallback onComplete) {
  for (;;) {
    const auto inFlight = activeLoadOperations.find(key);
    if (inFlight == activeLoadOperations.end() || inFlight->second->IsDone()) break;
    co_await NextFrame();
  }
  // The loading routine may be a step behind: a load that is done but not yet filed is filed here.
  if (!IsCached(key)) {
    if (const auto inFlight = activeLoadOperations.find(key);
        inFlight != activeLoadOperations.end() && inFlight->second->Succeeded()) {
      loadedSprites[key] = inFlight->second->sprite();
    }
  }
  if (onComplete) onComplete(Cached(key));
}

Routine BrainrotAssetManager::Load(std::string key, SpriteCallback onComplete) {
  const std::shared_ptr<SpriteLoad> load = SpriteLibrary::Load(key);
  activeLoadOperations[key] = load;
  co_await Until([&load] { return load->IsDone(); });
  std::optional<Sprite> delivered;
  if (load->Succeeded()) {
    loadedSprites[key] = load->sprite();
    delivered = load->sprite();
    if (enableLogging) Log::Info("[BrainrotAssetManager] Successfully loaded sprite: {}", key);
  } else {
    Log::Error("[BrainrotAssetManager] Failed to load sprite: {}. Error: {}", key, load->error());
  }
  if (const auto inFlight = activeLoadOperations.find(key);
      inFlight != activeLoadOperations.end() && inFlight->second == load) {
    activeLoadOperations.erase(inFlight);
  }
  if (onComplete) onComplete(delivered);
}

Routine BrainrotAssetManager::PreloadSpritesCoroutine(std::vector<std::string> keys, std::function<void()> onComplete) {
  if (keys.empty()) {
    if (onComplete) onComplete();
    co_return;
  }
  _preloadComplete = false;
  if (enableLogging) Log::Info("[BrainrotAssetManager] Preloading {} sprites", keys.size());
  for (const std::string& key : keys) {
    if (key.empty() || IsCached(key)) continue;
    bool delivered = false;
    LoadBrainrotSprite(key, WhileAlive(*this, [&delivered](const std::optional<Sprite>&) { delivered = true; }));
    co_await Until([&delivered] { return delivered; });
  }
  if (enableLogging) Log::Info("[BrainrotAssetManager] Preload complete");
  MarkPreloadComplete();
  if (onComplete) onComplete();
}

void BrainrotAssetManager::PreloadSprites(std::vector<std::string> keys, std::function<void()> onComplete) {
  if (keys.empty()) {
    if (onComplete) onComplete();
    return;
  }
  StartRoutine(PreloadSpritesCoroutine(std::move(keys), std::move(onComplete)));
}

void BrainrotAssetManager::MarkPreloadComplete() {
  _preloadComplete = true;
  OnPreloadComplete().Raise();
}

void BrainrotAssetManager::ReleaseAsset(const std::string& key) {
  if (!loadedSprites.erase(key)) return;
  if (const auto inFlight = activeLoadOperations.find(key); inFlight != activeLoadOperations.end()) {
    inFlight->second->Release();
    activeLoadOperations.erase(inFlight);
  }
  if (enableLogging) Log::Info("[BrainrotAssetManager] Released asset: {}", key);
}

void BrainrotAssetManager::ReleaseAllAssets() {
  for (auto& [key, load] : activeLoadOperations) load->Release();
  activeLoadOperations.clear();
  loadedSprites.clear();
  if (enableLogging) Log::Info("[BrainrotAssetManager] All assets released");
}

std::unordered_set<std::string> BrainrotAssetManager::KnownIds() const {
  std::unordered_set<std::string> ids;
  for (const Ref<BrainrotConfig>& config : {commonConfig, uncommonConfig, rareConfig, mysticConfig, legendaryConfig,
                                            cosmicConfig, mythicalConfig, secretConfig}) {
    if (!config) continue;
    for (const std::string& key : config->imageKeys) ids.insert(BrainrotId(config->rarity, key));
  }
  return ids;
}

}  // namespace tumble::collect_steal
