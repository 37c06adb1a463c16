/*
 * Checks the collectibles by key and then by rarity. The first test walks the key lists, registers
 * the pictures before loading them, and looks at each key's rarity, model and picture. The second
 * reads the catalogue that scenes use: the income range, lifetime and keys of four rarities, and
 * one picture delivered through a callback.
 */
#include "content/art/collectibles.h"

#include <set>

#include "content/kits/brainrot_kit.h"
#include "platform/graphics/sprite_library.h"
#include "support/test_game.h"

namespace tumble::art::collectibles {
namespace {

TEST(Collectibles, EachOfTheTwentyFourKeysHasItsOwnModelAndPicture) {
  support::TestGame game([](Scene&) {});
  RegisterPictures();
  std::set<std::string_view> keys;
  size_t smallest = SIZE_MAX, largest = 0;
  for (int rarity = 0; rarity < kRarities; ++rarity) {
    for (const std::string_view key : Keys()[rarity]) {
      SCOPED_TRACE(key);
      // The set drops repeats, so a key listed twice, even under two rarities, would leave 23 at
      // the end instead of 24.
      keys.insert(key);
      EXPECT_EQ(key.find_first_of(",|:"), std::string_view::npos) << "the store splits on these";
      EXPECT_EQ(RarityOf(key), rarity);
      const Model model = Look(key);
      const size_t size = model.data().vertices.size();
      smallest = std::min(smallest, size);
      largest = std::max(largest, size);
      const auto load = SpriteLibrary::Load(std::string(key));
      // The load is only judged after a frame has passed, not straight after the request.
      game.Frames(1);
      EXPECT_TRUE(load->Succeeded()) << load->error();
    }
  }
  EXPECT_EQ(keys.size(), 24u);
  EXPECT_GT(smallest, 200u);
  // An unknown key is answered with -1 and an empty model, not with an exception.
  EXPECT_EQ(RarityOf("no_such_thing"), -1);
  EXPECT_TRUE(Look("no_such_thing").data().vertices.empty());
}

TEST(Collectibles, TheCatalogueGivesEachRarityItsIncomesLifetimeAndCollectibles) {
  Ref<collect_steal::BrainrotAssetManager> catalogue;
  support::TestGame game([&](Scene& scene) { catalogue = kits::AddBrainrotCatalogue(scene); });
  struct Case {
    collect_steal::BrainrotRarity rarity;
    float min, max, lifetime;
    const char* firstKey;
  };
  using enum collect_steal::BrainrotRarity;
  for (const Case c : {Case{Common, 1, 2, 60, "sock_snail"},
                       {Legendary, 25, 40, 60, "anvil_alpaca"},
                       {Cosmic, 50, 80, 90, "comet_badger"},
                       {Secret, 200, 300, 90, "keyhole_lynx"}}) {
    const auto config = catalogue->GetConfig(c.rarity);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->MinIncomePerSecond(), c.min);
    EXPECT_EQ(config->MaxIncomePerSecond(), c.max);
    EXPECT_EQ(config->Lifetime(), c.lifetime);
    ASSERT_EQ(config->ImageKeys().size(), 3u);
    EXPECT_EQ(config->ImageKeys()[0], c.firstKey);
  }
  std::optional<Sprite> picture;
  catalogue->LoadBrainrotSprite("mirror_marmot", [&](std::optional<Sprite> sprite) { picture = sprite; });
  game.Frames(2);
  // picture is empty both when the callback has not run and when it was handed no sprite, so this
  // one check covers both.
  EXPECT_TRUE(picture && picture->texture);
}

}  // namespace
}  // namespace tumble::art::collectibles
