/*
 * Checks that skins and accessories are bought, tried on, saved and shown alike in the menu and on
 * a course. Tests prepare ownership and worn items through store keys, work the wardrobe by its
 * buttons, and then compare what is visible on the figure with what the store holds. The two can
 * differ on purpose: an item tried on shows without being owned, and a hat under a helmet stays
 * chosen without showing.
 */
#include "content/art/characters/accessory_models.h"
#include "content/art/characters/character.h"
#include "shell/skins/accessories.h"
#include "shell/skins/map_skins.h"
#include "shell/skins/skin_shop.h"
#include "shell/wallet/money_manager.h"
#include "support/park_game.h"

namespace tumble {
namespace {

using shell::SkinsManager;
using support::ParkGame;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* Accessory(int number) { return art::AccessoryOf(number).name; }

/// The skin that shows on the player, or on the menu's podium.
shell::AccessoriesSkin& Outfit() {
  // A course has a MapSkinManager and the menu has none, so a null result here selects the podium
  // figure. The reference belongs to the skin shown now, so it is fetched anew after each change
  // of skin or scene.
  const auto dresser = Scene::Active().Find<shell::MapSkinManager>();
  return *(dresser ? dresser->SkinsParent : Scene::Active().FindNamed("Figure"))->GetBelow<shell::AccessoriesSkin>();
}

// Walks the slots in order, so the numbers come out ascending and ElementsAre must list them that
// way.
std::vector<int> Worn() {
  const auto& slots = Outfit().accessories;
  std::vector<int> worn;
  for (int number = 0; number < std::ssize(slots); ++number) {
    if (slots[number]->IsActive()) worn.push_back(number);
  }
  return worn;
}

std::string ShownSkin() { return Outfit().object().name; }

// Sets owned and worn together, as the wardrobe would after a purchase, so that the item is not
// merely a trial.
void SaveAsWorn(std::initializer_list<int> accessories) {
  for (const int number : accessories) {
    Preferences::SetInt(shell::AccessoryKey(number), 1);
    Preferences::SetInt(shell::WornAccessoryKey(number), 1);
  }
}

constexpr int kSpiralSpire = 4;

void TapEach(ParkGame& game, std::initializer_list<const char*> buttons) {
  for (const char* button : buttons) game.TapWhenThere(button);
}

TEST(Wardrobe, WhatIsBoughtIsWornOnACourseAndAfterARestart) {
  ParkGame game({.size = {1024, 768}});
  Preferences::SetInt("Bucks", 2000);
  TapEach(game, {"Dress up", art::SkinName(5), "BuySkin", "Hats", Accessory(26), "BuyAccessory"});
  EXPECT_FALSE(game.CanTap("BuySkin") || game.CanTap("BuyAccessory"));
  TapEach(game, {"Masks", Accessory(46)});
  // Hat 26 has been bought, while mask 46 is only being tried on. Both show until Done, which
  // takes off what was not paid for.
  EXPECT_THAT(Worn(), ElementsAre(26, 46));
  game.TapWhenThere("Done");
  EXPECT_THAT(Worn(), ElementsAre(26));
  // The skin costs 1500 and the hat 300, which leaves 200 of the 2000.
  EXPECT_EQ(Preferences::GetInt("Bucks"), 2000 - 1500 - 300);

  game.Restart();
  for (const int scene : {0, kSpiralSpire}) {
    game.LoadScene(scene);
    game.Wait(0.2f);
    EXPECT_EQ(ShownSkin(), art::SkinName(5));
    EXPECT_THAT(Worn(), ElementsAre(26));
  }
}

TEST(Wardrobe, TheExactPriceIsEnoughAndGiftsAreNotSold) {
  ParkGame game;
  // One coin short of the price of 1500. The single coin added below makes it exact, and the
  // purchase then empties the purse, so accessory 0 is refused in turn.
  Preferences::SetInt("Bucks", 1499);
  TapEach(game, {"Dress up", art::SkinName(5), "BuySkin"});
  EXPECT_TRUE(game.Shows("Not enough coins"));
  EXPECT_EQ(Preferences::GetInt("skin5"), 0);
  game.The<shell::MoneyManager>().AddCurrency(1);
  TapEach(game, {"Close", "BuySkin", "Bags", Accessory(0), "BuyAccessory", "Close"});
  EXPECT_EQ(Preferences::GetInt("skin5"), 1);
  EXPECT_EQ(Preferences::GetInt("accessory0"), 0);
  EXPECT_EQ(Preferences::GetInt("Bucks"), 0);

  // A gift goes on with no coins left and offers no buy button.
  game.TapWhenThere(Accessory(7));
  EXPECT_THAT(Worn(), ElementsAre(7));
  EXPECT_FALSE(game.CanTap("BuyAccessory"));
  game.TapWhenThere("None");
  EXPECT_THAT(Worn(), IsEmpty());
}

TEST(Wardrobe, AHelmetHidesTheChosenHatWithoutForgettingIt) {
  ParkGame game;
  SaveAsWorn({1, 3, 30});
  Preferences::SetInt("lastSkin", 1);
  Preferences::SetInt("skin1", 1);
  game.Wait(0.2f);
  // Accessory 1 was saved as worn as well, but it does not show beside 3 and 30.
  EXPECT_THAT(Worn(), ElementsAre(3, 30));

  TapEach(game, {"Dress up", art::SkinName(4), "Hats"});
  // Skin 4 is only a preview here, yet its helmet already hides hat 30 and blocks its button. Done
  // without buying brings back skin 1 and the hat with it.
  EXPECT_THAT(Worn(), ElementsAre(3));
  EXPECT_FALSE(game.CanTap(Accessory(30)));
  game.TapWhenThere("Done");
  EXPECT_EQ(ShownSkin(), art::SkinName(1));
  EXPECT_THAT(Worn(), ElementsAre(3, 30));

  game.TapWhenThere("Dress up");
  EXPECT_TRUE(game.CanTap(Accessory(30)));
  // Three steps on from skin 1 lead to skin 4, which is bought this time and therefore stays after
  // Done.
  TapEach(game, {"NextSkin", "NextSkin", "NextSkin", "BuySkin", "Buy"});
  EXPECT_FALSE(game.CanTap("BuySkin"));
  game.TapWhenThere("Done");
  EXPECT_EQ(Preferences::GetInt("lastSkin"), 4);
  // The hat is still stored as chosen although it cannot be seen, which is what lets it return
  // with skin 1 at the end.
  EXPECT_EQ(Preferences::GetInt("selectedAccessory30"), 1);
  EXPECT_THAT(Worn(), ElementsAre(3));

  game.LoadScene(kSpiralSpire);
  game.Wait(0.2f);
  EXPECT_EQ(ShownSkin(), art::SkinName(4));
  EXPECT_THAT(Worn(), ElementsAre(3));

  game.LoadScene(0);
  TapEach(game, {"Dress up", art::SkinName(1), "Done"});
  EXPECT_EQ(Preferences::GetInt("lastSkin"), 1);
  EXPECT_THAT(Worn(), ElementsAre(3, 30));
}

TEST(Wardrobe, TheShopBlocksWhatTheSkinCannotWear) {
  ParkGame game;
  game.Wait(0.1f);
  const auto& shop = game.The<SkinsManager>();
  const auto hats = std::ranges::find(shop.accessoryRanges, "Hats", &shell::AccessoryRange::categoryName);
  ASSERT_EQ(shop.skinBlockDataArray.size(), 1u);
  const shell::SkinBlockData& astronaut = shop.skinBlockDataArray.front();
  EXPECT_EQ(astronaut.skinIndex, 4);
  EXPECT_EQ(astronaut.blockedAccessoryIndices.front(), hats->startIndex);
  // endIndex is itself a hat, so the blocked list has to include it as its last entry.
  EXPECT_EQ(astronaut.blockedAccessoryIndices.back(), hats->endIndex);
}

TEST(Wardrobe, ClosingOnASkinThatIsNotDressedYetKeepsTheOutfit) {
  ParkGame game;
  SaveAsWorn({20});
  game.TapWhenThere("Dress up");
  // Called directly instead of tapped, so that no frame runs between the change of skin and the
  // close. The new skin has had no chance to be dressed when the outfit is saved.
  game.The<SkinsManager>().NextSkin();
  game.The<SkinsManager>().SaveCustomizationOnClose();
  game.Wait(0.2f);
  EXPECT_EQ(ShownSkin(), art::SkinName(1));
  EXPECT_THAT(Worn(), ElementsAre(20));
}

TEST(Wardrobe, ASavedSkinThatIsNotOwnedGivesWayToTheHighestThatIs) {
  for (const int saved : {3, 99, -1}) {
    ParkGame game;
    // 99 is marked as owned but there is no such skin, so it must be passed over and 6 is the
    // highest that counts. The saved choice fails in three ways: 3 is not owned, 99 is too high
    // and -1 is negative.
    for (const int skin : {6, 99}) Preferences::SetInt(shell::SkinKey(skin), 1);
    Preferences::SetInt("lastSkin", saved);
    game.Wait(0.2f);
    EXPECT_EQ(ShownSkin(), art::SkinName(6));
  }
}

}  // namespace
}  // namespace tumble
