/*
 * Checks the rarity configurations and the picture cache that BrainrotAssetManager builds on them.
 * The Catalogue fixture runs a game whose key rare_b fails to load, and the callbacks from
 * Record() append each answer to one list, so its size and order show when the manager answered. A
 * picture that is not cached arrives on a later frame, so tests that wait for one step the game
 * first. A check made before any step shows what happened inside the call itself.
 */
#include "collect_steal/catalogue/brainrot_catalogue.h"

#include "collect_steal/catalogue_fixture.h"
#include "support/test_game.h"

namespace tumble::collect_steal {
namespace {

TEST(BrainrotCatalogue, NamesEachRarityAndMakesIdsFromRarityAndKey) {
  EXPECT_EQ(RarityName(BrainrotRarity::Common), "Common");
  EXPECT_EQ(RarityName(BrainrotRarity::Mystic), "Mystic");
  EXPECT_EQ(RarityName(BrainrotRarity::Secret), "Secret");
  // The eight rarities are numbered 0 to 7, so 8 is the first value past the end and has an empty
  // name.
  EXPECT_EQ(RarityName(static_cast<BrainrotRarity>(8)), "");
  EXPECT_EQ(BrainrotId(BrainrotRarity::Legendary, "tuba_walrus"), "Legendary_tuba_walrus");
}

struct Catalogue : ::testing::Test {
  Ref<BrainrotAssetManager> assets;
  // Declared after `assets`, because the scene builder assigns `assets` while `game` is being
  // constructed; in the other order the member's own initialization would follow and clear it.
  support::TestGame game{[this](Scene& scene) { assets = TestCatalogue::Add(scene, {"rare_b"}); }};

  std::vector<std::optional<Sprite>> delivered;
  BrainrotAssetManager::SpriteCallback Record() {
    return [this](std::optional<Sprite> sprite) { delivered.push_back(std::move(sprite)); };
  }
};

TEST_F(Catalogue, RollsIncomesWithinTheRarityAndWarnsOfMissingConfigurationsAndKeys) {
  const Ref<BrainrotConfig> rare = assets->GetConfig(BrainrotRarity::Rare);
  for (int roll = 0; roll < 50; ++roll) {
    const float income = rare->GetRandomIncome();
    // Rare has index 2, so the fixture gives it a minimum of 2 + 1 = 3 and a maximum of 2 * 2 + 2
    // = 6.
    EXPECT_GE(income, 3);
    EXPECT_LE(income, 6);
    const std::string key = rare->GetRandomImageKey();
    EXPECT_TRUE(key == "rare_a" || key == "rare_b") << key;
  }

  rare->imageKeys.clear();
  EXPECT_EQ(rare->GetRandomImageKey(), "");
  EXPECT_TRUE(game.Logged("[BrainrotConfig] No image keys for Rare rarity!"));

  EXPECT_FALSE(assets->GetConfig(static_cast<BrainrotRarity>(9)));
}

TEST(CatalogueSetUp, ReportsAnUnsetConfigurationAndAnswersNone) {
  Ref<BrainrotAssetManager> assets;
  support::TestGame game([&](Scene& scene) {
    assets = TestCatalogue::Add(scene);
    assets->mythicalConfig = nullptr;
  });
  EXPECT_TRUE(game.Logged("[BrainrotAssetManager] Config for Mythical rarity is not assigned!"));
  EXPECT_FALSE(assets->GetConfig(BrainrotRarity::Mythical));
  EXPECT_TRUE(assets->GetConfig(BrainrotRarity::Cosmic));
}

TEST_F(Catalogue, SharesOneLoadOfAKeyAndAnswersFromTheCacheAtOnce) {
  assets->LoadBrainrotSprite("cosmic_a", Record());
  assets->LoadBrainrotSprite("cosmic_a", Record());
  EXPECT_TRUE(assets->IsLoading("cosmic_a"));
  EXPECT_TRUE(delivered.empty()) << "a picture that is not cached comes on a later frame";
  game.Frames(3);
  ASSERT_EQ(delivered.size(), 2u);
  ASSERT_TRUE(delivered[0] && delivered[1]);
  // The registered loader creates a new texture on each run, so equal textures mean that both
  // callbacks were served by a single run.
  EXPECT_EQ(delivered[0]->texture, delivered[1]->texture) << "one load, one picture";
  EXPECT_FALSE(assets->IsLoading("cosmic_a"));

  assets->LoadBrainrotSprite("cosmic_a", Record());
  EXPECT_EQ(delivered.size(), 3u) << "the cache answers inside the call";
  EXPECT_EQ(delivered[2]->texture, delivered[0]->texture);
}

TEST_F(Catalogue, AnswersNothingForAnEmptyUnknownOrBrokenKey) {
  // The empty key is answered before any frame runs, while the two bad keys below are given frames
  // to fail in.
  assets->LoadBrainrotSprite("", Record());
  EXPECT_EQ(delivered.size(), 1u);
  assets->LoadBrainrotSprite("no_such_key", Record());
  assets->LoadBrainrotSprite("rare_b", Record());
  game.Frames(3);
  ASSERT_EQ(delivered.size(), 3u);
  // One check covers the three answers: the expression is true as soon as one of them holds a
  // sprite.
  EXPECT_FALSE(delivered[0] || delivered[1] || delivered[2]);
  EXPECT_TRUE(game.Logged("[BrainrotAssetManager] Failed to load sprite: rare_b. Error: the file is damaged"));
  EXPECT_FALSE(assets->IsCached("rare_b"));
}

TEST_F(Catalogue, PreloadsOneKeyAfterAnotherAndAnnouncesTheEnd) {
  int announced = 0;
  BrainrotAssetManager::OnPreloadComplete().Subscribe(*assets, [&] { ++announced; });
  int finished = 0;

  assets->PreloadSprites({}, [&] { ++finished; });
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(announced, 0) << "an empty list announces nothing";
  EXPECT_TRUE(BrainrotAssetManager::IsPreloadComplete());

  // The empty and the broken key stand between two good ones, so mystic_a is cached only if the
  // chain gets past both.
  assets->PreloadSprites({"common_a", "", "rare_b", "mystic_a"}, [&] { ++finished; });
  EXPECT_FALSE(BrainrotAssetManager::IsPreloadComplete());
  game.Frames(1);
  EXPECT_TRUE(assets->IsCached("common_a"));
  EXPECT_FALSE(assets->IsLoading("mystic_a")) << "the next key waits for the one before";
  ASSERT_TRUE(game.WaitUntil([] { return BrainrotAssetManager::IsPreloadComplete(); }, 1));
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(assets->IsCached("mystic_a")) << "a broken key does not stop the rest";

  // Both keys are cached by now, so the event and the callback have to come inside this call; no
  // frame runs before the counts are read.
  assets->PreloadSprites({"common_a", "mystic_a"}, [&] { ++finished; });
  EXPECT_EQ(announced, 2) << "all cached: announced without a load";
  EXPECT_EQ(finished, 3);
}

TEST_F(Catalogue, ReleasesOnlyCachedKeys) {
  assets->LoadBrainrotSprite("common_b", Record());
  game.Frames(2);
  ASSERT_TRUE(assets->IsCached("common_b"));
  assets->ReleaseAsset("common_b");
  EXPECT_FALSE(assets->IsCached("common_b"));
  // The key is no longer cached here; releasing it again must simply return.
  assets->ReleaseAsset("common_b");
}

}  // namespace
}  // namespace tumble::collect_steal
