/*
 * Builds houses with the kit and checks what the panels show and that slots can be told apart. The
 * first test fills one house slot and one bot slot and compares the texts on the screen, the
 * album's count included. The second builds the player's house and the bots' houses, buys floors
 * until there are five, and compares the slot ids before and after a restart. In both, the save
 * store, wallet and catalogue are added before any slot.
 */
#include "content/kits/collect_steal/house_kit.h"

#include <gmock/gmock.h>

#include <set>

#include "collect_steal/catalogue_fixture.h"
#include "collect_steal/house/house_manager.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "content/art/scenery.h"
#include "content/kits/wallet_kit.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/environment.h"
#include "support/test_game.h"

namespace tumble::kits {
namespace {

using collect_steal::BrainrotRarity;
using ::testing::Contains;

/// Two slots of a house floor and a bot's slot, as the kit makes them, in front of a camera; the album on the screen.
void BuildPanels(Scene& scene) {
  scene.Add("Saves").Add<collect_steal::SaveManagerEscape>().enableLogging = false;
  shell::MoneyManager& wallet = AddWallet(scene);
  collect_steal::TestCatalogue::Add(scene);
  auto& light = scene.Add("Light").Add<Environment>();
  light.lighting.toSun = {0.4f, 0.8f, -0.45f};
  art::AddExpanse(scene, "Ground", {}, art::materials::Patterned(), art::palette::kSand);
  Rect& hud = art::ui::AddScreen(scene, "Hud");
  AddAlbum(scene, hud, 24);

  Object& root = scene.Add("House");
  auto& house = root.Add<collect_steal::HouseManager>();
  house.moneyManager = wallet;
  house.enableLogging = false;
  Object& floor = root.AddChild("Floor 1");
  house.floor1Object = floor;
  AddStorageSlot(floor, "Slot A", {-1.6f, 0, 0}, wallet, {.moneyPad = true});
  // Stays empty throughout the test, so that an unfilled panel can be checked beside the filled
  // one.
  AddStorageSlot(floor, "Slot B", {1.6f, 0, 0}, wallet);
  AddBotSlot(scene.Add("Bot floor", {5, 0, 0}), "Bot slot", {});
  scene.Add("Camera", {1.5f, 3.2f, -7}).Add<Camera>();
}

TEST(HouseKit, APanelReadsWhatItsSlotHoldsAndTheAlbumCountsIt) {
  support::TestGame game(BuildPanels, {.size = {1280, 720}});
  game.Frames(3);
  auto& slot = *Scene::Active().FindNamed("Slot A")->Get<collect_steal::StoragePoint>();
  // The panel does not show the 6.5 given here but 1.5 times that, 9.75, which is rounded to
  // $9.8/s. The bot's panel shows its 30 unchanged.
  slot.InstallBrainrot("Rare_rare_a", BrainrotRarity::Rare, "rare_a", 6.5f, 2);
  auto& bot = *Scene::Active().FindNamed("Bot slot")->Get<collect_steal::BotStoragePoint>();
  bot.InstallBrainrotFromBot(BrainrotRarity::Legendary, "legendary_b", 30);
  // Gives the panels time to take up the new contents and the picture time to load before anything
  // is read.
  game.Wait(3);
  const std::vector<std::string> texts = game.Texts();
  EXPECT_THAT(texts, Contains("$9.8/s"));
  EXPECT_THAT(texts, Contains("$19.5"));
  EXPECT_THAT(texts, Contains("$180.0"));
  EXPECT_THAT(texts, Contains("Rare"));
  EXPECT_THAT(texts, Contains("Legendary"));
  EXPECT_THAT(texts, Contains("$30.0"));
  EXPECT_FALSE(Scene::Active().FindNamed("Slot B")->Find("Panel/Upgrade")->IsActive())
      << "an empty slot offers nothing";
  EXPECT_TRUE(slot.brainrotImage->sprite().texture);

  game.Tap("Album");
  // Two collectibles are on show, but only the one in the player's slot counts; the bot's
  // Legendary does not. The 24 is the total passed to AddAlbum.
  EXPECT_THAT(game.Texts(), Contains("1/24"));
}

}  // namespace
}  // namespace tumble::kits

namespace tumble::kits {
namespace {

TEST(HouseKit, EverySlotOfAStackOfFiveFloorsKeepsAnIdOfItsOwn) {
  support::TestGame game([](Scene& scene) {
    scene.Add("Saves").Add<collect_steal::SaveManagerEscape>().enableLogging = false;
    shell::MoneyManager& wallet = AddWallet(scene);
    collect_steal::TestCatalogue::Add(scene);
    AddPlayerHouse(scene, wallet, {.moneyPads = true});
    AddBotHouses(scene);
  });
  // Collects the ids of all floors into one set, so two slots with the same id, even on different
  // floors, make it smaller than the number of slots.
  const auto ids = [] {
    std::set<int> found;
    for (const auto& [floor, slots] : collect_steal::HouseManager::Instance->floorStoragePoints) {
      for (const Ref<collect_steal::StoragePoint>& slot : slots) found.insert(slot->storagePointId);
    }
    return found;
  };
  game.Frames(2);
  collect_steal::HouseManager& house = *collect_steal::HouseManager::Instance;
  // Enough money that no purchase in the loop below is refused for its price.
  house.moneyManager->Bucks = 1'000'000'000;
  while (house.CurrentFloorCount() < 5 || !house.CanPurchaseNewFloor()) house.OnPurchaseFloorClicked();
  game.Frames(2);
  const std::set<int> before = ids();
  // Eight slots on the first floor and six on each of the four above it: 8 + 24 = 32.
  EXPECT_EQ(before.size(), 8u + 4 * 6u);
  // Checked separately because a single slot left at -1 would still count as one distinct id and
  // keep the size at 32.
  EXPECT_FALSE(before.contains(-1)) << "every slot has been shown";

  game.Restart();
  game.Frames(2);
  // No floor is bought after the restart, so the same 32 ids must come back without another
  // purchase. An id that changed would no longer match its slot from the run before.
  EXPECT_EQ(ids(), before);
  EXPECT_EQ(collect_steal::BotHouseManager::Instance->HouseCount(), 4);
}

}  // namespace
}  // namespace tumble::kits
