/*
 * Runs bots over a course of stages in simulated time and checks where they are, how they move and
 * which flags they carry. Some cases switch on the whole group through runners. The others take
 * one bot from Solo or AddRoamer, and a roamer is set up before it is activated, so that its first
 * steps already follow the setup. Conditions are sampled between calls of game.Wait or inside
 * game.WaitUntil, so a state shorter than one step can pass unseen.
 */
#include <map>
#include <set>

#include "bot_course.h"
#include "course/tags.h"
#include "platform/physics/physics.h"

namespace tumble::course {
namespace {

using Bots = BotCourse;

TEST_F(Bots, KeepRunningForTenMinutes) {
  // What has to be remembered about one bot from sample to sample. The two times are unbroken runs
  // in seconds, and go back to 0 as soon as the condition ends.
  struct Watch {
    Vec3 position;
    float still = 0, airborne = 0;
    int crossings = 0;
    bool crossing = false;
  };
  std::array<Watch, 5> watches;
  KeepHandsDown();
  runners->object().SetActive(true);
  // 6000 steps of 0.1 s make the 600 s of the case.
  for (int tenth = 0; tenth < 6000; ++tenth) {
    // The player gets as far as the last stages, where bots reach the finish.
    if (tenth == 3000) checkpoints->level = 6;
    // The player is at level 6 from 300 s to 450 s, then at level 2 for the last 150 s.
    if (tenth == 4500) checkpoints->level = 2;
    game.Wait(0.1f);
    for (size_t i = 0; i < bots.size(); ++i) {
      BotConntrollerMovingToPoints& bot = *bots[i];
      Watch& watch = watches[i];
      const bool active = bot.object().IsActive();
      // The stored position is an anchor, replaced only once the bot is over 1 m away from it.
      // Slow progress therefore adds up to a move, while jitter on the spot still counts as
      // standing still.
      const bool moved = Distance(PositionOf(bot), watch.position) > 1;
      if (moved) watch.position = PositionOf(bot);
      // An inactive bot cannot move, so its time off the course must not count as freezing.
      watch.still = moved || !active ? 0 : watch.still + 0.1f;
      // The ray starts 0.3 m above the bot's position, so as not to begin inside the floor, and
      // ends 0.3 m below it, which allows for small gaps and steps.
      const bool grounded =
          Physics::Raycast({PositionOf(bot) + kUp * 0.3f, kDown}, 0.6f, {.layers = Layer()}).has_value();
      watch.airborne = grounded || !active ? 0 : watch.airborne + 0.1f;
      const bool crossing = active && IsCrossing(bot);
      // Adds one on the first sample of a crossing only; a crossing seen in ten samples in a row
      // still counts once.
      watch.crossings += crossing && !watch.crossing;
      watch.crossing = crossing;

      ASSERT_LT(watch.still, 8) << bot.Describe() << " froze at " << tenth;
      ASSERT_LT(watch.airborne, 2.5f) << bot.Describe() << " floated at " << tenth;
      // A crossing bot is between two parts of the mesh, so only the others have to be on it.
      ASSERT_TRUE(!active || crossing || bot.agent->IsOnMesh()) << bot.Describe() << " left the mesh at " << tenth;
    }
  }
  // More than 80 in 600 s means a crossing every 7.5 s or so for each bot, which one that merely
  // shuffles about would not reach.
  for (const Watch& watch : watches) EXPECT_GT(watch.crossings, 80);
  EXPECT_TRUE(game.Logged("Bot Bot5 reactivated."));
}

TEST_F(Bots, SlapOneAnotherAndRunOn) {
  for (const auto& bot : bots) {
    bot->enableSlapSystem = true;
    bot->slapReactionProbability = 1;
  }
  std::array<float, 5> attacking{};
  std::array<bool, 5> wasKilled{};
  int felled = 0;
  runners->object().SetActive(true);
  for (int tenth = 0; tenth < 1800; ++tenth) {
    game.Wait(0.1f);
    for (size_t i = 0; i < bots.size(); ++i) {
      const BotConntrollerMovingToPoints& bot = *bots[i];
      // Seconds of unbroken attack; a single sample without one starts the count again.
      attacking[i] = bot.isPerformingSlapAttack ? attacking[i] + 0.1f : 0;
      ASSERT_LT(attacking[i], 7.5f) << bot.Describe() << " kept going for somebody at " << tenth;
      // Counts the change to killed, not the samples spent that way, so a bot that stays down for
      // 4 s adds 1 and not 40.
      felled += bot.IsKilled && !wasKilled[i];
      wasKilled[i] = bot.IsKilled;
    }
  }
  EXPECT_GT(felled, 2);
}

TEST_F(Bots, SpawnBesideThePlayersLevelButNeverOnTheFinish) {
  // Each player level maps to the levels where a bot may appear: one below to one above, cut off
  // at the start. Level 3 gives 2, 3 and 4; at the finish only the level before it remains.
  const std::map<int, std::set<int>> cases{{0, {0, 1}}, {3, {2, 3, 4}}, {kFinish, {kFinish - 1}}};
  BotConntrollerMovingToPoints& bot = Solo(0);
  for (const auto& [level, expected] : cases) {
    checkpoints->level = level;
    std::set<int> seen;
    // The start is drawn by chance. With even odds among three levels, 40 draws miss one of them
    // less than once in a million runs, so the exact comparison of sets below is dependable.
    for (int i = 0; i < 40; ++i) {
      bot.MoveToStartPosition();
      EXPECT_TRUE(IsNear(bot, Pad(bot.currentBotLevelDebug)));
      seen.insert(bot.currentBotLevelDebug);
    }
    EXPECT_EQ(seen, expected);
  }
}

TEST_F(Bots, ASprinterIsPutBackAtTheEndOfItsWindow) {
  BotConntrollerMovingToPoints& bot = Solo(4);
  ASSERT_TRUE(game.WaitUntil([&] { return bot.currentBotLevelDebug == 6; }, 30));
  // Going from 6 to 4 or lower distinguishes being put back from running on.
  EXPECT_TRUE(game.WaitUntil([&] { return bot.currentBotLevelDebug <= 4; }, 1.6f));
  EXPECT_TRUE(IsNear(bot, Pad(bot.currentBotLevelDebug)));
}

TEST_F(Bots, ComeOnOneByOneAndGoTogether) {
  const auto active = [&] { return std::ranges::count_if(bots, [](auto bot) { return bot->object().IsActive(); }); };
  // The second round shows that switching the group off also resets its order of entry: it has to
  // begin with one bot again.
  for (int round = 0; round < 2; ++round) {
    runners->object().SetActive(true);
    runners->SetEnabled(true);
    game.Frames(3);
    EXPECT_EQ(active(), 1);
    game.Wait(4.2f);
    EXPECT_EQ(active(), 5);
    runners->SetEnabled(false);
    EXPECT_EQ(active(), 0);
  }
}

TEST_F(Bots, ARoamerWeavesToItsPointAndPausesThere) {
  BotConntrollerMovingToPoints& bot = AddRoamer();
  bot.object().SetActive(true);
  ASSERT_TRUE(game.WaitUntil([&] { return bot.isWaiting; }, 15));
  EXPECT_TRUE(IsNear(bot, Pad(1)));
  EXPECT_EQ(bot.animator->GetFloat("forward"), 0);

  game.Wait(3);
  EXPECT_FALSE(bot.target) << "its only point is too near";
  // A second point, far enough away, gives the waiting bot somewhere to go.
  bot.Points.emplace_back(checkpoints->CheckPoints[0]->object());
  EXPECT_TRUE(game.WaitUntil([&] { return IsNear(bot, Pad(0)); }, 10));
}

TEST_F(Bots, ARoamerGivesUpOnAPointThatItCannotReach) {
  BotConntrollerMovingToPoints& bot = AddRoamer();
  // isWaiting also marks an arrival, so the point has to be one the bot cannot get to; waiting
  // then means that it gave up.
  bot.Points = {player};
  bot.object().SetActive(true);
  EXPECT_TRUE(game.WaitUntil([&] { return bot.isWaiting; }, 10));
}

TEST_F(Bots, AStrandedBotIsPutOnTheMesh) {
  BotConntrollerMovingToPoints& bot = AddRoamer();
  bot.StartPos = Scene::Active().Add("Start", {0, 0, -9});
  bot.object().SetActive(true);
  EXPECT_FALSE(bot.agent->IsOnMesh());
  EXPECT_TRUE(game.WaitUntil([&] { return IsNear(bot, Pad(1)); }, 12));
}

TEST_F(Bots, GoWhereTheyAreSentUnderExternalControl) {
  BotConntrollerMovingToPoints& bot = AddRoamer();
  bot.useExternalTargetControl = true;
  bot.object().SetActive(true);
  game.Wait(4);
  EXPECT_TRUE(IsNear(bot, Pad(0)));
  bot.target = checkpoints->CheckPoints[2]->object();
  bot.StartExternalMovement();
  game.Wait(15);
  EXPECT_TRUE(IsNear(bot, Pad(2)));
}

TEST_F(Bots, EveryWayOfCrossingReachesTheFarEnd) {
  using enum OffMeshLinkMoveMethod;
  struct Case {
    int rig;
    OffMeshLinkMoveMethod method;
    // A method that never rises above the far end peaks at 0.8; the arcs have to go well over it.
    float peak;  ///< Above the take-off; the far end is 0.8 m up.
  };
  for (const Case& test :
       {Case{0, Teleport, 0.8f}, {0, NormalSpeed, 0.8f}, {0, Parabola, 2.4f}, {0, Curve, 2.2f}, {4, Curve, 2.2f}}) {
    BotConntrollerMovingToPoints& bot = AddRoamer(test.rig);
    bot.object().Get<LinkMover>()->m_Method = test.method;
    bot.object().SetActive(true);
    ASSERT_TRUE(game.WaitUntil([&] { return IsCrossing(bot); }, 5));
    const float takeOff = PositionOf(bot).y;
    float peak = 0;
    // The comma expression updates the peak first and then tests for the end, so the landing
    // sample counts too. A teleport may show its 0.8 m in that sample alone.
    ASSERT_TRUE(
        game.WaitUntil([&] { return peak = std::max(peak, PositionOf(bot).y - takeOff), !IsCrossing(bot); }, 6));
    EXPECT_NEAR(peak, test.peak, 0.2f);
    EXPECT_TRUE(IsNear(bot, kStage * 0.5f - kRight * 0.9f));
    EXPECT_FALSE(bot.animator->GetBool("isJump"));
    EXPECT_TRUE(game.WaitUntil([&] { return IsNear(bot, Pad(1)); }, 10));
    bot.object().SetActive(false);
  }
}

TEST_F(Bots, ACrossingIsAbandonedByDeathRespawnAndDeactivation) {
  for (const int rig : {0, 4}) {
    BotConntrollerMovingToPoints& bot = AddRoamer(rig);
    bot.object().SetActive(true);
    const auto getAirborne = [&] {
      return game.WaitUntil([&] { return IsCrossing(bot) && PositionOf(bot).y > 1.5f; }, 9);
    };

    ASSERT_TRUE(getAirborne());
    const Vec3 died = PositionOf(bot);
    bot.DeathAnim();
    EXPECT_FALSE(IsCrossing(bot));
    game.Wait(3);
    // The comparison is exact: for 3 s the body may neither fall nor slide on along the abandoned
    // crossing.
    EXPECT_EQ(PositionOf(bot), died);
    EXPECT_FALSE(bot.agent->enabled());
    game.Wait(1.1f);

    ASSERT_TRUE(getAirborne());
    bot.MoveToStartPosition();
    // If the old crossing were still running, it would have pulled the bot away from the pad again
    // by now.
    game.Wait(0.15f);
    EXPECT_TRUE(IsNear(bot, Pad(0)));

    ASSERT_TRUE(getAirborne());
    bot.object().SetActive(false);
    // No time passes between off and on, so the switching itself has to clear the crossing and the
    // jump pose.
    bot.object().SetActive(true);
    EXPECT_FALSE(IsCrossing(bot));
    EXPECT_FALSE(bot.animator->GetBool("isJump"));
    EXPECT_TRUE(game.WaitUntil([&] { return IsNear(bot, Pad(1)); }, 10));
    bot.object().SetActive(false);
  }
}

TEST_F(Bots, ATeleportSetsOffNoTriggerOnTheWay) {
  BotConntrollerMovingToPoints& bot = AddRoamer();
  bot.disablePointMovement = true;
  bot.object().SetActive(true);
  game.Wait(2);
  // The new start lies past the finish, so a bot that was swept there instead of being placed
  // would touch the finish trigger.
  bot.StartPos = Scene::Active().Add("Beyond", Pad(kFinish + 1));
  bot.UpdateBots();
  game.Wait(2);
  EXPECT_FALSE(game.Logged("entered finish trigger"));
}

TEST_F(Bots, TheKickPadThrowsThemOffAndTheyComeBackAtTheStart) {
  BotConntrollerMovingToPoints& bot = Solo(0);
  game.Wait(2);
  Object& pad = Scene::Active().Add("Kick", player->transform().position());
  player->Add<CapsuleCollider>();
  player->tag = kPlayerTag;
  auto& capsule = pad.Add<CapsuleCollider>();
  {
    const Authoring authoring;
    auto& kick = pad.Add<KickAllBots>();
    kick._botManagerInPoints = runners;
    kick._capsuleCollider = capsule;
  }
  game.Wait(1.9f);
  EXPECT_FALSE(capsule.isTrigger());
  EXPECT_FALSE(bot.IsKilled);
  player->transform().Move(kUp * 10.0f);
  game.Wait(1.1f);
  EXPECT_TRUE(bot.IsKilled);
  // It is the mesh child that flies off, which is why its local position has to be restored below.
  EXPECT_GT(bot.MeshBot->transform().localPosition().y, 5);

  ASSERT_TRUE(game.WaitUntil([&] { return !bot.IsKilled; }, 3.3f));
  EXPECT_TRUE(IsNear(bot, Pad(0)));
  EXPECT_EQ(bot.MeshBot->transform().localPosition(), BotConntrollerMovingToPoints::MESH_LOCAL_POS_DEFAULT);
  EXPECT_TRUE(bot.animator->IsLive());
  EXPECT_TRUE(capsule.isTrigger());
}

TEST_F(Bots, OneSwitchedOffInAFallComesBackWhole) {
  using Way = void (BotConntrollerMovingToPoints::*)();
  for (const Way fall :
       {Way{&BotConntrollerMovingToPoints::OnFakePlatformHit}, Way{&BotConntrollerMovingToPoints::DeathAnim},
        Way{&BotConntrollerMovingToPoints::GoDown}, Way{&BotConntrollerMovingToPoints::Fall}}) {
    BotConntrollerMovingToPoints& bot = AddRoamer();
    bot.isCalmarGame = true;
    bot.fallPoints = {player};
    bot.object().SetActive(true);
    game.Wait(1.1f);
    (bot.*fall)();
    game.Wait(1);
    // The four ways do not have to set the same flag, so either one will do.
    EXPECT_TRUE(bot.IsKilled || bot.isFalling);
    bot.object().SetActive(false);
    bot.object().SetActive(true);
    EXPECT_TRUE(bot.CapsuleCollider->enabled());
    EXPECT_TRUE(game.WaitUntil([&] { return bot.isWaiting && IsNear(bot, Pad(1)); }, 12));
    bot.object().SetActive(false);
  }
}

TEST_F(Bots, TheDollCatchesSomeButNeverAnIdealOneOrAnOutsider) {
  int caught = 0;
  KeepHandsDown();
  for (int round = 0; round < 100; ++round) {
    runners->object().SetActive(true);
    game.Wait(5);
    // Bot 0 plays, bot 1 plays as an ideal one, and bot 2 is not entered here, so it stands for
    // the outsider.
    bots[0]->InGame = bots[1]->InGame = bots[1]->IsIdeal = true;
    runners->StopAll();
    game.Wait(2.1f);
    caught += bots[0]->IsKilled;
    EXPECT_FALSE(bots[1]->IsKilled || bots[2]->IsKilled);
    runners->object().SetActive(false);
  }
  // With odds of 0.4, the spread over 100 rounds is about 5, so 15 either way leaves three times
  // that for chance.
  EXPECT_NEAR(caught, 40, 15);
}

}  // namespace
}  // namespace tumble::course
