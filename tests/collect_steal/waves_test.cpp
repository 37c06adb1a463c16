/*
 * Sends waves across a field between two lines and checks their speed, their kill zone and the
 * order in which the kinds appear. The manager launches waves by itself as time passes, and the
 * tests watch its active list and its flag for the first slow wave's arrival. A Ref to a wave
 * tests false once the wave is gone, which is how a test sees that it has left the field.
 */
#include "collect_steal/waves/waves.h"

#include "course/kill_zones.h"
#include "platform/physics/collider.h"
#include "support/test_game.h"

namespace tumble::collect_steal {
namespace {

/// A wave as the scenes make one: a box trigger with its own kind.
Template WaveTemplate(WaveType type) {
  // The kind is captured by value because the template is used after this function has returned.
  return {"Wave", [type](Object& root) {
            root.Add<BoxCollider>(Vec3(28, 12, 4));
            root.Add<Wave>().waveType = type;
          }};
}

/// Start and end lines 100 m apart and the four kinds of wave.
struct Waves : ::testing::Test {
  // Must stay above game: members are initialized in this order, and building the scene inside
  // game assigns manager.
  Ref<WaveSpawnManager> manager;
  bool waitForFirst = true;
  support::TestGame game{[this](Scene& scene) {
    auto& waves = scene.Add("Waves").Add<WaveSpawnManager>();
    waves.zoneStart = scene.Add("Start", {0, 0, 100});
    waves.zoneEnd = scene.Add("End", {0, 0, 0});
    waves.waveSuperSlowPrefab = WaveTemplate(WaveType::SuperSlow);
    waves.waveMediumPrefab = WaveTemplate(WaveType::Medium);
    waves.waveHardPrefab = WaveTemplate(WaveType::Hard);
    waves.waveEpicPrefab = WaveTemplate(WaveType::Epic);
    waves.enableLogging = false;
    manager = waves;
  }};

  int Count(WaveType type) {
    return static_cast<int>(
        std::ranges::count_if(manager->GetActiveWaves(), [&](const Ref<Wave>& wave) { return wave->Type() == type; }));
  }
};

TEST_F(Waves, HoldTheFastKindsBackUntilTheFirstSlowWaveHasCrossed) {
  game.Frames(1);
  EXPECT_EQ(Count(WaveType::SuperSlow), 1);
  EXPECT_EQ(Count(WaveType::Medium), 1);
  const Ref<Wave> first = manager->GetActiveWaves().front();
  ASSERT_TRUE(first->object().Get<course::kill>()) << "a wave carries the kill zone";
  EXPECT_TRUE(first->object().Get<Collider>()->isTrigger());

  game.Wait(25);
  // The wave was launched at the start, so the clock serves as its age: after about 25 s it stands
  // near 100 - 2 * 25 = 50, halfway across.
  EXPECT_NEAR(first->transform().position().z, 100 - 2 * Time::Now(), 0.2f) << "2 m/s down the field";
  EXPECT_EQ(Count(WaveType::Hard) + Count(WaveType::Epic), 0);
  // The whole crossing takes 100 / 2 = 50 s and about 25 have passed, so 30 more are enough.
  ASSERT_TRUE(game.WaitUntil([&] { return manager->HasFirstSuperSlowWaveReachedEnd(); }, 30));
  EXPECT_FALSE(first);
  const float unlocked = Time::Now();
  ASSERT_TRUE(game.WaitUntil([&] { return Count(WaveType::Epic) > 0; }, 16));
  EXPECT_GE(Time::Now() - unlocked, 5);
  ASSERT_TRUE(game.WaitUntil([&] { return Count(WaveType::Hard) > 0; }, 21));
  EXPECT_GE(Time::Now() - unlocked, 10 - 5 - 1) << "a Hard wave takes 10 s to cross, so it may be seen late";
}

TEST_F(Waves, AMislabelledTemplateMovesAtItsLaunchSpeedAndUnlocksNothing) {
  game.Frames(1);
  // Clears the waves launched so far and stops the loops, so that front() below is the wave
  // spawned here.
  manager->DestroyAllWaves();
  manager->StopAllSpawning();
  // The template says Medium while the launch asks for SuperSlow. The speed must follow the
  // launch, and the wave must not count as the first slow one.
  manager->waveSuperSlowPrefab = WaveTemplate(WaveType::Medium);
  manager->SpawnWave(WaveType::SuperSlow);
  const Ref<Wave> wave = manager->GetActiveWaves().front();
  const float start = Time::Now();
  game.Wait(10);
  EXPECT_NEAR(wave->transform().position().z, 100 - 2 * (Time::Now() - start), 0.2f);
  // With the 10 s before, this makes 55 s, past the 50 s that the crossing takes at 2 m/s.
  game.Wait(45);
  EXPECT_FALSE(wave);
  EXPECT_FALSE(manager->HasFirstSuperSlowWaveReachedEnd());
}

TEST(WavesWithoutWaiting, StartEveryLoopAtOnceWithTheFirstWaveOneIntervalLater) {
  Ref<WaveSpawnManager> manager;
  support::TestGame game([&](Scene& scene) {
    manager = scene.Add("Waves").Add<WaveSpawnManager>();
    manager->waitForFirstSuperSlowWave = false;
    // At 2 m/s a slow wave would need 150 s for this field, longer than the whole test, so the
    // Epic wave below cannot be owed to a finished crossing.
    manager->zoneStart = scene.Add("Start", {0, 0, 300});
    manager->zoneEnd = scene.Add("End");
    manager->waveSuperSlowPrefab = WaveTemplate(WaveType::SuperSlow);
    manager->waveMediumPrefab = WaveTemplate(WaveType::Medium);
    manager->waveEpicPrefab = WaveTemplate(WaveType::Epic);
    // The range is the wrong way round and the Hard template is left unset. Both are reported at
    // the start, yet the Hard loop still gets as far as trying to spawn.
    manager->spawnIntervalHard = {30, 10};
  });
  EXPECT_TRUE(game.Logged("[WaveSpawnManager] Prefab for Hard wave is not assigned!"));
  EXPECT_TRUE(game.Logged("Invalid spawn interval range for Hard: min (30) is greater than max (10)!"));
  const auto epics = [&] {
    return std::ranges::count_if(manager->GetActiveWaves(), [](const auto& w) { return w->Type() == WaveType::Epic; });
  };
  game.Wait(4.9f);
  EXPECT_EQ(epics(), 0);
  // Together with the wait above, the first Epic wave is due between 4.9 and 15.1 s.
  ASSERT_TRUE(game.WaitUntil([&] { return epics() > 0; }, 10.2f));
  ASSERT_TRUE(game.WaitUntil([&] { return game.Logged("Cannot spawn Hard wave - prefab is null"); }, 31));
}

}  // namespace
}  // namespace tumble::collect_steal
