/*
 * Sends bots from one island to another over a single link and checks how they cross, die, fall,
 * obey their group and change speed. Islands builds the scene and keeps references to the parts
 * that tests alter. Its Reaches helpers run the game until the first bot has got somewhere or the
 * time is up, so they also set up a bot caught in mid-crossing.
 */
#include "content/kits/bot_kit.h"
#include "content/kits/course/solids.h"
#include "course/bots/emojis.h"
#include "course/bots/link_aids.h"
#include "course/bots/link_movers.h"
#include "course/bots/random_looks.h"
#include "course/kill_zones.h"
#include "platform/effects/ribbons.h"
#include "platform/navigation/navigation.h"
#include "support/test_game.h"

namespace tumble::course {
namespace {

using Bot = BotConntrollerMovingToPoints;

constexpr Vec3 kFarSide{0, 2, 30};

/// Two islands and a link between them, and a group of bots that start on the first and make for the second.
struct Islands {
  Ref<BotManagerInPoints> group;
  Ref<Object> start;
  Ref<NavLink> link;
  std::vector<Ref<Bot>> bots;
  // Declared last because constructing it runs Build, which fills the references above.
  support::TestGame game;

  explicit Islands(std::vector<int> numbers = {1}) : game([&](Scene& scene) { Build(scene, numbers); }) {}

  void Build(Scene& scene, const std::vector<int>& numbers) {
    Object& ground = scene.Add("Ground");
    std::vector<Vec3> walkable;
    kits::AddPlatform(ground, {}, {20, 20}, kWhite).AppendTriangles(walkable);
    kits::AddPlatform(ground, kFarSide, {20, 20}, kWhite).AppendTriangles(walkable);
    Navigation::Bake(walkable);
    link = ground.Add<NavLink>();
    // The link covers 12 m along z and climbs 2 m, from just inside the near island's edge to just
    // inside the far one's.
    link->from = {0, 0, 9};
    link->to = {0, 2, 21};

    start = scene.Add("Start");
    Object& goal = scene.Add("Goal", kFarSide);
    group = scene.Add("Bots").Add<BotManagerInPoints>();
    for (const int number : numbers) {
      Bot& bot = kits::AddBot(group->object(), number, goal, *start);
      bot.Points = {goal};
      bots.emplace_back(bot);
      // The group is handed the bots through its own list; the vector above serves the tests.
      group->Bots.emplace_back(bot.object());
    }
  }

  Bot& bot() { return *bots[0]; }
  Vec3 Position() { return bot().transform().position(); }
  AgentLinkMover& mover() { return *bot().object().Get<AgentLinkMover>(); }
  // Returns false when the time runs out, so a test can also use it to bound how long a trip
  // takes.
  bool Reaches(Vec3 point, float seconds) {
    return game.WaitUntil([&] { return Distance(Position(), point) < 0.6f; }, seconds);
  }
  bool ReachesTheGap() {
    // Past 13 the bot is 4 m beyond the link's near end and still 8 m short of the far one, so it
    // is in the middle of a crossing.
    return game.WaitUntil([&] { return Position().z > 13; }, 10);
  }
};

TEST(Bots, CrossALinkByEveryMethod) {
  using enum OffMeshLinkMoveMethod;
  const std::pair<int, OffMeshLinkMoveMethod> cases[] = {
      {1, Teleport}, {1, NormalSpeed}, {1, Parabola}, {1, Curve}, {5, Curve}};
  for (const auto& [number, method] : cases) {
    Islands islands({number});
    islands.mover().m_Method = method;
    islands.mover().moveSpeed = method == NormalSpeed ? 6 : 1;
    EXPECT_TRUE(islands.Reaches(kFarSide, 12)) << number << static_cast<int>(method);
    // Arriving is not enough: the crossing must also have cleared its own flag and the jump
    // animation, or the bot would go on as if in the air.
    EXPECT_FALSE(islands.mover().IsOnOffMeshLinkTransition());
    EXPECT_FALSE(islands.bot().animator->GetBool("isJump"));
  }
}

TEST(Bots, OneKilledInACrossingStaysDeadWhereItWasAndComesBackAtItsStart) {
  for (const int number : {1, 5}) {
    Islands islands({number});
    ASSERT_TRUE(islands.ReachesTheGap());
    const Vec3 diedAt = islands.Position();
    // It lies in the zone when its collider comes back, which must not kill it again.
    kits::AddZone(*islands.start, "Zone", diedAt, Vec3(2)).Add<course::kill>();
    // Together with the 0.3 s allowed below, this pins the return to between 3.9 and 4.2 s after
    // the zone appears.
    islands.game.Wait(3.9f);
    EXPECT_TRUE(islands.bot().IsKilled);
    EXPECT_LT(Distance(islands.Position(), diedAt), 1);
    EXPECT_FALSE(islands.bot().agent->enabled() || islands.mover().IsOnOffMeshLinkTransition());
    EXPECT_TRUE(islands.Reaches({}, 0.3f));
    // The wait is meant to fail: a full second has to pass without a second death.
    EXPECT_FALSE(islands.game.WaitUntil([&] { return islands.bot().IsKilled; }, 1));
    EXPECT_EQ(islands.bot().MeshBot->transform().localPosition(), kUp);
    EXPECT_TRUE(islands.bot().MeshBot->IsActive());
  }
}

TEST(Bots, OneSwitchedOffInAFallOrACrossingComesBackWhole) {
  for (const bool falling : {true, false}) {
    Islands islands;
    ASSERT_TRUE(islands.ReachesTheGap());
    islands.bot().isCalmarGame = true;
    // Both cases begin in mid-crossing; the first adds a fall on top of it.
    if (falling) islands.bot().OnFakePlatformHit();
    islands.game.Wait(0.1f);
    islands.bot().object().SetActive(false);
    // No frame runs between the switch and the checks, so switching off and on must itself reset
    // the state.
    islands.bot().object().SetActive(true);
    EXPECT_FALSE(islands.bot().isFalling || islands.mover().IsOnOffMeshLinkTransition());
    EXPECT_TRUE(islands.bot().CapsuleCollider->enabled());
    EXPECT_TRUE(islands.Reaches(kFarSide, 12));
  }
}

TEST(Bots, OneThatStartsOffTheMeshIsPutOnIt) {
  Islands islands;
  // The island reaches 10 m to the side, so this start is 6 m off its edge.
  islands.start->transform().SetPosition({16, 0, 0});
  EXPECT_TRUE(islands.Reaches(kFarSide, 14));
}

TEST(Bots, AGroupBringsOnFiveAndTheDollStopsOrCatchesOnlyItsPlayers) {
  Islands islands({1, 2, 3, 4, 5, 6});
  Object& far = Scene::Active().Add("Other", {8, 0, -8});
  // With a second point the bots have somewhere to go after the far island during the 20 rounds
  // below.
  for (const auto& bot : islands.bots) bot->Points.push_back(far);
  islands.game.Wait(6);
  EXPECT_TRUE(islands.bots[4]->IsLive());
  EXPECT_FALSE(islands.bots[5]->IsLive());

  // Three kinds to compare: bot 0 is in the game and ideal, bot 1 is just in the game, bot 2 is
  // neither.
  islands.bots[0]->InGame = islands.bots[0]->IsIdeal = islands.bots[1]->InGame = true;
  std::array<int, 3> caught{};
  for (int look = 0; look < 20; ++look) {
    islands.group->StopAll();
    islands.game.Wait(2.2f);
    for (size_t i = 0; i < caught.size(); ++i) caught[i] += islands.bots[i]->IsKilled;
    islands.group->RunAll();
    // Longer than the roughly four seconds a killed bot takes to return, so one caught in this
    // round is up again for the next.
    islands.game.Wait(5);
  }
  EXPECT_EQ(caught[0] + caught[2], 0);
  // Being caught is a matter of chance, so between 2 and 14 catches in 20 looks pass.
  EXPECT_NEAR(caught[1], 8, 6);

  islands.group->kickAll();
  islands.game.Wait(2.2f);
  // The kick spares neither the ideal bot 0 nor bot 4, which was not marked as in the game.
  EXPECT_TRUE(islands.bots[0]->IsKilled && islands.bots[4]->IsKilled);
}

TEST(Bots, OneUnderOutsideControlGoesOnlyWhereItIsSent) {
  Islands islands;
  islands.bot().useExternalTargetControl = true;
  islands.game.Wait(5);
  EXPECT_LT(Length(islands.Position()), 0.5f);
  // The target has to be set before the movement is started.
  islands.bot().target = Scene::Active().Add("Tile", {-6, 0, 0});
  islands.bot().StartExternalMovement();
  EXPECT_TRUE(islands.Reaches({-6, 0, 0}, 2));
}

TEST(Bots, OneThatGoesDownLandsAtItsFallPointsHeightAndOneThatTopplesStaysDown) {
  Islands islands;
  ASSERT_TRUE(islands.Reaches(kFarSide, 12));
  // The empty entry must be passed over. From z = 30 a jump of 30 m ends at z = 0, and the start
  // object supplies the height 0.
  islands.bot().fallPoints = {nullptr, islands.start};
  islands.bot().jumpDistance = 30;
  islands.bot().GoDown();
  EXPECT_TRUE(islands.Reaches({}, 2.6f));
  islands.game.Wait(0.5f);
  islands.bot().Fall();
  // Five times the usual return time, which shows that a toppled bot does not come back.
  islands.game.Wait(20);
  EXPECT_TRUE(islands.bot().IsKilled && !islands.bot().MeshBot->IsActive());
}

TEST(Bots, TheSpeedLookMakesThemFastOnlyWhileItIsOn) {
  Islands islands;
  islands.game.Wait(0.1f);
  Activator& looks = *islands.bot().activator;
  looks.speedPersentActivate = 100;
  looks.ReactivateSpeedBuff();
  EXPECT_EQ(islands.bot().agent->speed, 8);
  // The chance is still 100 here, so the flag has to win over it. The speed then falls between 4.7
  // and 7.3.
  looks.speedDiactivateFunk = true;
  looks.ReactivateSpeedBuff();
  EXPECT_NEAR(islands.bot().agent->speed, 6, 1.3f);
  EXPECT_FALSE(looks.speedBuff->IsActive());
}

TEST(Bots, ALinkEndInTheAirShowsRedUntilItIsSnapped) {
  Islands islands;
  // The far end now hangs at y = 5, 3 m above its island.
  islands.link->to.y += 3;
  Object& owner = islands.link->object();
  auto& bar = owner.Add<NavMeshLinkGizmoColor>();
  auto& line = owner.Add<NavMeshLinkVisualizer>();
  // Each aid draws one line, so the count of lines in the connected colour runs from 0 to 2.
  const auto showsGreen = [&] {
    bar.Draw();
    line.Draw();
    return std::ranges::count(owner.GetAllBelow<TaperedLine>(), bar.connectedColor,
                              [](const auto& it) { return it->startColor; });
  };
  EXPECT_EQ(showsGreen(), 0);
  bar.SnapBothEndsToNavMesh();
  EXPECT_EQ(showsGreen(), 2);
  islands.link->SetEnabled(false);
  // A disabled link loses the bar's green, while the visualizer's line keeps it.
  EXPECT_EQ(showsGreen(), 1);
}

}  // namespace
}  // namespace tumble::course
