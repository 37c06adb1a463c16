/*
 * Checks how pickups appear on the field, count down, get reused and show their panels.
 * Field::Build lays out catalogue, player, camera and zones, and the derived fixtures choose how
 * many points a zone has and how tight the caps are. Spawning runs on game time, so the tests wait
 * for fixed spans, mostly 0.1 s past an attempt so that the check does not fall on the same
 * moment. An expired pickup's object can return as another spawn, so a reference to it does not
 * identify one spawn; spawnNumber() does.
 */
#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/catalogue_fixture.h"
#include "collect_steal/field/brainrot_spawn_manager.h"
#include "collect_steal/field/brainrot_spawner.h"
#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/test_game.h"

namespace tumble::collect_steal {
namespace {

/// A pickup as the scenes make one: sphere trigger, panel with picture, countdown, income and eight badges.
Template PickupTemplate() {
  // The function runs for each pickup made from the template, so every one gets its own panel,
  // texts and badges.
  return {"Pickup", [](Object& root) {
            root.Add<SphereCollider>();
            auto& pickup = root.Add<BrainrotSpawner>();
            pickup.enableLogging = false;
            Object& panel = root.AddChild("Panel", {0, 2, 0});
            pickup.canvas = MakeWorldCanvas(panel, {300, 300});
            pickup.brainrotImage = AddRect(panel, "Picture").object().Add<Image>();
            pickup.timerText = AddRect(panel, "Timer").object().Add<Label>();
            pickup.incomeText = AddRect(panel, "Income").object().Add<Label>();
            for (int i = 0; i < kRarityCount; ++i) pickup.rarityIndicators.push_back(panel.AddChild("Badge"));
          }};
}

/// The field: eight zones 30 m apart along +z, each with spawn points 8 m apart across x; a camera at the near end
/// looking down the field; the player with hands, away to the side.
struct Field : ::testing::Test {
  // The spawn points cover x from 0 upwards, so the player waits at least 100 m from each of them
  // and touches no pickup until a test moves it.
  static constexpr Vec3 kAway{-100, 0, 0};

  // Derived fixtures call this while their `game` member is being constructed. The members of this
  // base class exist by then, so the references stored here last.
  void Build(Scene& scene, int pointsPerZone) {
    TestCatalogue::Add(scene);
    player = AddWalker(scene, "Player", kAway);
    hands = player->Add<HoldManager>();
    hands->enableLogging = false;
    Object& eye = scene.Add("Camera", {0, 5, -10});
    eye.Add<Camera>();
    auto& manager = scene.Add("Field").Add<BrainrotSpawnManager>();
    manager.enableLogging = false;
    manager.brainrotSpawnerPrefab = PickupTemplate();
    manager.playerTransform = player;
    manager.holdManager = hands;
    // Listed in the order of the rarity numbers, since the loop below uses the index both as the
    // rarity and for the zone's place along z.
    std::array<Ref<Object>*, kRarityCount> zones{
        &manager.commonSpawnZone,    &manager.uncommonSpawnZone, &manager.rareSpawnZone,     &manager.mysticSpawnZone,
        &manager.legendarySpawnZone, &manager.cosmicSpawnZone,   &manager.mythicalSpawnZone, &manager.secretSpawnZone};
    for (int rarity = 0; rarity < kRarityCount; ++rarity) {
      Object& zone = scene.Add("Zone", {0, 0, 30.0f * rarity});
      // With 12 points they lie at x = 0, 8 and so on to 88. Neighbours are 8 m apart, more than
      // the 5 m that pickups must keep, so a taken point does not block the next one.
      for (int i = 0; i < pointsPerZone; ++i) zone.AddChild("Point", {8.0f * static_cast<float>(i), 0, 0});
      *zones[rarity] = zone;
    }
    spawns = manager;
  }

  BrainrotSpawnManager& manager() { return *spawns; }
  std::vector<Ref<BrainrotSpawner>> Live() { return manager().GetActiveSpawners(); }

  Ref<Object> player;
  Ref<HoldManager> hands;
  Ref<BrainrotSpawnManager> spawns;
};

struct WideField : Field {
  support::TestGame game{[this](Scene& scene) { Build(scene, 12); }};
};

TEST_F(WideField, FillsHalfASecondApartThenTopsUpEveryTwoSecondsWithinEveryCap) {
  game.Wait(0.1f);
  EXPECT_EQ(Live().size(), 1u);
  // Attempts at 0, 0.5, 1, 1.5 and 2 s make five pickups by 2.1 s.
  game.Wait(2);
  EXPECT_EQ(Live().size(), 5u) << "one attempt every 0.5 s while filling";
  game.Wait(3);
  // The tenth comes at 4.5 s; the field is then full, so the attempt due at 5 s adds nothing.
  EXPECT_EQ(Live().size(), 10u);

  int most = 0;
  // Four times the 60 s that a pickup starts with, so the field empties and refills repeatedly
  // while the caps and distances are checked.
  for (int second = 0; second < 240; ++second) {
    game.Wait(1);
    const auto live = Live();
    most = std::max<int>(most, std::ssize(live));
    EXPECT_LE(manager().ActiveCount(BrainrotRarity::Secret), 1);
    EXPECT_LE(manager().ActiveCount(BrainrotRarity::Mythical), 1);
    EXPECT_LE(manager().ActiveCount(BrainrotRarity::Legendary), 3);
    for (const auto& a : live) {
      for (const auto& b : live) {
        if (a != b) {
          EXPECT_GE(Distance(a->transform().position(), b->transform().position()), 5);
        }
      }
    }
  }
  // Equality checks both sides: the field does reach ten, and no sample found more.
  EXPECT_EQ(most, 10);
}

TEST_F(WideField, PickupsCountDownFromTheirLifetimeAndLeaveAtNothing) {
  game.Wait(0.1f);
  const Ref<BrainrotSpawner> first = Live().at(0);
  EXPECT_EQ(first->timerText->text(), "60");
  EXPECT_EQ(first->incomeText->text(), "$" + BrainrotSpawner::FormatNumber(first->GetIncomePerSecond()) + "/s");
  game.Wait(59.8f);
  EXPECT_TRUE(first->object().activeSelf());
  // About 0.1 s is left, and the text still shows 1, so a part of a second is rounded up.
  EXPECT_EQ(first->timerText->text(), "1");
  game.Wait(0.3f);
  EXPECT_FALSE(first->object().activeSelf());
}

TEST(PickupText, ShortensIncomesWithOneDecimal) {
  struct Case {
    float income;
    const char* text;
  };
  // The unit is chosen before rounding: 999.96 is below 1000, so it gets no K although it prints
  // as 1000.0. 3.25 million lies exactly between two decimals and goes up to 3.3M.
  for (const Case c :
       {Case{1.5f, "1.5"}, {999.96f, "1000.0"}, {1000, "1.0K"}, {2500, "2.5K"}, {3.25e6f, "3.3M"}, {4e9f, "4.0B"}}) {
    EXPECT_EQ(BrainrotSpawner::FormatNumber(c.income), c.text) << c.income;
  }
}

TEST_F(WideField, APickupThatExpiresDuringTheBarGivesNothingAndIsQueuedOnce) {
  game.Wait(0.1f);
  const Ref<BrainrotSpawner> pickup = Live().at(0);
  pickup->lifetimeTimer = 0.5f;
  player->transform().SetPosition(pickup->transform().position());
  game.Wait(0.3f);
  ASSERT_TRUE(hands->IsBusy());
  // Kept because the manager may reuse the object during the wait; a higher number then means that
  // the old spawn is gone even though the object is active.
  const int spawn = pickup->spawnNumber();
  game.Wait(1);
  EXPECT_FALSE(hands->HasBrainrot()) << "it left the field before the bar was full";
  EXPECT_TRUE(!pickup->object().activeSelf() || pickup->spawnNumber() > spawn);

  // The object comes back as another spawn; a reuse happens only once.
  for (int i = 0; i < 40; ++i) {
    game.Wait(0.5f);
    // An object queued twice for reuse would be handed out twice and stand in the list twice.
    for (const auto& each : Live()) EXPECT_EQ(std::ranges::count(Live(), each), 1);
  }
}

TEST_F(WideField, ABarLeftRunningCannotTakeTheSpawnThatReusedItsObject) {
  game.Wait(0.1f);
  const Ref<BrainrotSpawner> pickup = Live().at(0);
  player->transform().SetPosition(pickup->transform().position());
  game.Wait(0.3f);
  ASSERT_TRUE(hands->IsBusy());
  // It expires and is placed again at once, far from the player, as the manager would reuse it.
  pickup->Despawn();
  // No frame runs between Despawn() and the new set-up, so the hands never see the object inactive
  // on a frame. They can only notice the change from the spawn itself or its distance.
  pickup->object().SetActive(true);
  pickup->transform().SetPosition({200, 0, 200});
  pickup->InitializeSpawner(BrainrotRarity::Common);
  game.Wait(1);
  EXPECT_FALSE(hands->HasBrainrot()) << "the distant new spawn is not the player's";
  EXPECT_TRUE(pickup->object().activeSelf());
}

/// One point a zone and a cap of one a rarity.
struct NarrowField : Field {
  support::TestGame game{[this](Scene& scene) {
    Build(scene, 1);
    // Build has to come first, because it sets `spawns`, whose fields these pointers refer to.
    for (int* cap : {&spawns->maxCommonSpawners, &spawns->maxUncommonSpawners, &spawns->maxRareSpawners,
                     &spawns->maxMysticSpawners, &spawns->maxLegendarySpawners, &spawns->maxCosmicSpawners,
                     &spawns->maxMythicalSpawners, &spawns->maxSecretSpawners}) {
      *cap = 1;
    }
  }};
};

TEST_F(NarrowField, FallsBackToCommonWhenEveryRarityIsFullAndThenSpawnsNothing) {
  // One attempt every 0.5 s from 0 to 3.5 s makes eight, one for each rarity.
  game.Wait(4);
  EXPECT_EQ(Live().size(), 8u) << "every open rarity has its point free, so each attempt succeeds";
  // At 14 s the first pickups are still far from the end of their 60 s, so none leaves and makes
  // room.
  game.Wait(10);
  EXPECT_EQ(Live().size(), 8u);
  for (int rarity = 0; rarity < kRarityCount; ++rarity) {
    EXPECT_EQ(manager().ActiveCount(static_cast<BrainrotRarity>(rarity)), 1);
  }
}

TEST(SpawnSpacing, APointExactlyFiveMetresFromALivePickupServesButOneCloserDoesNot) {
  for (const float gap : {5.0f, 4.99f}) {
    SCOPED_TRACE(gap);
    Ref<BrainrotSpawnManager> manager;
    support::TestGame game([&](Scene& scene) {
      TestCatalogue::Add(scene);
      manager = scene.Add("Field").Add<BrainrotSpawnManager>();
      manager->enableLogging = false;
      manager->brainrotSpawnerPrefab = PickupTemplate();
      Object& zone = scene.Add("Zone");
      zone.AddChild("A", {0, 0, 0});
      zone.AddChild("B", {gap, 0, 0});
      manager->commonSpawnZone = zone;
    });
    game.TakeFaults();
    game.Wait(3);
    // At 5 m both points can be used. At 4.99 m whichever point is taken first blocks the other,
    // so one pickup is the most there can be.
    EXPECT_EQ(manager->GetActiveSpawners().size(), gap >= 5 ? 2u : 1u);
  }
}

TEST_F(WideField, ShowsOnlyTheNearestPickupsInFrontOfTheCamera) {
  game.Wait(6);
  ASSERT_EQ(Live().size(), 10u);
  manager().maxVisibleSpawners = 9;
  // Far more than the roughly 410 m from the camera to the last zone, so only the limit of nine
  // leaves a pickup out.
  manager().maxVisibilityDistance = 1000;
  // x = 44 is the middle of the points. From 200 m before the first zone, the whole field lies
  // within a narrow angle ahead.
  Camera::Main()->transform().SetPosition({44, 5, -200});
  game.Wait(0.2f);
  const auto live = Live();
  std::vector<std::pair<float, Ref<BrainrotSpawner>>> byDistance;
  const Vec3 eye = Camera::Main()->transform().position();
  for (const auto& each : live) byDistance.emplace_back(Distance(each->transform().position(), eye), each);
  std::ranges::sort(byDistance, {}, &std::pair<float, Ref<BrainrotSpawner>>::first);
  EXPECT_FALSE(byDistance.back().second->GetCanvas()->enabled()) << "the tenth nearest";
  EXPECT_TRUE(byDistance.front().second->GetCanvas()->enabled());
  EXPECT_EQ(manager().VisibleSpawners().size(), 9u);

  Camera::Main()->transform().SetRotation(Euler(90, 0, 0));
  // If the panels were chosen again while the camera looks down, at most one would remain, so nine
  // shows that the earlier choice was kept.
  manager().maxVisibleSpawners = 1;
  game.Wait(0.2f);
  EXPECT_EQ(manager().VisibleSpawners().size(), 9u) << "looking straight down changes nothing";

  Camera::Main()->transform().SetRotation(Euler(0, 180, 0));
  game.Wait(0.2f);
  EXPECT_TRUE(manager().VisibleSpawners().empty()) << "all behind the camera";
}

TEST_F(WideField, StopsAndStartsSpawningAndAPickupCanTurnItsOwnPanel) {
  game.Wait(1.1f);
  manager().StopSpawning();
  const size_t stocked = Live().size();
  game.Wait(3);
  EXPECT_EQ(Live().size(), stocked) << "live pickups stay, none comes";
  manager().StartSpawning();
  game.Wait(1.1f);
  EXPECT_GT(Live().size(), stocked);

  const Ref<BrainrotSpawner> pickup = Live().front();
  // Resets the panel so that the direction checked below comes from the call to UpdateBillboard()
  // alone.
  pickup->GetCanvas()->transform().SetRotation(Quat());
  // The player stands on the +x side, so a panel whose forward points away from it faces -x.
  player->transform().SetPosition(pickup->transform().position() + Vec3(10, 0, 0));
  pickup->UpdateBillboard();
  EXPECT_NEAR(Dot(pickup->GetCanvas()->transform().forward(), -kRight), 1, 1e-4f)
      << "forward points away from the player";
}

}  // namespace
}  // namespace tumble::collect_steal
