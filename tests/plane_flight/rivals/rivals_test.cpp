/*
 * Plays the rivals through their whole cycle on the arena: they are spawned on plots, build a
 * plane, fly, crash and are replaced, and the player's rockets hunt them. Some tests leave the
 * arena's own rivals to their walkers and wait for states to change. Others place a LoneRival and
 * call AdvanceStep themselves, so that a plane is complete and in flight without waiting for it to
 * grow. The assembler completes the plane and starts the driver, and the end of the flight comes
 * back to the block as its Crashed state.
 */
#include "plane_flight/plane/rocket.h"
#include "plane_flight/rivals/rival_arena.h"

#include <set>

namespace tumble::plane_flight {
namespace {

using testing::RivalArena;

// Sorted, so that comparisons do not depend on the order in which rivals are found. Two rivals on
// one plot stay in the list as two equal names, which the tests count.
std::vector<std::string> RivalNames() {
  std::vector<std::string> names;
  for (const Ref<BotBlock>& rival : RivalArena::Rivals()) {
    if (!rival->object().IsDoomed()) names.push_back(rival->object().name);
  }
  std::ranges::sort(names);
  return names;
}

/// A rival of the arena's template on a spawn point of its own, which no walker builds: the test drives it.
struct LoneRival {
  explicit LoneRival(RivalArena& arena, Vec3 at) {
    point = Scene::Active().Add("LoneSpawn", at);
    Object& root = Spawn(arena.Rival(), {.position = at});
    block = root.Get<BotBlock>();
    assembler = root.Get<AirplaneAssembler>();
    assembler->library = arena.planes;
    // The template sets the arena's blueprints. Clearing them keeps the block from putting a
    // blueprint's speed in place of the ones set below.
    block->library = nullptr;
    arena.game.Frames(1);  // past the bootstrap's own plane
    // The spawn point must be known before the cycle begins, and the speeds are set after it, so
    // that they are the ones in force when the flight starts.
    block->ConfigureSpawnPoints(point, arena.flight);
    block->BeginCycle();
    driver = block->flight;
    driver->forwardSpeed = 28;
    driver->fallSpeed = -12;
  }
  float Z() const { return driver->transform().position().z; }
  Vec3 At() const { return driver->transform().position(); }

  Ref<Object> point;
  Ref<BotBlock> block;
  Ref<AirplaneAssembler> assembler;
  Ref<BotFlightDriver> driver;
};

TEST(RivalArena, RivalsTakeTheOuterPlotsAndThePlayerTheMiddleOne) {
  RivalArena arena;
  EXPECT_EQ(RivalNames(), std::vector<std::string>{"BlockBot_0"}) << "the first comes at once";
  // Long enough for the other rivals, which do not come in the first moment.
  arena.game.Wait(4.1f);
  EXPECT_EQ(RivalNames(), (std::vector<std::string>{"BlockBot_0", "BlockBot_4", "BlockBot_5"}))
      << "a sixth spawn point makes a third rival, and four asked for change nothing";
  EXPECT_NEAR(Distance(arena.walker->transform().position(), arena.standPoints[2]->transform().position()), 0, 1e-4f);
  EXPECT_EQ(arena.builder->spawnZone, arena.plots[2]);
  const Ref<BotBlock> rival = RivalArena::RivalOn(4);
  EXPECT_EQ(rival->object().transform().position(), arena.planePoints[4]->transform().position());
  EXPECT_EQ(rival->movementController->player, arena.walker) << "its walker knows the player";
  EXPECT_EQ(rival->_state, BotBlock::State::Assembling);
  EXPECT_EQ(rival->airplaneRoot->children().size(), 1u) << "the bootstrap's plane replaced the first";

  // Five standing points gave slot 2 and two give slot 1, the middle rounded down in both cases.
  arena.spawner->controllerSpawnPoints.resize(2);
  EXPECT_EQ(arena.spawner->PlayerSlot(), 1) << "two standing points give the player the second plot";
}

TEST(RivalArena, FewerRivalsAskedForOrAPointOnThePlayersPlotLeaveOutTheirPlots) {
  struct Case {
    int botsToSpawn;
    bool pointOnPlayersPlot;
    std::vector<std::string> rivals;
  };
  for (const Case& each : {Case{1, false, {"BlockBot_0"}}, Case{4, true, {"BlockBot_4", "BlockBot_5"}}}) {
    RivalArena arena([&](RivalArena& field, Scene&) {
      field.spawner->botsToSpawn = each.botsToSpawn;
      // Only a few centimetres from the middle plot, so the point counts as the player's and its
      // rival is left out. The course runs after the arena's own set-up, so the point already
      // exists.
      if (each.pointOnPlayersPlot) field.planePoints[0]->transform().SetPosition({0.1f, 90, 0.1f});
    });
    arena.game.Wait(4.1f);
    EXPECT_EQ(RivalNames(), each.rivals);
  }
}

TEST(RivalArena, TheFirstVisitBeforeThePlaneIsSavedHasNoRivalsAndLeavesThePlayerBe) {
  Ref<Object> player;
  support::TestGame game([&](Scene& scene) {
    player = scene.Add("Walker", {5, 90, -30});
    auto& set = scene.Add("SpawnManager").Add<SpawnManager>();
    set.playerControllerRoot = player;
    set.moveMainPlayerKcmAtSpawn = true;
    set.botPrefab = {"BlockBot", [](Object& root) { root.Add<BotBlock>(); }};
    // The same object serves as plot and plane point, spaced like the arena's row from -52 to 52.
    // No plane of the player's is given, and that alone must keep the spawner idle.
    for (int i = 0; i < 5; ++i) {
      set.playerSpawnZones[i] = set.planeSpawnPoints[i] = scene.Add("Plot", {26.0f * (i - 2), 90, 0});
    }
  });
  game.Wait(3);
  EXPECT_TRUE(RivalNames().empty());
  // Unmoved although moving the player at spawn is switched on.
  EXPECT_EQ(player->transform().position(), Vec3(5, 90, -30));
}

TEST(RivalPlane, GrowsPartByPartTakesOffAndIsReplacedByExactlyOneSuccessorThoughItCrashesTwice) {
  RivalArena arena([](RivalArena&, Scene& scene) { RivalArena::Wall(scene, "Cliff", 400, 420, true); });
  const Ref<BotBlock> rival = RivalArena::RivalOn(0);
  const Ref<AirplaneAssembler> assembler = rival->assembler;
  ASSERT_TRUE(assembler->descriptor);
  EXPECT_EQ(RivalArena::Shown(*assembler), 0) << "a new plane is all hidden";
  const Vec3 spawn = arena.planePoints[0]->transform().position();

  int shown = 0;
  std::vector<int> growth;
  ASSERT_TRUE(arena.game.WaitUntil(
      [&] {
        // Records a count only when it changes. A skipped part, two parts at once or a part hidden
        // again would all show in the list.
        if (const int now = RivalArena::Shown(*assembler); now != shown) growth.push_back(shown = now);
        return rival->flight->_inFlight;
      },
      40));
  EXPECT_EQ(growth, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "one part at a time, in order";
  EXPECT_FALSE(rival->botActorToToggle->activeSelf()) << "the walker is hidden in flight";

  // Still within the 3 s for which a plane holds its height after take-off.
  arena.game.Wait(2.5f);
  const Vec3 early = rival->flight->transform().position();
  EXPECT_NEAR(early.y, spawn.y, 0.05f) << "it holds its height at first";
  EXPECT_GT(early.z, spawn.z + 20) << "and flies off down the course";

  ASSERT_TRUE(arena.game.WaitUntil([&] { return rival->_state == BotBlock::State::Crashed; }, 30));
  EXPECT_LT(rival->flight->transform().position().z, 401) << "the cliff stopped it";
  // Both calls report a crash that has already been dealt with. If either were taken for a new
  // one, a second successor would appear on the plot.
  rival->flight->Crash();  // a rocket's further touch
  rival->OnCrash();

  arena.game.Wait(4.1f);
  EXPECT_FALSE(RivalArena::RivalOn(0)) << "the crashed rival removes itself";
  // Together with the wait before it this makes 8.1 s since the crash, just past the moment when
  // the successor comes.
  arena.game.Wait(4);
  const auto successors = std::ranges::count(RivalNames(), std::string("BlockBot_0"));
  EXPECT_EQ(successors, 1) << "8 s after the crash, one successor on the same plot";
  const Ref<BotBlock> successor = RivalArena::RivalOn(0);
  ASSERT_TRUE(successor);
  EXPECT_EQ(successor->_state, BotBlock::State::Assembling);
  EXPECT_EQ(successor->airplaneRoot->transform().position(), spawn);
  // A second successor that came late would show up here.
  arena.game.Wait(8);
  EXPECT_EQ(std::ranges::count(RivalNames(), std::string("BlockBot_0")), 1);
}

TEST(RivalPlane, TenMinutesUnattendedKeepOneRivalOnEachPlotAndLeaveNothingBehind) {
  RivalArena arena([](RivalArena&, Scene& scene) { RivalArena::Wall(scene, "Cliff", 900, 920, true); });
  arena.game.Wait(5);
  // Counted once the first rivals are all there, so that later growth can be put down to what
  // crashes leave behind.
  const size_t roots = Scene::Active().roots().size();
  std::set<uint64_t> seen;
  int most = 0;
  for (int second = 0; second < 600; ++second) {
    arena.game.Wait(1);
    for (const int plot : {0, 4, 5}) {
      const std::string name = fmt::format("BlockBot_{}", plot);
      most = std::max(most, static_cast<int>(std::ranges::count(RivalNames(), name)));
    }
    // Successors carry the same name, so the serial number is what tells one rival from the next.
    for (const Ref<BotBlock>& rival : RivalArena::Rivals()) seen.insert(rival->serial());
  }
  EXPECT_EQ(most, 1) << "never two rivals on one plot";
  // 3 * 8 = 24 different rivals in 600 s, which leaves each plot up to 75 s for a cycle.
  EXPECT_GE(seen.size(), 3u * 8) << "each plot saw a rival build, fly and crash again and again";
  EXPECT_LE(Scene::Active().roots().size(), roots + 12) << "scattered parts go; only the latest are still about";
}

TEST(RivalPlane, ShowsItsPartsInTheTemplatesOrderAndCompletesOnce) {
  RivalArena arena;
  LoneRival rival(arena, {0, 91, -200});
  auto& order = rival.assembler->descriptor->buildOrder;
  // Reversed, the list no longer agrees with the order of the children, so the checks below prove
  // that the list decides. Its first entry is now Part5.
  std::ranges::reverse(order);
  // An entry that names another copy's part is found in this plane by its path.
  Object& other = Spawn(RivalArena::Plane("Glider", 6), {.position = Vec3(0, 91, -300)});
  const Ref<Object> ownFirst = order[0];
  // Has the same path as this plane's own Part5 but belongs to the other copy. The first step must
  // show the own part and write it into the list.
  order[0] = other.Find("Part5");

  // Five of the six parts. None of these steps may report the plane complete; the sixth does.
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(rival.assembler->AdvanceStep());
    EXPECT_TRUE(order[i]->activeSelf());
    EXPECT_TRUE(order[i]->IsWithin(*rival.assembler->currentInstanceRoot));
    EXPECT_EQ(RivalArena::Shown(*rival.assembler), i + 1);
  }
  EXPECT_EQ(order[0], ownFirst) << "the list now names this plane's part";
  EXPECT_TRUE(rival.assembler->AdvanceStep()) << "the last part completes the plane";
  EXPECT_EQ(rival.assembler->state, AirplaneAssembler::AsmState::ReadyToFly);
  EXPECT_TRUE(rival.driver->_inFlight);
  EXPECT_EQ(rival.driver->detachableRoot, rival.assembler->currentInstanceRoot);

  arena.game.Wait(2);
  rival.driver->Crash();
  // All parts are still shown, so the step reports a whole plane again. That must not start a
  // flight or lead the block out of its Crashed state.
  EXPECT_TRUE(rival.assembler->AdvanceStep()) << "still whole";
  EXPECT_FALSE(rival.driver->_inFlight) << "and the crashed plane does not fly again";
  EXPECT_EQ(rival.block->_state, BotBlock::State::Crashed);
}

TEST(RivalPlane, TheWalkersEntryShowsAPartAtOnceAndSetsTheRestGrowing) {
  RivalArena arena;
  LoneRival rival(arena, {0, 91, -200});
  const BuildTrigger& trigger = *rival.block->object().Find("BuildZone")->Get<BuildTrigger>();
  // The zone reaches 10 m to each side of (0, -200), so this puts the walker inside it without a
  // walk.
  rival.block->botActorToToggle->transform().SetPosition({4, 90, -198});
  arena.game.Frames(2);
  // The first part comes with the entry itself. The other five then grow by themselves, with no
  // further call from the test.
  EXPECT_EQ(RivalArena::Shown(*rival.assembler), 1);
  EXPECT_TRUE(rival.assembler->IsRevealing());
  EXPECT_TRUE(trigger._used);
  EXPECT_TRUE(trigger.oneShot);
  arena.game.Wait(3.1f);
  EXPECT_FALSE(trigger.oneShot) << "from now on every entry shows a part";
  ASSERT_TRUE(arena.game.WaitUntil([&] { return rival.driver->_inFlight; }, 20));
  EXPECT_EQ(RivalArena::Shown(*rival.assembler), 6);
  EXPECT_FALSE(rival.driver->meshCombiner->IsPartCombined(*rival.assembler->descriptor->buildOrder.back()))
      << "the last part is drawn on its own";
}

TEST(RivalAutopilot, TurnsAwayFromARidgeAsideThenDriftsBackAndFliesOnUntilTheStartZoneEnds) {
  RivalArena arena([](RivalArena&, Scene& scene) {
    Object& ridge = scene.Add("Ridge", {12, 100, 200});
    ridge.SetLayer(plane_build::layers::Map());
    ridge.Add<BoxCollider>(Vec3(8, 40, 40));
  });
  // The plane starts in the middle, and the ridge takes up x from 8 to 16 and z from 180 to 220,
  // on its right.
  LoneRival rival(arena, {0, 91, 60});
  rival.driver->tileLength = 100;
  // Steps until the plane is complete. The last step also starts the flight, so no time passes
  // between building and take-off.
  while (!rival.assembler->AdvanceStep()) {
  }
  float reached = 0, leftmost = 0, heightAt2s = 0;
  ASSERT_TRUE(arena.game.WaitUntil(
      [&] {
        // Returns before sampling once the flight is over, so reached keeps the last position in
        // the air and not the one after the rival has been dealt with.
        if (!rival.driver->_inFlight) return true;
        reached = rival.Z();
        leftmost = std::min(leftmost, rival.At().x);
        // Keeps the last height seen before 2.9 s, just short of the end of the 3 s hold.
        if (Time::Now() - rival.driver->_flightStartTime < 2.9f) heightAt2s = rival.At().y;
        return false;
      },
      20));
  EXPECT_EQ(heightAt2s, 91) << "it holds its height for 3 s";
  EXPECT_LT(leftmost, -3) << "it turned away from the ridge on its right";
  EXPECT_GT(rival.driver->transform().position().x, leftmost + 1) << "and drifted back toward the middle";
  // From z = 60 the flight ends near 360. The limit ends the cycle in the same Crashed state as an
  // impact, but the parts stay on the plane.
  EXPECT_NEAR(reached - 60, 300, 1) << "three tiles of 100 m, while the player builds";
  EXPECT_EQ(RivalArena::Shown(*rival.assembler), 6) << "the limit scatters nothing";
  EXPECT_EQ(rival.assembler->currentInstanceRoot->parent(), rival.driver->planeRoot);
  EXPECT_EQ(rival.block->_state, BotBlock::State::Crashed);
}

TEST(RivalAutopilot, ACrashVolumeOfTheCourseCrashesARivalThatFliesIntoIt) {
  RivalArena arena([](RivalArena&, Scene& scene) {
    Object& gorge = scene.Add("Gorge", {0, 95, 200});
    // A trigger has no solid surface to hit, so the crash has to come from the component on it.
    gorge.Add<BoxCollider>(Vec3(60, 30, 10)).SetTrigger(true);
    gorge.Add<CrashTriggerPlayer>();
  });
  LoneRival rival(arena, {0, 91, 60});
  while (!rival.assembler->AdvanceStep()) {
  }
  // Taken before the crash, so that the thrown-off parts can be checked on this very plane.
  const Ref<Object> plane = rival.assembler->currentInstanceRoot;
  ASSERT_TRUE(arena.game.WaitUntil([&] { return rival.driver->HasCrashed(); }, 10));
  EXPECT_NEAR(rival.Z(), 60, 0.01f) << "parked again on its spawn point";
  EXPECT_EQ(plane->children().size(), 0u) << "every part was thrown off";
  EXPECT_EQ(rival.block->_state, BotBlock::State::Crashed);
}

TEST(RivalPlane, BlueprintsGiveTheSpeedAndARoundRobinLibraryAlwaysTheFirst) {
  struct Case {
    float override;
    float speed;
  };
  RivalArena arena;
  arena.blueprints->mode = VariantSelectMode::RoundRobin;
  int spawned = 0;
  // An override counts only above zero: 0 and -5 fall back to the first blueprint's 22, while 50
  // replaces it.
  for (const Case& each : {Case{0, 22}, Case{-5, 22}, Case{50, 50}}) {
    // Each rival stands 40 m behind the one before, as the earlier ones stay in the scene.
    LoneRival rival(arena, {0, 91, -200 - 40.0f * static_cast<float>(spawned++)});
    // Given back here because LoneRival clears it. NextCycle then picks a blueprint and applies
    // its speeds.
    rival.block->library = arena.blueprints;
    rival.block->variantForwardSpeeds[0] = each.override;
    rival.block->NextCycle();
    EXPECT_EQ(rival.block->_variantIndex, 0) << "every rival is new, and starts before the first";
    EXPECT_EQ(rival.driver->forwardSpeed, each.speed);
    EXPECT_EQ(rival.driver->fallSpeed, -12);
  }

  // The looks, by contrast, go round across rivals: the library's cursor outlives each of them.
  PlaneVariantLibrary& planes = *arena.planes;
  planes.mode = PlaneVariantLibrary::Mode::RoundRobin;
  planes.variants.push_back(RivalArena::Plane("Biplane", 4));
  // The name is read and not assumed. Wherever the cursor stands, with two looks the second draw
  // must differ and the third must repeat the first.
  const std::string first = planes.GetNext()->name;
  EXPECT_NE(planes.GetNext()->name, first);
  EXPECT_EQ(planes.GetNext()->name, first);
}

TEST(Rockets, ARocketHomesOnTheRivalAheadAndCrashesItThenTheButtonFiresTheNext) {
  RivalArena arena;
  std::vector<Ref<RocketController>> rockets;
  for (const float x : {-1.5f, 1.5f}) {
    Object& part = arena.plane->AddChild("Rocket", {x, 0.5f, 0});
    part.SetLayer(plane_build::layers::Part());
    part.Add<plane_build::PlacedPart>().itemType = plane_build::parts::kRocket;
    part.Add<BoxCollider>(Vec3(0.4f, 0.4f, 1.5f));
    rockets.push_back(part.Add<RocketController>());
  }
  LoneRival rival(arena, {30, 91, 260});
  // Puts the rival in flight without building it, so that there is a target ahead when the first
  // rocket goes.
  rival.block->ForceStartFlight();
  arena.flight->StartFlight();
  arena.game.Wait(2);
  EXPECT_TRUE(arena.hud->rocketBtn->activeSelf());

  arena.flight->ActivateRocket();
  EXPECT_TRUE(rockets[0]->IsLaunched());
  EXPECT_FALSE(rockets[1]->IsLaunched());
  // The attempt on a rocket already under way is refused, so the button has to move on to the next
  // one.
  EXPECT_FALSE(rockets[0]->TryLaunch(arena.flight)) << "a rocket flies once";
  EXPECT_EQ(rockets[0]->target, rival.driver->planeRoot);
  ASSERT_TRUE(arena.game.WaitUntil([&] { return rival.block->_state == BotBlock::State::Crashed; }, 6));
  EXPECT_TRUE(rockets[0]->exploded);
  EXPECT_TRUE(arena.flight->isFlying) << "it never touched its own plane";
  EXPECT_TRUE(arena.hud->rocketBtn->activeSelf());

  arena.flight->ActivateRocket();
  EXPECT_TRUE(rockets[1]->IsLaunched());
  EXPECT_FALSE(rockets[1]->target) << "no rival is in flight ahead";
  EXPECT_FALSE(arena.hud->rocketBtn->activeSelf());
  // Read at launch. The waits of 7.9 s and 0.2 s then close in on a burst at 8 s, and 8 * 120
  // gives the 960 m expected.
  const Vec3 from = rockets[1]->transform().position();
  arena.game.Wait(7.9f);
  EXPECT_FALSE(rockets[1]->exploded);
  arena.game.Wait(0.2f);
  EXPECT_TRUE(rockets[1]->exploded);
  EXPECT_NEAR(Distance(rockets[1]->transform().position(), from), 960, 15) << "straight on at 120 m/s for 8 s";
}

TEST(Rockets, TheCourseBurstsARocketAndOtherLayersDoNot) {
  RivalArena arena([](RivalArena&, Scene& scene) {
    scene.Add("Gate", {0, 95, 150}).Add<BoxCollider>(Vec3(4, 10, 1));
    RivalArena::Wall(scene, "Cliff", 260, 270, false);
  });
  std::vector<Ref<RocketController>> rockets;
  // The first rocket flies at x = 0, into the gate, which is 4 m wide. The second, at x = 8,
  // passes beside it and goes on to the cliff.
  for (const float x : {0.0f, 8.0f}) {
    Object& part = arena.plane->AddChild("Rocket", {x, 2.5f, 0});
    part.SetLayer(plane_build::layers::Part());
    part.Add<plane_build::PlacedPart>().itemType = plane_build::parts::kRocket;
    rockets.push_back(part.Add<RocketController>());
  }
  arena.flight->StartFlight();
  arena.game.Wait(2);
  arena.flight->ActivateRocket();
  arena.flight->ActivateRocket();
  arena.game.Wait(2);
  EXPECT_FALSE(rockets[0]->exploded) << "the gate is no part of the course";
  // The other rocket covered the way to 260 in the same time, so being short of 150 shows that the
  // gate held this one up without bursting it.
  EXPECT_LT(rockets[0]->transform().position().z, 150);
  ASSERT_TRUE(rockets[1]->exploded);
  EXPECT_NEAR(rockets[1]->transform().position().z, 260, 3) << "it burst on the cliff";
  arena.game.Wait(2);
  // The reference turns empty once its rocket has been destroyed.
  EXPECT_FALSE(rockets[1]) << "gone 2 s after the burst";
}

}  // namespace
}  // namespace tumble::plane_flight
