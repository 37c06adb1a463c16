/*
 * Runs the rivals' walker on a flat deck and checks its roaming, dying, freezing and checkpoint
 * running over simulated time. Plot lays out the deck with its navigation, the points and the
 * checkpoints; Runner sets a walker up to follow the checkpoints relative to the player's level.
 * AddWalker hands out a walker that is switched off, so a test can set its fields first and start
 * it with SetActive(true), which places it at its start. As stands and put-backs vary, the tests
 * wait for a state with a time limit and check ranges more often than exact moments.
 */
#include "plane_flight/rivals/rival_walker.h"

#include "course/checkpoints.h"
#include "plane_flight/rivals/test_walker.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "support/test_game.h"

namespace tumble::plane_flight {
namespace {

using Walker = BotConntrollerMovingToPointsBP;

constexpr Vec3 kPlot{0, 90, 0};
constexpr Vec3 kStart = kPlot + Vec3(0, 0, -14);
constexpr int kCheckpoints = 11;

/// A rival's plot on the cliff-top deck: its start outside the zone, four roaming points inside, its plane's centre,
/// and a row of checkpoints down the deck for a walker that runs along them.
struct Plot {
  Plot()
      : game([this](Scene& scene) {
          std::vector<Vec3> walkable;
          // The box's top lies at y = 90 and reaches over x from -30 to 30 and z from -40 to 80,
          // so the start, the roaming points and the checkpoints are all on baked ground.
          scene.Add("Deck", kPlot).Add<BoxCollider>(Vec3(60, 1, 120), Vec3(0, -0.5f, 20)).AppendTriangles(walkable);
          Navigation::Bake(walkable);

          start = scene.Add("StartPos", kStart);
          for (const Vec3 point : {Vec3(-9, 0, -9), Vec3(9, 0, -9), Vec3(-9, 0, -3), Vec3(9, 0, -3)}) {
            points.push_back(scene.Add("Point", kPlot + point));
          }
          plane = scene.Add("RotateTarget", kPlot);
          player = scene.Add("Player", kPlot + Vec3(40, 0, 0));

          Object& row = scene.Add("Checkpoints");
          course = row.Add<course::CheckPoints_Manager>();
          course->SetEnabled(false);  // the tests move the player's level by hand
          // The highest index, 10, not the number of checkpoints.
          course->MaxLevelIndex = kCheckpoints - 1;
          for (int i = 0; i < kCheckpoints; ++i) {
            course->CheckPoints.push_back(row.AddChild("Checkpoint", Checkpoint(i)).Add<course::CheckPoint>());
          }
        }) {}

  // Index 0 lies at z = -20 and index 10 at z = 60, 8 m apart, along x = -20.
  static Vec3 Checkpoint(int index) { return kPlot + Vec3(-20, 0, 8.0f * static_cast<float>(index) - 20); }

  /// A walker as the rival's template has it, still switched off.
  Walker& AddWalker() {
    // Deliberately away from the start, so that finding the walker at its start shows that
    // switching it on placed it there.
    Object& bot = Scene::Active().Add("Walker", kPlot + Vec3(20, 0, 20));
    // Switched off before its components are added, so that they do not begin to work until a test
    // has finished setting it up.
    bot.SetActive(false);
    return testing::MakeTestWalker(bot, points, start, plane);
  }

  static Vec3 At(const Walker& walker) { return walker.transform().position(); }
  static float Forward(const Walker& walker) { return walker.animator->GetFloat("forward"); }
  static int ShownSkins(const Walker& walker) {
    return static_cast<int>(
        std::ranges::count_if(walker.meshes, [](const Ref<Object>& skin) { return skin->activeSelf(); }));
  }
  /// The point that it stands on, or -1.
  int PointAt(const Walker& walker) const {
    // The points lie at least 6 m apart, so a reach of 0.6 m can match one of them at most.
    for (int i = 0; i < std::ssize(points); ++i) {
      if (Distance(At(walker), points[i]->transform().position()) < 0.6f) return i;
    }
    return -1;
  }

  Ref<Object> start, plane, player;
  std::vector<Ref<Object>> points;
  Ref<course::CheckPoints_Manager> course;
  // Last of the members, because building it runs the callback that fills the references above.
  support::TestGame game;
};

TEST(BotConntrollerMovingToPointsBP, RoamsFromPointToPointAndFacesItsPlaneWhileItStands) {
  Plot plot;
  Walker& walker = plot.AddWalker();
  walker.object().SetActive(true);
  walker.SetPlayer(plot.player);
  EXPECT_LT(Distance(Plot::At(walker), kStart), 0.1f) << "placed at its start when switched on";
  EXPECT_EQ(Plot::ShownSkins(walker), 1);

  int visits = 0;
  // Matches no index, so the first visit passes the check for a different point.
  int last = -1;
  float arrivedAt = 0;
  while (visits < 4) {
    ASSERT_TRUE(plot.game.WaitUntil([&] { return walker.isWaiting; }, 30)) << "reaches a point";
    arrivedAt = Time::Now();
    const int here = plot.PointAt(walker);
    ASSERT_GE(here, 0);
    EXPECT_NE(here, last) << "a different point each time";
    last = here;
    ++visits;

    // Allows the walker time to stop its run and turn to the plane before its pose is checked.
    plot.game.Wait(0.6f);
    EXPECT_EQ(Plot::Forward(walker), 0);
    const Vec3 towardsPlane = Normalized(Flat(kPlot - Plot::At(walker)));
    EXPECT_GT(Dot(walker.transform().forward(), towardsPlane), 0.99f) << "faces its plane";

    ASSERT_TRUE(plot.game.WaitUntil([&] { return !walker.isWaiting; }, 16));
    const float stood = Time::Now() - arrivedAt;
    // A stand lasts between 5 and 15 s. The margins take in the frames between the change of state
    // and the moment the test notices it.
    EXPECT_GE(stood, 5 - 0.1f);
    EXPECT_LE(stood, 15 + 0.6f);
    plot.game.Wait(0.6f);
    EXPECT_EQ(Plot::Forward(walker), 5) << "runs to the next";
  }
}

TEST(BotConntrollerMovingToPointsBP, WithoutAPlayerItMakesNoDecision) {
  Plot plot;
  Walker& walker = plot.AddWalker();
  walker.object().SetActive(true);
  plot.game.Wait(20);
  EXPECT_FALSE(walker.isWaiting) << "it never notices that it arrived";
  EXPECT_GE(plot.PointAt(walker), 0) << "but its placing sent it to a first point";
}

TEST(BotConntrollerMovingToPointsBP, StaysPutWhenNoPointIsFarEnough) {
  Plot plot;
  Walker& walker = plot.AddWalker();
  // One point is the start itself and the other is 0.8 m away. Both are too near to be chosen, so
  // the walker ends up with no target at all.
  walker.Points = {plot.start, Scene::Active().Add("Near", kStart + Vec3(0.8f, 0, 0))};
  walker.SetPlayer(plot.player);
  walker.object().SetActive(true);
  plot.game.Wait(10);
  EXPECT_LT(Distance(Plot::At(walker), kStart), 0.1f);
  EXPECT_FALSE(walker.target);
}

TEST(BotConntrollerMovingToPointsBP, DiesFlyingAndComesBackAtItsStart) {
  Plot plot;
  Walker& walker = plot.AddWalker();
  walker.SetPlayer(plot.player);
  walker.object().SetActive(true);
  plot.game.Wait(6);
  const Vec3 diedAt = Plot::At(walker);
  // Only the mesh is thrown. The walker's own object stays where it died, which is why the checks
  // below read the two positions apart.
  walker.DeathAnim();
  EXPECT_TRUE(walker.IsKilled);
  EXPECT_FALSE(walker.CapsuleCollider->enabled());
  plot.game.Wait(1);
  EXPECT_GT(walker.MeshBot->transform().position().y, kPlot.y + 2) << "thrown up";

  // 2.5 s after the death the mesh is hidden, while the walker has not yet moved back to its
  // start.
  plot.game.Wait(1.5f);
  EXPECT_FALSE(walker.MeshBot->activeSelf()) << "hidden while it comes back";
  EXPECT_LT(Distance(Plot::At(walker), diedAt), 0.01f);
  ASSERT_TRUE(plot.game.WaitUntil([&] { return !walker.IsKilled; }, 2));
  EXPECT_TRUE(walker.MeshBot->activeSelf());
  EXPECT_EQ(walker.MeshBot->transform().localPosition(), Vec3(0, 1, 0));
  EXPECT_TRUE(walker.CapsuleCollider->enabled());
  // The reach is wide because the walker sets off again at once and may have covered some ground
  // already.
  EXPECT_LT(Distance(Flat(Plot::At(walker)), Flat(kStart)), 1.5f) << "at its start, and off again";
  EXPECT_TRUE(plot.game.WaitUntil([&] { return walker.isWaiting; }, 20));

  // Unlike DeathAnim, this has no way back: ten seconds is well beyond the time the earlier return
  // took.
  walker.Fall();
  plot.game.Wait(10);
  EXPECT_TRUE(walker.IsKilled) << "a topple is for good";
  EXPECT_FALSE(walker.MeshBot->activeSelf());
}

TEST(BotConntrollerMovingToPointsBP, TheDollStopsOnlyAPlayerAndAnIdealOneIsNeverCaught) {
  Plot plot;
  Walker& walker = plot.AddWalker();
  walker.SetPlayer(plot.player);
  walker.IsIdeal = true;
  walker.object().SetActive(true);
  plot.game.Wait(1.5f);
  ASSERT_EQ(Plot::Forward(walker), 5);

  // InGame is still false, so the doll's look must leave the agent running.
  walker.StopBotforKukla();
  plot.game.Frames(2);
  EXPECT_FALSE(walker.agent->stopped()) << "not in the game";

  walker.InGame = true;
  // The looks follow each other without a resume between them, so the walker must also bear being
  // stopped while it already stands.
  for (int look = 0; look < 5; ++look) {
    walker.StopBotforKukla();
    plot.game.Frames(2);
    EXPECT_TRUE(walker.agent->stopped());
    EXPECT_EQ(Plot::Forward(walker), 0);
    EXPECT_FALSE(walker.IsKilled);
  }
  walker.ResumeBotForKukla();
  // The walker does not have to start in the same frame. It may take up to about 4 s after the
  // doll turns away.
  EXPECT_TRUE(plot.game.WaitUntil([&] { return !walker.agent->stopped(); }, 4.1f));
  EXPECT_EQ(Plot::Forward(walker), 5);
}

TEST(BotConntrollerMovingToPointsBP, FrozenByTheDollItStaysPutUntilTheDollLooksAway) {
  Plot plot;
  Walker& walker = plot.AddWalker();
  walker.SetPlayer(plot.player);
  // Being ideal rules out getting caught, which leaves the freeze as the one thing under test.
  walker.InGame = walker.IsIdeal = true;
  walker.object().SetActive(true);
  ASSERT_TRUE(plot.game.WaitUntil([&] { return walker.isWaiting; }, 30));
  walker.StopBotforKukla();
  plot.game.Frames(2);
  const Vec3 frozenAt = Plot::At(walker);

  // Longer than its stand at a point: the end of its wait must not set it going.
  plot.game.Wait(16);
  EXPECT_LT(Distance(Plot::At(walker), frozenAt), 0.3f);
  EXPECT_TRUE(walker.agent->stopped());

  walker.ResumeBotForKukla();
  // Leaves room for the delay of up to about 4 s before it moves, and then for the first metre.
  plot.game.Wait(6);
  EXPECT_GT(Distance(Plot::At(walker), frozenAt), 1) << "off again once the doll looks away";
}

/// A walker running along the checkpoints, with the player at a level.
struct Runner : Plot {
  // Sets the level on the course and the walker's fields before it is switched on. The level stays
  // as given, since the checkpoint manager is disabled.
  Walker& Add(int playerLevel, int behaviorStyle = 0) {
    course->level = playerLevel;
    Walker& walker = AddWalker();
    walker.useCheckpoints = true;
    walker.checkpointsManager = course;
    walker.behaviorStyle = behaviorStyle;
    walker.SetPlayer(player);
    return walker;
  }
  int CheckpointAt(const Walker& walker) const { return course->NearestTo(At(walker)); }
};

TEST(BotConntrollerMovingToPointsBP, ARunnerTooFarAheadIsPutBackBesideThePlayer) {
  // Each attempt has a fresh plot, because the checkpoint it is put back on may differ from run to
  // run.
  for (int attempt = 0; attempt < 5; ++attempt) {
    Runner plot;
    Walker& walker = plot.Add(5);
    walker.object().SetActive(true);
    plot.game.Wait(4);
    // The agent is off while the transform is moved, so that it takes up its work from the new
    // place. It is then stopped, which keeps the walker at checkpoint 9 until its level is looked
    // at.
    walker.agent->SetEnabled(false);
    walker.transform().SetPosition(Plot::Checkpoint(9));
    walker.agent->SetEnabled(true);
    walker.agent->SetStopped(true);
    // Level 9 lies outside [2, 8): the next look at its level sends it back.
    ASSERT_TRUE(plot.game.WaitUntil([&] { return walker.isRespawning; }, 2));
    ASSERT_TRUE(plot.game.WaitUntil([&] { return !walker.isRespawning; }, 2));
    // One level to either side of the player's level of 5.
    EXPECT_GE(plot.CheckpointAt(walker), 4);
    EXPECT_LE(plot.CheckpointAt(walker), 6);
  }
}

TEST(BotConntrollerMovingToPointsBP, ALeaderRunsForTheWindowsLastCheckpointAndIsPutBackThere) {
  // Both leading styles must behave alike. With the player at 2 they run for 2 + 3 = 5, which is
  // the first level outside the window, so reaching it triggers the put-back.
  for (const int style : {1, 2}) {
    Runner plot;
    Walker& walker = plot.Add(2, style);
    walker.object().SetActive(true);
    plot.game.Wait(1.5f);
    ASSERT_TRUE(walker.target);
    EXPECT_EQ(walker.target.Get(), &plot.course->CheckPoints[5]->object());
    // Nearest to 5, it is three levels ahead of the player: at the window's edge, and put back.
    ASSERT_TRUE(plot.game.WaitUntil([&] { return walker.isRespawning; }, 30));
    EXPECT_EQ(plot.CheckpointAt(walker), 5);
    ASSERT_TRUE(plot.game.WaitUntil([&] { return !walker.isRespawning; }, 2));
    // At most one level ahead of the player again.
    EXPECT_LE(plot.CheckpointAt(walker), 3);
  }
}

TEST(BotConntrollerMovingToPointsBP, RespawnsOnTheAskedCheckpointOrOftenOnAnEarlyOne) {
  Runner plot;
  Walker& walker = plot.Add(5);
  walker.object().SetActive(true);
  plot.game.Wait(1.5f);
  struct Landings {
    int asked = 0, zero = 0, early = 0, other = 0;
  };
  const auto respawn = [&](int asked) {
    Landings landings;
    for (int i = 0; i < 100; ++i) {
      // The new position is read straight after the call, so the jump has to happen at once and
      // not over some frames.
      walker.RespawnToCheckpoint(asked);
      const int at = plot.CheckpointAt(walker);
      (at == asked ? landings.asked : at == 0 ? landings.zero : at < 3 ? landings.early : landings.other)++;
    }
    return landings;
  };
  // About half of the hundred should land on 7 and the rest on 0, 1 or 2. The bounds are loose
  // because the choice is random.
  const Landings seven = respawn(7);
  EXPECT_EQ(seven.other, 0);
  EXPECT_GT(seven.asked, 30);
  EXPECT_LT(seven.asked, 70);
  EXPECT_GT(seven.zero, 5);
  EXPECT_GT(seven.early, 10) << "1 and 2";

  // Valid indices end at 10, so the asked checkpoint can never be matched. Each jump that would
  // have gone there goes to 0 instead.
  const Landings pastTheEnd = respawn(12);
  EXPECT_EQ(pastTheEnd.asked + pastTheEnd.other, 0);
  EXPECT_GT(pastTheEnd.zero, pastTheEnd.early) << "0 for the missing one, besides its early share";
  EXPECT_TRUE(walker.object().activeSelf());
}

TEST(BotConntrollerMovingToPointsBP, AtTheFinishItWaitsAndSwitchesItselfOff) {
  Runner plot;
  // Three levels ahead of 8 would be 11, beyond the last index, so the walker runs for checkpoint
  // 10. That lies inside the window around 8, and it is not put back.
  Walker& walker = plot.Add(8, 1);
  walker.disableOnFinish = true;
  walker.maxValueLevel = 5;
  walker.object().SetActive(true);
  ASSERT_TRUE(plot.game.WaitUntil([&] { return walker.isWaiting; }, 40));
  EXPECT_EQ(plot.CheckpointAt(walker), kCheckpoints - 1);
  const float arrived = Time::Now();
  ASSERT_TRUE(plot.game.WaitUntil([&] { return !walker.object().activeSelf(); }, 8));
  // It has to stand for about 3 s first: switching off on arrival would fail here.
  EXPECT_GE(Time::Now() - arrived, 3 - 0.1f);
  plot.game.Wait(10);
  EXPECT_FALSE(walker.object().activeSelf()) << "nothing switches it on again";
}

}  // namespace
}  // namespace tumble::plane_flight
