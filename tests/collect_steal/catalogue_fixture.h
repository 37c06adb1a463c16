#pragma once

#include <string>
#include <vector>

#include "collect_steal/catalogue/brainrot_catalogue.h"
#include "platform/graphics/sprite_library.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace tumble::collect_steal {

/// A catalogue as the scenes author it: a configuration for each rarity, each with two picture keys that the sprite
/// library can make, named like "rare_a". Keys listed in `broken` fail to load.
struct TestCatalogue {
  static Ref<BrainrotAssetManager> Add(Scene& scene, const std::vector<std::string>& broken = {}) {
    auto& manager = scene.Add("Catalogue").Add<BrainrotAssetManager>();
    manager.enableLogging = false;
    std::array<Ref<BrainrotConfig>*, kRarityCount> fields{
        &manager.commonConfig,    &manager.uncommonConfig, &manager.rareConfig,     &manager.mysticConfig,
        &manager.legendaryConfig, &manager.cosmicConfig,   &manager.mythicalConfig, &manager.secretConfig};
    for (int index = 0; index < kRarityCount; ++index) {
      auto& config = Assets::Create<BrainrotConfig>();
      config.rarity = static_cast<BrainrotRarity>(index);
      config.minIncomePerSecond = static_cast<float>(index + 1);
      config.maxIncomePerSecond = static_cast<float>(2 * index + 2);
      for (const char* suffix : {"_a", "_b"}) {
        std::string key = Lowered(RarityName(config.rarity)) + suffix;
        const bool fails = std::ranges::find(broken, key) != broken.end();
        SpriteLibrary::Register(key, [fails] {
          if (fails) throw std::runtime_error("the file is damaged");
          return Sprite{.texture = Assets::Create<Texture>(Bitmap({2, 2}, kWhite))};
        });
        config.imageKeys.push_back(key);
      }
      *fields[index] = config;
    }
    return manager;
  }

  static std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
  }
};

/// Something that walks into triggers: a capsule tagged "Player" or "Bot".
inline Object& AddWalker(Scene& scene, std::string tag, Vec3 at) {
  Object& walker = scene.Add(tag, at);
  walker.tag = std::move(tag);
  walker.Add<CapsuleCollider>(0.5f, 2.0f, Vec3{0, 1, 0});
  return walker;
}

}  // namespace tumble::collect_steal
