#include "content/kits/brainrot_kit.h"

#include "content/art/collectibles.h"

namespace tumble::kits {

collect_steal::BrainrotAssetManager& AddBrainrotCatalogue(Scene& scene) {
  using collect_steal::BrainrotConfig;
  using collect_steal::BrainrotRarity;
  struct Tier {
    float minIncome, maxIncome;
  };
  // Coins a second: each rarity earns about twice the one before, so that a long fetch pays for its risk.
  constexpr std::array<Tier, art::collectibles::kRarities> kTiers{
      {{1, 2}, {3, 5}, {6, 10}, {12, 20}, {25, 40}, {50, 80}, {100, 150}, {200, 300}}};
  art::collectibles::RegisterPictures();
  auto& catalogue = scene.Add("Catalogue").Add<collect_steal::BrainrotAssetManager>();
  // It would log every picture served from its cache.
  catalogue.enableLogging = false;
  const std::array<Ref<BrainrotConfig>*, art::collectibles::kRarities> fields{
      &catalogue.commonConfig,    &catalogue.uncommonConfig, &catalogue.rareConfig,     &catalogue.mysticConfig,
      &catalogue.legendaryConfig, &catalogue.cosmicConfig,   &catalogue.mythicalConfig, &catalogue.secretConfig};
  for (int rarity = 0; rarity < art::collectibles::kRarities; ++rarity) {
    auto& config = Assets::Create<BrainrotConfig>();
    config.name = std::string(collect_steal::RarityName(static_cast<BrainrotRarity>(rarity)));
    config.rarity = static_cast<BrainrotRarity>(rarity);
    config.minIncomePerSecond = kTiers[rarity].minIncome;
    config.maxIncomePerSecond = kTiers[rarity].maxIncome;
    // The far zones take longer to reach, so their pickups wait longer.
    config.lifetime = config.rarity >= BrainrotRarity::Cosmic ? 90 : 60;
    for (const std::string_view key : art::collectibles::Keys()[rarity]) config.imageKeys.emplace_back(key);
    *fields[rarity] = config;
  }
  return catalogue;
}

}  // namespace tumble::kits
