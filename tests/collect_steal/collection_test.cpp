/*
 * Checks how the album files collected kinds, stores them and shows them as cards. Most tests work
 * through a complete HouseSite, where installing into a slot also files the kind, and a restart
 * makes the album read its stored lists again. Two tests write those lists by hand with
 * RestartAfter, which takes the house down first so that its own saving cannot overwrite them. The
 * last test needs no album and sets up a single card directly.
 */
#include "collect_steal/house_site.h"
#include "platform/ui/label.h"

namespace tumble::collect_steal {
namespace {

using testing::HouseSite;

TEST(Album, FilesEachKindOnceAndComesBackAfterARestart) {
  HouseSite site;
  CollectionUIManager& album = *CollectionUIManager::Instance;
  album.totalCollectedText = art::ui::AddText(*album.gridContainer, "", Spot::Centered({}, {200, 60}));
  site.Slot(1, 0).InstallBrainrot("Common_common_a", BrainrotRarity::Common, "common_a", 1, 1);
  // The id differs from the slot before, but rarity and key are the same, so no second kind is
  // filed. With Rare_rare_b added below, the count is 2.
  site.Slot(1, 1).InstallBrainrot("bot_0badf00d", BrainrotRarity::Common, "common_a", 1, 1);
  EXPECT_FALSE(album.AddToCollection("Common_common_a", BrainrotRarity::Common, "common_a"));
  EXPECT_TRUE(album.AddToCollection("Rare_rare_b", BrainrotRarity::Rare, "rare_b"));
  EXPECT_FALSE(album.AddToCollection("", BrainrotRarity::Rare, "rare_b"));
  EXPECT_EQ(album.CollectedCount(), 2);
  EXPECT_EQ(album.totalCollectedText->text(), "2/100");
  const Ref<CollectionCardUI> card = *album.spawnedCards.Find("Rare_rare_b");
  EXPECT_EQ(card->object().name, "Card_Rare_rare_b");

  // The restart builds a new album, so the checks after it go through Instance again and not
  // through `album`.
  site.Restart();
  EXPECT_EQ(CollectionUIManager::Instance->CollectedCount(), 2);
  EXPECT_EQ(Preferences::GetInt("RuvoriZozerer_Enter"), 2);
}

TEST(Album, AnIdWithoutItsDataGetsACommonCardAndABrokenEntryCostsOnlyItself) {
  HouseSite site;
  site.RestartAfter([] {
    Preferences::SetString("RuvoriZozerer_CollectedBrainrots", "Rare_rare_a,mystery,Secret_x");
    // An entry reads id:rarity:key, with | between entries. "seven" is not a number, and its entry
    // comes first, so Rare_rare_a gets rarity 2 only if reading goes on after the failure.
    Preferences::SetString("RuvoriZozerer_CollectionData", "Secret_x:seven:x|Rare_rare_a:2:rare_a");
  });
  const CollectionUIManager& album = *CollectionUIManager::Instance;
  ASSERT_EQ(album.CollectedCount(), 3);
  EXPECT_EQ(album.collectionData.Find("mystery")->rarity, BrainrotRarity::Common);
  EXPECT_EQ(album.collectionData.Find("mystery")->imageKey, "mystery");
  EXPECT_EQ(album.collectionData.Find("Rare_rare_a")->rarity, BrainrotRarity::Rare) << "after the broken entry";
  EXPECT_EQ(album.collectionData.Find("Secret_x")->imageKey, "Secret_x");
  EXPECT_TRUE(site.game.Logged("Error loading collection data"));
  site.game.TakeFaults();
}

TEST(Album, AListFarLongerThanTheCatalogueGivesACardToEachKnownKindAndRoomForNoMore) {
  HouseSite site;
  // The fixture's catalogue has 8 rarities with 2 keys each, so 16 pictures, against the 30,002
  // ids stored below.
  const size_t kinds = BrainrotAssetManager::Instance->KnownIds().size();
  site.RestartAfter([] {
    std::string ids;
    for (int i = 0; i < 30'000; ++i) ids += fmt::format("Common_junk{},", i);
    Preferences::SetString("RuvoriZozerer_CollectedBrainrots", ids + "Rare_rare_a,Secret_secret_b");
  });
  const CollectionUIManager& album = *CollectionUIManager::Instance;
  EXPECT_EQ(album.spawnedCards.size(), kinds);
  // A junk id still counts as collected, although the number of cards stops at the number of known
  // kinds.
  EXPECT_TRUE(album.HasBrainrot("Common_junk0"));
  EXPECT_TRUE(album.HasBrainrot("Rare_rare_a"));
  EXPECT_TRUE(album.HasBrainrot("Secret_secret_b")) << "a known kind has its card, however late it is listed";
}

TEST(Album, TintsACardByItsRarityAndShowsOnlyItsLabel) {
  support::TestGame game([](Scene& scene) {
    Rect& screen = art::ui::AddScreen(scene, "Screen");
    Object& card = art::ui::AddText(screen, "", Spot::Fill()).object();
    auto& face = card.Add<CollectionCardUI>();
    face.rarityBorder = card.AddChild("Border").Add<Image>();
    // The index of a label is the number of its rarity, which is why Mystic is looked up at 3
    // below.
    for (int i = 0; i < kRarityCount; ++i) face.rarityLabels[static_cast<size_t>(i)] = card.AddChild("Label");
  });
  CollectionCardUI& card = *Scene::Active().FindNamed("Screen")->GetBelow<CollectionCardUI>();
  card.Setup("Mystic_m", BrainrotRarity::Mystic, "m");
  const Color mystic = CollectionCardUI::DefaultBorderColors()[3];
  EXPECT_EQ(card.rarityBorder->color().g, mystic.g);
  EXPECT_EQ(std::ranges::count_if(card.rarityLabels, [](const auto& label) { return label->IsActive(); }), 1);
  EXPECT_TRUE(card.rarityLabels[3]->IsActive());
}

}  // namespace
}  // namespace tumble::collect_steal
