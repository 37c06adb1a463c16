/*
 * Runs a small simulated scene and reads back phases, surface heights, panels, zone switches and
 * music. One fixture puts two zones under a shared LavaManager clock; the other has a pool with no
 * manager that times itself. A test lets game time pass, through RunTo or game.Wait, or moves the
 * walker, and then checks the result. The seconds and heights expected here are worked out from
 * the zones' durations, so a change there has to be carried into the tests. Time runs forward, so
 * the moments given to RunTo within a test must rise.
 */
#include "course_modes/lava/lava_cycle.h"

#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "platform/ui/label.h"
#include "support/test_game.h"

namespace tumble::course_modes {
namespace {

using Phase = LavaManager::LavaPhase;
using Difficulty = LavaManager::LavaDifficulty;

/// Two zones 100 m apart under one clock whose cycle lasts 7 s: wait 2, warn 1 + 1, flood 2, drain 1.
struct FloodingFlats : ::testing::Test {
  // The scene lambda given to game fills these members, so they are declared before it: members
  // are initialised in declaration order, and one declared after game could be reset once the
  // lambda had written to it.
  Ref<LavaManager> manager;
  std::vector<Ref<LavaModule>> zones;
  Ref<Object> walker;
  Ref<Object> countdown;
  Ref<Label> countdownText;
  Ref<Object> lavaPanel;
  std::vector<Ref<Object>> banners;
  support::TestGame game{[this](Scene& scene) {
    walker = scene.Add("Walker");
    walker->tag = "Player";
    Object& clock = scene.Add("Clock");
    manager = clock.Add<LavaManager>();
    // Equal minimum and maximum pin the wait to exactly 2 s; with a range, the phase offsets in
    // RunTo would not hold.
    manager->waitTimeMin = manager->waitTimeMax = 2;
    manager->previewMoveTime = manager->previewHoldTime = manager->lavaMoveTime = 1;
    manager->lavaHoldTime = 2;
    countdown = clock.AddChild("Countdown");
    countdownText = countdown->AddChild("Seconds").Add<Label>();
    manager->previewCountdownUI = countdown;
    manager->previewCountdownText = countdownText;
    manager->lavaUI = lavaPanel = clock.AddChild("LavaPanel");
    for (const char* name : {"Easy", "Medium", "Hard"}) banners.push_back(clock.AddChild(name));
    manager->lavaPhaseObjectEasy = banners[0];
    manager->lavaPhaseObjectMedium = banners[1];
    manager->lavaPhaseObjectHard = banners[2];
    for (const float x : {0, 100}) {
      Object& zone = scene.Add("Zone", {x, 0, 0});
      LavaModule& module = zone.Add<LavaModule>();
      // Both surfaces rest 0.2 m below the zone, the offset that Rise adds back, so a surface at
      // rest reads 0.
      module.preview = zone.AddChild("Preview", {0, -0.2f, 0});
      module.preview->Add<MeshRenderer>();
      module.lava = zone.AddChild("Lava", {0, -0.2f, 0});
      module.previewHeight = module.lavaHeight = 4;
      module.everyXCycles = 2;
      zones.push_back(module);
    }
    manager->lavaModules = zones;
  }};

  LavaModule& zone() { return *zones.front(); }
  float Rise(const Ref<Object>& surface) { return surface->transform().localPosition().y + 0.2f; }
  /// Runs to that many seconds into the cycle with this index.
  void RunTo(int cycle, float second) {
    // A failed ASSERT here ends RunTo alone; the calling test is marked as failed but goes on.
    ASSERT_TRUE(game.WaitUntil([&] { return manager->GetCycleIndex() == cycle; }, 30));
    // Running sums of the fixture's durations, 0, 2, 2 + 1, 3 + 1 and 4 + 2, looked up by the
    // numeric value of the phase, so they depend on the order of the enum.
    constexpr std::array kPhaseStarts{0.f, 2.f, 3.f, 4.f, 6.f};
    // Taking off the offset of the current phase gives the start of the cycle from any phase. If
    // the flood began at 14 s, the cycle began at 14 - 4 = 10 s, and second 5.9 means waiting
    // until 15.9 s.
    const float cycleStart =
        manager->GetPhaseStartTime() - kPhaseStarts.at(static_cast<int>(manager->GetCurrentPhase()));
    game.Wait(cycleStart + second - Time::Now());
  }
  bool Shown(const Ref<Object>& panel) { return panel->activeSelf(); }
};

// The manager draws the difficulty, so the full height is computed from the multiplier in force:
// with 0.7 it is 2.8 m, and the preview should stand at 1.4 m after 2.5 s.
TEST_F(FloodingFlats, WarnsThenFloodsToTheWarnedHeightScaledByTheCycleDifficulty) {
  struct Moment {
    float second;
    Phase phase;
    float preview, lava;  ///< Fractions of the full rise.
    const char* countdown;
  };
  // The countdown is the time left until the flood at 4 s, rounded up: 1.5 s left reads 2 and 0.5
  // s left reads 1. The lava is at full height as early as 4.1 s, while both surfaces sink
  // together in the last second.
  for (const Moment& m : {Moment{1, Phase::Wait, 0, 0, nullptr},
                          {2.5f, Phase::PreviewRise, 0.5f, 0, "2"},
                          {3.5f, Phase::PreviewHold, 1, 0, "1"},
                          {4.1f, Phase::LavaUpHold, 1, 1, nullptr},
                          {5.9f, Phase::LavaUpHold, 1, 1, nullptr},
                          {6.5f, Phase::LavaDescent, 0.5f, 0.5f, nullptr}}) {
    SCOPED_TRACE(m.second);
    RunTo(0, m.second);
    const float full = 4 * manager->GetLavaHeightMultiplier();
    EXPECT_EQ(manager->GetCurrentPhase(), m.phase);
    EXPECT_NEAR(Rise(zone().preview), m.preview * full, 0.1f);
    EXPECT_NEAR(Rise(zone().lava), m.lava * full, 0.1f);
    // Relies on the enum being declared in running order. The warning's renderer is on during the
    // wait as well and goes off at the flood, although its surface stays raised.
    EXPECT_EQ(zone().preview->Get<MeshRenderer>()->enabled(), m.phase < Phase::LavaUpHold);
    EXPECT_EQ(Shown(countdown), m.countdown != nullptr);
    if (m.countdown) {
      EXPECT_EQ(countdownText->text(), m.countdown);
    }
    const bool flooded = m.phase >= Phase::LavaUpHold;
    EXPECT_EQ(Shown(lavaPanel), flooded);
    for (int d = 0; d < 3; ++d) {
      EXPECT_EQ(Shown(banners[d]), flooded && d == static_cast<int>(manager->currentDifficulty));
    }
  }
  RunTo(1, 0.5f);
  EXPECT_FALSE(Shown(lavaPanel) || Shown(countdown));
}

// The set reaches size 3 only if the twelve cycles, about 78 s of game time, bring up each
// difficulty at least once.
TEST_F(FloodingFlats, DrawsEveryDifficultyAndScalesByItsPercent) {
  std::set<Difficulty> drawn;
  for (int cycle = 0; cycle < 12; ++cycle) {
    RunTo(cycle, 0.5f);
    drawn.insert(manager->currentDifficulty);
    const float percent = std::array{0.5f, 0.7f, 1.f}.at(static_cast<int>(manager->currentDifficulty));
    EXPECT_FLOAT_EQ(manager->GetLavaHeightMultiplier(), percent);
  }
  EXPECT_EQ(drawn.size(), 3);
}

// With everyXCycles at 2, index 3 would be the next bonus due, so four cycles show that it does
// not repeat. The bonus adds 0.5 m before scaling: at a multiplier of 0.7 the height is 3.15 m
// instead of 2.8 m.
TEST_F(FloodingFlats, UnderTheClockTheBonusComesOnceOnly) {
  zones.back()->everyXCycles = 0;
  for (int cycle = 0; cycle < 4; ++cycle) {
    SCOPED_TRACE(cycle);
    RunTo(cycle, 4.5f);
    EXPECT_EQ(zone().IsBonusCycle(), cycle == 1);
    EXPECT_FALSE(zones.back()->IsBonusCycle());
    EXPECT_FLOAT_EQ(zone().CurrentLavaHeight(), (cycle == 1 ? 4.5f : 4.f) * manager->GetLavaHeightMultiplier());
  }
}

// A zone switches on at a shorter distance than it switches off. The steps share state and their
// order matters: x = 33 leaves the near zone off when it was off and on when it was on.
TEST_F(FloodingFlats, FarZonesStopAndHideAndBetweenTheTwoDistancesKeepWhatTheyDid) {
  struct Step {
    float x;
    bool nearOn, farOn;
  };
  // At x = 70 the far zone is 30 m away and comes on; at 33 it is 67 m away and goes off. At 50
  // both zones are 50 m away, enough to switch off the near one.
  for (const Step& s : {Step{0, true, false},
                        {70, false, true},
                        {33, false, false},
                        {2, true, false},
                        {33, true, false},
                        {50, false, false}}) {
    SCOPED_TRACE(s.x);
    walker->transform().SetPosition({s.x, 0, 0});
    game.Frames();
    EXPECT_EQ(zones[0]->IsActiveLogic(), s.nearOn);
    EXPECT_EQ(zones[1]->IsActiveLogic(), s.farOn);
    EXPECT_EQ(zones[1]->lava->activeSelf(), s.farOn);
  }
  EXPECT_EQ(manager->PlayerModule(), zones[0]) << "far from both, the interface follows the first";
}

TEST_F(FloodingFlats, LeavingAZoneMidWarningTakesItsCountdownOffTheScreen) {
  RunTo(0, 2.5f);
  ASSERT_TRUE(Shown(countdown));
  walker->transform().SetPosition({50, 0, 0});
  game.Frames(2);
  EXPECT_FALSE(zone().IsPreviewPhase() || zone().IsLavaPhase());
  EXPECT_EQ(zone().PreviewCountdownSeconds(), 0);
  EXPECT_FALSE(Shown(countdown));

  // Only a few frames have passed, so the shared clock is still inside the warning that runs from
  // 2 s to 4 s.
  walker->transform().SetPosition({0, 0, 0});
  game.Frames(2);
  EXPECT_TRUE(Shown(countdown)) << "back in the zone, it takes up the clock at once";
  EXPECT_TRUE(zone().preview->activeSelf());
}

TEST_F(FloodingFlats, TheLavaMusicPlaysWhileThePlayerIsInAnyZone) {
  const auto tone = [] { return Ref<AudioClip>(Assets::Create<AudioClip>(std::vector<float>(16'000, 0.1f), 16'000)); };
  Object& speakers = Scene::Active().Add("Speakers");
  auto& calm = speakers.Add<AudioSource>();
  auto& danger = speakers.Add<AudioSource>();
  calm.clip = tone();
  danger.clip = tone();
  manager->defaultBackgroundMusic = calm;
  manager->lavaZoneMusic = danger;
  calm.Play();

  Object& volume = Scene::Active().Add("Volume");
  volume.Add<BoxCollider>();
  auto& trigger = volume.Add<LavaZoneTrigger>();
  // The test sets neither the trigger flag nor the manager; the LavaZoneTrigger has to see to both
  // by itself.
  game.Frames();
  EXPECT_TRUE(volume.Get<Collider>()->isTrigger());
  EXPECT_EQ(trigger.lavaManager, manager);

  struct Step {
    bool enters;
    bool lavaMusic;
  };
  // The count runs 1, 2, 1, 0, 0, and the lava music plays while it is above zero. Were the extra
  // exit to take it to -1, the next entry would give 0 and leave the music silent.
  for (const Step& s : {Step{true, true}, {true, true}, {false, true}, {false, false}, {false, false}}) {
    s.enters ? manager->PlayerEnteredLavaZone() : manager->PlayerExitedLavaZone();
    EXPECT_EQ(danger.IsPlaying(), s.lavaMusic);
    EXPECT_EQ(calm.IsPlaying(), !s.lavaMusic);
  }
  EXPECT_EQ(manager->PlayerZoneCount(), 0);
  manager->PlayerEnteredLavaZone();
  EXPECT_TRUE(danger.IsPlaying()) << "never counted below none";
}

/// A zone with no clock in the scene: wait 12 s, warn 1 + 1 s eased, flood 12 s, drain 2 s.
struct LonePool : ::testing::Test {
  Ref<LavaModule> pool;
  support::TestGame game{[this](Scene& scene) {
    Object& zone = scene.Add("Pool");
    // The 12 s wait and 12 s flood are not set here; they are the module's own defaults.
    pool = zone.Add<LavaModule>();
    pool->preview = zone.AddChild("Preview");
    pool->lava = zone.AddChild("Lava");
    pool->previewMoveTime = 1;
    pool->previewHoldTime = 1;
    // The drain takes lavaMoveTime / lavaSpeedMultiplier, here 4 / 2 = 2 s.
    pool->lavaMoveTime = 4;
    pool->lavaSpeedMultiplier = 2;
    pool->previewHeight = 2;
    pool->lavaHeight = 3;
    pool->everyXCycles = 2;
  }};
  float Rise(const Ref<Object>& surface) { return surface->transform().localPosition().y; }
};

TEST_F(LonePool, RunsItsOwnEasedCycleWithABonusEverySecondTime) {
  // The phases change at 12, 13, 14, 26 and 28 s. The first two waits add up to 12.25 s, a quarter
  // into the rise, where an even climb to 2 m would already be at 0.5 m. The later checks come at
  // 13.25, 14.25, 26.25 and 28.25 s.
  game.Wait(11.9f);
  EXPECT_FALSE(pool->IsPreviewPhase());
  game.Wait(0.35f);
  EXPECT_TRUE(pool->IsPreviewPhase());
  EXPECT_LT(Rise(pool->preview), 0.5f) << "eased: slow at first";
  EXPECT_NEAR(pool->PreviewCountdownSeconds(), 1.75f, 0.05f);
  game.Wait(1);
  EXPECT_FLOAT_EQ(Rise(pool->preview), 2);
  game.Wait(1);
  EXPECT_TRUE(pool->IsLavaPhase());
  EXPECT_FLOAT_EQ(Rise(pool->lava), 3);
  game.Wait(12);
  EXPECT_GT(Rise(pool->lava), 0);
  game.Wait(2);
  EXPECT_NEAR(Rise(pool->lava), 0, 0.001f) << "drained in 4 s / 2";
  EXPECT_FALSE(pool->IsLavaPhase());

  // The second cycle is the bonus one; the third is not.
  for (const float height : {3.5f, 3.f}) {
    ASSERT_TRUE(game.WaitUntil([&] { return pool->IsLavaPhase(); }, 30));
    // The bonus gives 3 + 0.5 m; without a manager there is no difficulty factor.
    EXPECT_FLOAT_EQ(Rise(pool->lava), height);
    // Without this wait the next pass would find the same flood still on.
    ASSERT_TRUE(game.WaitUntil([&] { return !pool->IsLavaPhase(); }, 30));
  }
}

TEST_F(LonePool, SwitchedOffItNeitherWarnsNorFloods) {
  pool->SetActiveLogic(false);
  // Longer than a whole cycle of 12 + 2 + 12 + 2 = 28 s.
  game.Wait(40);
  EXPECT_FALSE(pool->IsPreviewPhase() || pool->IsLavaPhase());
  EXPECT_FLOAT_EQ(Rise(pool->lava), 0);
  EXPECT_FALSE(pool->lava->activeSelf());
}

}  // namespace
}  // namespace tumble::course_modes
