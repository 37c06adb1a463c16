/*
 * Runs a bot through a small yard and checks how it finds pickups, carries one and fills a slot.
 * The fixture bakes the walkable triangles first, then sets up the spawn zones, the slot and the
 * bot, and keeps references that the tests poke directly. The first test lets the bot roam and
 * watches its list of points change. The second steers it by hand through its target and counts
 * frames, since a catch reaches the hands some frames after it is taken.
 */
#include "collect_steal/bots/bot_hold_manager.h"
#include "collect_steal/bots/bot_storage_point.h"
#include "collect_steal/catalogue_fixture.h"
#include "collect_steal/field/brainrot_spawn_manager.h"
#include "collect_steal/field/brainrot_spawner.h"
#include "content/kits/bot_kit.h"
#include "platform/navigation/navigation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/test_game.h"

namespace tumble::collect_steal {
namespace {

Template Pickup() {
  return {"Pickup", [](Object& root) {
            root.Add<SphereCollider>();
            root.Add<BrainrotSpawner>().enableLogging = false;
            root.AddChild("Picture").Add<Image>();
            root.Get<BrainrotSpawner>()->brainrotImage = root.Find("Picture")->Get<Image>();
          }};
}

/// A walled-in yard of 40 m with a bot that carries, a bot slot at its edge, and an island out of reach. Common
/// pickups stand in the yard, Mystic ones too, Rare ones on the island.
struct Carriers : ::testing::Test {
  // These references stand before the game because members are initialised in order of
  // declaration, and the game's build function writes into them.
  Ref<course::BotConntrollerMovingToPoints> bot;
  Ref<BotHoldManager> hands;
  Ref<BotStoragePoint> slot;
  Ref<Object> waypoint;
  support::TestGame game{[this](Scene& scene) {
    TestCatalogue::Add(scene);
    std::vector<Vec3> walkable;
    // Two floors 40 m wide, centred 200 m apart, leave a gap of 160 m (from x = 20 to x = 180), so
    // the baked surface falls into two parts with no path between them.
    for (const Vec3 center : {Vec3(0, 0, 0), Vec3(200, 0, 0)}) {
      scene.Add("Floor", center).Add<BoxCollider>(Vec3(40, 1, 40), kDown * 0.5f).AppendTriangles(walkable);
    }
    Navigation::Bake(walkable);
    auto& field = scene.Add("Field").Add<BrainrotSpawnManager>();
    field.enableLogging = false;
    field.brainrotSpawnerPrefab = Pickup();
    field.commonSpawnZone = scene.Add("Common");
    field.commonSpawnZone->AddChild("A", {8, 0, 8});
    field.mysticSpawnZone = scene.Add("Mystic");
    field.mysticSpawnZone->AddChild("A", {-8, 0, 8});
    field.rareSpawnZone = scene.Add("Rare", {200, 0, 0});
    field.rareSpawnZone->AddChild("A");
    Object& slotObject = scene.Add("Bot slot", {0, 0, -15});
    slotObject.Add<SphereCollider>(1.2f).SetTrigger(true);
    slot = slotObject.Add<BotStoragePoint>();
    waypoint = scene.Add("Waypoint", {10, 0, -10});
    Object& start = scene.Add("Start", {-10, 0, -10});
    Object& holder = scene.Add("Bots");
    bot = kits::AddBot(holder, 0, scene.Add("Player", {0, 0, 100}), start);
    bot->Points = {waypoint, slotObject};
    hands = bot->object().Add<BotHoldManager>();
    // Comes last, when the points and the hold manager are in place.
    bot->object().SetActive(true);
  }};

  bool Listed(BrainrotRarity rarity) {
    return std::ranges::any_of(bot->Points, [&](const Ref<Object>& point) {
      // Entries may be null, and the waypoint and the slot carry no spawner, so both cases count
      // as no match.
      const auto pickup = point ? point->Get<BrainrotSpawner>() : nullptr;
      return pickup && pickup->GetRarity() == rarity;
    });
  }
};

TEST_F(Carriers, AddTheReachablePickupsToTheBotsPointsAfterItsOwn) {
  game.Wait(3);
  EXPECT_EQ(bot->Points.at(0), waypoint);
  EXPECT_EQ(bot->Points.at(1), Ref<Object>(slot->object()));
  EXPECT_TRUE(Listed(BrainrotRarity::Common));
  EXPECT_TRUE(Listed(BrainrotRarity::Mystic));
  EXPECT_FALSE(Listed(BrainrotRarity::Rare)) << "the island has no path";

  hands->onlyFirstThreeRarityZones = true;
  game.Wait(1.1f);
  EXPECT_FALSE(Listed(BrainrotRarity::Mystic));
  // Common pickups may all be gone at this moment, so their absence from the list is accepted when
  // none is active.
  EXPECT_TRUE(Listed(BrainrotRarity::Common) || !BrainrotSpawnManager::Instance->ActiveCount(BrainrotRarity::Common));
}

TEST_F(Carriers, HandTheirCatchToAnEmptyBotSlotOnlyOnceItsPictureHasCome) {
  // With these two switches the test alone decides the target; otherwise the bot's roaming could
  // change it between frames.
  bot->useExternalTargetControl = true;
  hands->manageSpawnerPoints = false;
  game.Wait(2);
  const auto pickups = BrainrotSpawnManager::Instance->GetActiveSpawners();
  ASSERT_FALSE(pickups.empty());
  bot->target = waypoint;
  Ref<BrainrotSpawner> pickup = pickups.front();
  const std::string key = pickup->GetImageKey();
  const BrainrotRarity rarity = pickup->GetRarity();
  // Dropping the cached picture forces a new load, which opens the gap between taking the pickup
  // and holding it that the next checks look into.
  BrainrotAssetManager::Instance->ReleaseAsset(key);
  pickup->CollectByBot(bot->object());
  EXPECT_FALSE(pickup->object().activeSelf());
  EXPECT_FALSE(hands->HasBrainrot()) << "the picture is on its way";

  bot->target = slot->object();
  game.Frames(1);
  EXPECT_FALSE(slot->HasBrainrot()) << "empty-handed until the picture comes";
  game.Frames(2);
  ASSERT_TRUE(hands->HasBrainrot());
  EXPECT_TRUE(Scene::Active().FindNamed("SpawnVisual")) << "the catch pops up where it was taken";
  const Ref<Object> held = Scene::Active().FindNamed("BotBrainrotVisualCanvas");
  ASSERT_TRUE(held);
  const Canvas& panel = *held->GetBelow<Canvas>();
  // The first matrix column's length is the world size of one panel unit along x. A panel 200
  // units wide at a scale of 0.005 would give 200 * 0.005 = 1 m.
  const float metres = panel.rect().size().x * Length(Vec3(panel.transform().matrix()[0]));
  EXPECT_NEAR(metres, 1, 0.01f) << "a panel built for a bot is a metre across";

  // A roaming bot shows that it has reached a point by choosing its next one: reaching the slot hands the catch over.
  bot->target = waypoint;
  game.Frames(1);
  bot->target = slot->object();
  game.Frames(1);
  EXPECT_TRUE(slot->HasBrainrot());
  EXPECT_EQ(slot->Rarity(), rarity);
  EXPECT_FALSE(hands->HasBrainrot());

  hands->PickupBrainrot(BrainrotSpawnManager::Instance->GetActiveSpawners().front().Get());
  game.Frames(3);
  // Going from the slot to the waypoint counts as having reached the slot again, this time with
  // something already in it.
  bot->target = waypoint;
  game.Frames(1);
  EXPECT_TRUE(hands->HasBrainrot()) << "a filled slot leaves the bot carrying";
}

}  // namespace
}  // namespace tumble::collect_steal
