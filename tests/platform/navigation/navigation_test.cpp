/*
 * Bakes small navigation meshes from lists of triangles and sends agents over them, checking
 * paths, links, holes, steps and crowds. A scene builder collects triangles with AddQuad() and
 * AddFloor() and hands them to Navigation::Bake(), while links, holes and agents are components in
 * the scene. Most tests then call WalkTo() and run frames until the agent has no path left. That
 * alone does not prove arrival, since a path can also be partial or dropped, so they check the
 * position as well.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_markers.h"
#include "support/test_game.h"

namespace tumble {
namespace {

using Triangles = std::vector<Vec3>;

/// The corners run clockwise, seen from above.
void AddQuad(Triangles& triangles, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  // The two triangles share the diagonal from a to c and keep the order of the corners, so both
  // face up when the quad does.
  triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

// The centre lies on the surface itself. The corners go from back left to front left, front right
// and back right, which is clockwise from above.
void AddFloor(Triangles& triangles, Vec3 center, float width, float length) {
  const Vec3 x = kRight * (width / 2), z = kForward * (length / 2);
  AddQuad(triangles, center - x - z, center - x + z, center + x + z, center + x - z);
}

NavLink& AddLink(Vec3 from, Vec3 to) {
  NavLink& link = Scene::Active().Add("Link").Add<NavLink>();
  link.from = from;
  link.to = to;
  return link;
}

NavHole& AddHole(Vec3 center, Vec3 size) {
  NavHole& hole = Scene::Active().Add("Hole", center).Add<NavHole>();
  hole.size = size;
  return hole;
}

NavAgent& AddAgent(Vec3 position) { return Scene::Active().Add("Bot", position).Add<NavAgent>(); }

Vec3 PositionOf(const NavAgent& agent) { return agent.transform().position(); }

/// A yard 20 m square around the origin, and a higher one beyond a gap.
class TwoYards : public testing::Test {
 protected:
  // The first yard ends at z = 10 and the second, 3 m higher, begins at z = 35. Both ends of the
  // link lie 1 m inside their yards, so only the link joins them.
  static constexpr Vec3 kStart{0, 0, -8};
  static constexpr Vec3 kTakeOff{0, 0, 9};
  static constexpr Vec3 kLanding{0, 3, 36};
  static constexpr Vec3 kGoal{0, 3, 53};

  // Also true for a path that ended short of its goal, so callers compare the position afterwards.
  bool Arrives() {
    return game.WaitUntil([&] { return !agent->HasPath(); }, 40);
  }

  // These two must be declared before the game: its constructor runs the builder, which assigns
  // them, and members are set up in the order of declaration.
  Ref<NavAgent> agent;
  Ref<NavLink> link;
  support::TestGame game{[this](Scene&) {
    // The agent starts 1 m above the ground and exists before the mesh is baked, so it has to find
    // its place on the mesh later.
    agent = AddAgent(kStart + kUp);
    link = AddLink(kTakeOff, kLanding);
    Triangles triangles;
    AddFloor(triangles, {0, 0, 0}, 20, 20);
    AddFloor(triangles, {0, 3, 45}, 20, 20);
    Navigation::Bake(triangles);
  }};
};

TEST_F(TwoYards, AnAgentGoesOverALinkAndRoundACarvedHole) {
  ASSERT_TRUE(agent->WalkTo(kGoal + 2.0f * kUp));
  EXPECT_EQ(agent->path().status, PathStatus::Complete);
  // It is 17 m from z = -8 to 9, about 27.2 m over the link and 17 m from z = 36 to 53.
  EXPECT_NEAR(agent->RemainingDistance(), 17 + Distance(kTakeOff, kLanding) + 17, 0.1f);

  game.Wait(1);
  // The hole lies across the straight way to the goal and appears while the agent is walking, so
  // the path must be found anew.
  NavHole& hole = AddHole({0, 3, 45}, {8, 1, 4});
  const Bounds pit = Bounds::Around({0, 3, 45}, {8, 1, 4});
  for (int frame = 0; agent->HasPath() && frame < 2000; ++frame) {
    const Vec3 before = PositionOf(*agent);
    ASSERT_EQ(agent->path().corners.front().position, before);
    game.Frames();
    ASSERT_FALSE(pit.Contains(PositionOf(*agent)));
    // At 60 frames a second no step may be longer than the speed allows, on the link as well as on
    // the ground. A jump to the landing would fail here.
    ASSERT_LT(Distance(before, PositionOf(*agent)), agent->speed / 60 + 0.01f);
  }
  EXPECT_LT(Distance(PositionOf(*agent), kGoal), 0.06f);
  EXPECT_EQ(agent->velocity(), Vec3());

  // The hole reaches 2 m from its centre along z and further along x, so no ground is left within
  // the radius.
  EXPECT_FALSE(Navigation::NearestPoint({0, 3, 45}, 2));
  hole.SetEnabled(false);
  // The search runs from the second yard to the first, so the link also works backwards.
  EXPECT_NEAR(Navigation::FindPath(kGoal, kStart).Length(), 17 + Distance(kTakeOff, kLanding) + 17, 0.1f);
}

TEST_F(TwoYards, HaltsAtALinkAndLeavesTheObjectAloneUntilItIsFinished) {
  agent->crossesLinks = false;
  agent->heightOffset = 1;
  agent->WalkTo(kGoal);
  ASSERT_TRUE(game.WaitUntil([&] { return agent->IsOnLink(); }, 10));
  EXPECT_LT(Distance(PositionOf(*agent), kTakeOff + kUp), 0.1f);

  const Vec3 inTheAir{0, 9, 20};
  // While the agent is on the link the caller moves the object. Neither the new destination nor
  // the change of the mesh by a hole may pull it back.
  agent->transform().SetPosition(inTheAir);
  EXPECT_TRUE(agent->WalkTo({5, 3, 40}));
  AddHole({-8, 0, 8}, Vec3(1));
  game.Wait(1);
  EXPECT_EQ(PositionOf(*agent), inTheAir);
  EXPECT_LT(Distance(agent->LinkEnd(), kLanding), 0.1f);

  // Finishing puts the agent at the far end, raised by its height offset, and it goes on to the
  // destination given in the meantime.
  agent->FinishLink();
  EXPECT_LT(Distance(PositionOf(*agent), kLanding + kUp), 0.1f);
  ASSERT_TRUE(Arrives());
  EXPECT_LT(Distance(PositionOf(*agent), {5, 4, 40}), 0.1f);
  EXPECT_LT(Angle(agent->transform().forward(), Vec3(5, 0, 4)), 2);
}

TEST_F(TwoYards, AHoleCutsTheLinkThatEndsInItAndLeavesAPartialPath) {
  agent->WalkTo(kGoal);
  // The small hole covers the landing, so the second yard can no longer be reached. The agent
  // walks as near as it can, about half a metre from the yard's edge at z = 10.
  AddHole(kLanding, Vec3(0.5f));
  game.Frames();
  EXPECT_EQ(agent->path().status, PathStatus::Partial);
  ASSERT_TRUE(Arrives());
  EXPECT_LT(Distance(PositionOf(*agent), {0, 0, 9.5f}), 0.3f);
}

TEST_F(TwoYards, StoppingKeepsThePathAndOutlastsANewDestination) {
  agent->WalkTo(kGoal);
  game.Wait(1);
  agent->SetStopped(true);
  const Vec3 halted = PositionOf(*agent);
  agent->stoppingDistance = 2;
  // The new destination is accepted while the agent is stopped, but it must not set it moving.
  agent->WalkTo({8, 0, 0});
  game.Wait(1);
  EXPECT_EQ(PositionOf(*agent), halted);

  agent->SetStopped(false);
  ASSERT_TRUE(Arrives());
  // The stopping distance ends the walk 2 m before the point.
  EXPECT_NEAR(Distance(PositionOf(*agent), {8, 0, 0}), 2, 0.1f);
}

TEST_F(TwoYards, EnablingOrPlacingSnapsAndForgetsWhileADisabledOrLostAgentTakesNoCommands) {
  EXPECT_LT(Distance(PositionOf(*agent), kStart), 0.04f);
  agent->WalkTo(kGoal);
  ASSERT_TRUE(game.WaitUntil([&] { return agent->IsOnLink(); }, 10));
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->WalkTo(kGoal));
  // There is no mesh near this place, so enabling the agent leaves it lost, with the old link and
  // path forgotten.
  agent->transform().SetPosition({100, 0, 0});
  agent->SetEnabled(true);
  EXPECT_FALSE(agent->IsOnMesh() || agent->IsOnLink() || agent->HasPath() || agent->WalkTo(kGoal));

  // Moving the object back over the mesh is enough: the next WalkTo() finds the ground below and
  // snaps to it.
  agent->transform().SetPosition(kGoal + kUp);
  EXPECT_TRUE(agent->WalkTo(kStart));
  EXPECT_LT(Distance(PositionOf(*agent), kGoal), 0.04f);
  EXPECT_TRUE(agent->PlaceAt(kLanding));
  EXPECT_FALSE(agent->HasPath());

  // A destination that is not a number is refused and reported as a fault; it does not throw.
  EXPECT_FALSE(agent->WalkTo(Vec3(NAN)));
  EXPECT_EQ(game.TakeFaults(), 1);
}

// Both agents start on the line x = 0 and want to go where the other stands, so one of them at
// least must step aside.
TEST_F(TwoYards, AgentsMeetingHeadOnPassEachOther) {
  NavAgent& other = AddAgent(-kStart);
  agent->WalkTo(-kStart);
  other.WalkTo(kStart);
  float closest = 100;
  for (int frame = 0; frame < 420; ++frame) {
    game.Frames();
    closest = std::min(closest, Distance(PositionOf(*agent), PositionOf(other)));
  }
  EXPECT_GT(closest, 0.7f);
  EXPECT_FALSE(agent->HasPath() || other.HasPath());
}

TEST(Navigation, ACrowdClimbsASpiralTower) {
  constexpr int kSegments = 320;  // Ten turns, 80 m.
  const auto onRamp = [](int segment, float radius) {
    // A segment turns by 11.25 degrees and rises by 0.25 m, so 32 of them make a full turn and 8
    // m. Floors lie above one another, and the mesh must not mix them up.
    return Euler(0, segment * 11.25f, 0) * kForward * radius + kUp * (segment * 0.25f);
  };
  std::vector<Ref<NavAgent>> crowd;
  support::TestGame game([&](Scene&) {
    Triangles triangles;
    for (int i = 0; i < kSegments; ++i)
      AddQuad(triangles, onRamp(i, 4), onRamp(i, 8), onRamp(i + 1, 8), onRamp(i + 1, 4));
    Navigation::Bake(triangles);
    // All five start at the same point, so they also have to push apart.
    for (int i = 0; i < 5; ++i) crowd.push_back(AddAgent(onRamp(1, 6)));
  });
  const Vec3 top = onRamp(kSegments - 1, 6);
  for (const auto& agent : crowd) {
    agent->speed = 8;
    agent->WalkTo(top);
    ASSERT_EQ(agent->path().status, PathStatus::Complete);
  }
  // Along the middle of the ramp the climb is about 385 m, or 48 s at 8 m/s, which leaves time for
  // crowding.
  game.Wait(70);
  for (const auto& agent : crowd) {
    EXPECT_FALSE(agent->HasPath());
    // Five agents cannot stand on one point, so arriving near it has to count as done.
    EXPECT_LT(Distance(PositionOf(*agent), top), 2.5f);
  }
}

TEST(Navigation, APathRunsTheLengthOfACourseOfSmallPlatforms) {
  // Platform 4, for example, is at (1.3, 2.8, 20.4). The gaps of about 3 m along z can only be
  // crossed by links.
  const auto platform = [](int i) { return Vec3(i % 3 * 1.3f, i % 5 * 0.7f, i * 5.1f); };
  support::TestGame game([&](Scene&) {
    Triangles triangles;
    for (int i = 0; i < 160; ++i) {
      AddFloor(triangles, platform(i), 2, 2);
      if (i > 0) AddLink(platform(i - 1) + kForward, platform(i) - kForward);
    }
    Navigation::Bake(triangles);
    // This link ends where there is no mesh. It must be named in the log and must not spoil the
    // long path.
    AddLink(platform(0), {50, 0, 0}).object().name = "Astray";
  });
  const NavPath path = Navigation::FindPath(platform(0), platform(159));
  EXPECT_EQ(path.status, PathStatus::Complete);
  // There are 160 platforms and so 159 links, and the path has to use every one.
  EXPECT_EQ(std::ranges::count(path.corners, true, &NavPath::Corner::startsLink), 159);
  EXPECT_TRUE(game.Logged("Astray: no navigation mesh"));
}

TEST(Navigation, WalksUpAStepButNotUpALedgeAndEndsWithItsScene) {
  const auto build = [](Scene&) {
    Triangles triangles;
    AddFloor(triangles, {0, 0, 0}, 6, 6);
    AddFloor(triangles, {0, 0.5f, 6}, 6, 6);
    // The second rise is 1.3 - 0.5 = 0.8 m, so what an agent can climb lies between 0.5 m and 0.8
    // m.
    AddFloor(triangles, {0, 1.3f, 12}, 6, 6);
    Navigation::Bake(triangles);
  };
  support::TestGame game({.scenes = {{"Steps", build}, {"Empty", [](Scene&) {}}}});
  game.Boot();
  EXPECT_EQ(Navigation::FindPath({}, {0, 0.5f, 6}).status, PathStatus::Complete);
  EXPECT_EQ(Navigation::FindPath({}, {0, 1.3f, 12}).status, PathStatus::Partial);
  EXPECT_THROW(Navigation::Bake({Vec3(), kUp, Vec3(NAN)}), std::invalid_argument);
  game.LoadScene(1);
  // The second scene bakes nothing, so a path found here could only come from the mesh of the
  // first.
  EXPECT_EQ(Navigation::FindPath({}, {0, 0.5f, 6}).status, PathStatus::None);
}

}  // namespace
}  // namespace tumble
