/*
 * Plays the river course on which boots set how high the player can jump. BootQuest taps its way
 * in from the menu and offers helpers that look up the scene's objects afresh on each call. The
 * tests move the player with the stick and keys, or place it directly, and then wait for a state
 * such as a jump speed or an open panel. A fall or a finished run leaves the player with a jump
 * speed of 0, which lets one test try pair after pair.
 */
#include "content/kits/course/route.h"
#include "course/bots/bot_managers.h"
#include "course/player/distance_money.h"
#include "course/player/player_check.h"
#include "course/player/walking_controller.h"
#include "course_modes/boosters.h"
#include "platform/physics/character_motor.h"
#include "support/autoplay/autoplayer.h"
#include "support/monkey.h"
#include "support/paid_run.h"
#include "support/park_game.h"

namespace tumble::course {
namespace {

using course_modes::SpringReward;
using support::ParkGame;

class BootQuest : public ParkGame {
 public:
  explicit BootQuest(support::DriverOptions options = {}) : ParkGame(std::move(options)) {
    TapWhenThere("Jump");
    Wait(0.5f);
  }

  static PlayerCheck& player() { return The<PlayerCheck>(); }
  static PlayerProgressionTracker& tracker() { return The<PlayerProgressionTracker>(); }
  static float jumpSpeed() { return player().controller->JumpSpeed; }
  static int coins() { return Preferences::GetInt("Bucks"); }
  static Vec3 position() { return player().transform().position(); }
  /// The free boots along the way, weakest first.
  static std::vector<Ref<SpringReward>> givers() {
    std::vector<Ref<SpringReward>> all;
    for (const auto& pad : Scene::Active().FindAll<SpringReward>(Search::IncludeInactive)) {
      if (pad->isgiver) all.push_back(pad);
    }
    std::ranges::sort(all, {}, [](const auto& pad) { return pad->NewJumpSpeed; });
    return all;
  }

  // Read from the weakest pair's pad; it needs at least one giver in the scene, or `front()` has
  // nothing to return.
  static bool hintShown() { return givers().front()->UiNo->IsActive(); }

  /// Out onto the first beam, and sideways off it into the river, waiting for the panel.
  void WalkIntoTheRiver() {
    Stick({0, 1});
    ASSERT_TRUE(WaitUntil([] { return position().x > 3; }, 5));
    // Forward runs along the course, +x, so at x > 3 the player is out on the beam and a sideways
    // push takes it off.
    Stick({1, 0});
    ASSERT_TRUE(WaitUntil([] { return player().UiReturn->IsActive(); }, 8));
    Stick({});
  }
  /// Back behind the line, alive, barefoot and with nothing earned.
  void ExpectBackAtTheStartBarefoot() {
    // An answer to the panel can start a respawn, so its end is awaited before the place is
    // checked, with 0.3 s to settle.
    ASSERT_TRUE(WaitUntil([] { return !player().IsRespawning() && !player().isDead(); }, 4));
    Wait(0.3f);
    EXPECT_NEAR(position().x, -8, 0.5f);
    EXPECT_EQ(tracker().GetAccumulatedMoney(), 0);
    EXPECT_FALSE(player().UiReturn->IsActive());
    EXPECT_EQ(jumpSpeed(), 0);
    EXPECT_TRUE(hintShown());
  }
};

TEST(BootQuest, CanBeRunFromAFreshStoreAndPaysTheWholeRiver) {
  for (const bool mobile : {false, true}) {
    BootQuest game({.mobile = mobile});
    ASSERT_EQ(game.coins(), 0);
    const support::AutoplayResult result = support::Autoplay(game, 300);
    EXPECT_TRUE(result.finished) << "mobile " << mobile << ", got as far as " << game.tracker().GetCurrentDistance();
    EXPECT_GE(game.coins(), 2500);
    // A run with deaths may bring in more, so the exact sum is asked only of one without.
    if (result.deaths == 0) {
      EXPECT_EQ(game.coins(), 2500);
    }
    EXPECT_EQ(Preferences::GetInt("Jump_Completed"), 1);
    EXPECT_EQ(game.jumpSpeed(), 0) << "the next run starts barefoot";
    for (const auto& event : game.Events()) EXPECT_EQ(event.body.find("reward"), std::string::npos) << event.body;
  }
}

TEST(BootQuest, NobodyJumpsUntilTheBootsOnTheSidePath) {
  BootQuest game;
  EXPECT_EQ(game.jumpSpeed(), 0);
  EXPECT_TRUE(game.hintShown());
  const float ground = game.position().y;
  game.Press(Key::Space);
  game.Wait(0.3f);
  EXPECT_NEAR(game.position().y, ground, 0.05f) << "no boots, no jump";

  const auto givers = game.givers();
  ASSERT_EQ(givers.size(), 4u);
  int previous = 0;
  for (const auto& giver : givers) {
    game.PlacePlayer(giver->transform().position() + Vec3(0, 0.2f, 0));
    ASSERT_TRUE(game.WaitUntil([&] { return game.jumpSpeed() == giver->NewJumpSpeed; }, 2));
    // The list is sorted by this value, so the check fails on two equal pairs, or on a first pair
    // no better than being barefoot at 0.
    EXPECT_GT(giver->NewJumpSpeed, previous) << "each pair is stronger";
    EXPECT_FALSE(game.hintShown());
    previous = giver->NewJumpSpeed;
  }
  const float pad = game.position().y;
  game.Press(Key::Space);
  game.Wait(0.3f);
  EXPECT_GT(game.position().y, pad + 2) << "the strongest boots jump high";
}

TEST(BootQuest, EachPairClearsItsOwnGapsAndTheWeakerOneFallsShort) {
  BootQuest game;
  const auto givers = game.givers();
  const auto& route = game.The<kits::CourseRoute>().stages.front();
  // From a run-up of a few metres, a jump at the edge of the platform that the side path leaves; true when it lands
  // on the platform beyond. Either way it ends back at the start, barefoot.
  const auto clearsTheFirstGap = [&](const Ref<SpringReward>& boots, const Ref<SpringReward>& stage) {
    game.PlacePlayer(boots->transform().position() + Vec3(0, 0.2f, 0));
    EXPECT_TRUE(game.WaitUntil([&] { return BootQuest::jumpSpeed() == boots->NewJumpSpeed; }, 2));
    // Takes the first jump that starts beyond the stage's pad in x. The route must hold one after
    // each pad, since the result is used at once.
    const auto jump = std::ranges::find_if(route, [&](const kits::RouteStep& step) {
      return step.move == kits::RouteStep::Move::Jump && step.from.x > stage->transform().position().x;
    });
    // Subtracting (3, -0.2, 0) places the player 3 m back and 0.2 m up.
    game.PlacePlayer(jump->from - Vec3(3, -0.2f, 0));
    game.Wait(0.3f);
    game.Stick({0, 1});
    EXPECT_TRUE(game.WaitUntil([&] { return BootQuest::position().x > jump->from.x; }, 2));
    game.Press(Key::Space);
    // Gives the jump time to leave the platform, whose firm ground would otherwise count as a
    // landing.
    game.Wait(0.3f);
    const bool landed = game.WaitUntil(
        [&] { return BootQuest::player().kcm->ground().stable && BootQuest::position().y > jump->to.y - 0.5f; }, 2);
    // Needed beside `landed`, since a player that came down on the platform it left also stands on
    // stable ground.
    const bool beyond = BootQuest::position().x > jump->to.x - 1;
    game.Stick({});
    game.PlacePlayer({30, 3.2f, 10});  // Off the run, over the river.
    EXPECT_TRUE(game.WaitUntil([] { return BootQuest::player().UiReturn->IsActive(); }, 8));
    game.TapWhenThere("Collect");
    // The barefoot return matters to the next call: boots still on from this one would falsify its
    // jump.
    game.ExpectBackAtTheStartBarefoot();
    return landed && beyond;
  };
  for (size_t i = 0; i < givers.size(); ++i) {
    EXPECT_TRUE(clearsTheFirstGap(givers[i], givers[i])) << "boots " << givers[i]->NewJumpSpeed << " clear their gap";
    // The first pair has no weaker one, so four pairs make four jumps that clear and three that
    // fall short.
    if (i > 0) {
      EXPECT_FALSE(clearsTheFirstGap(givers[i - 1], givers[i]))
          << "boots " << givers[i - 1]->NewJumpSpeed << " fall short of the next";
    }
  }
}

TEST(BootQuest, AFallOffersTheMoneyAndEveryAnswerLeadsBackIntoPlayBarefoot) {
  BootQuest game;
  const Ref<SpringReward> first = game.givers().front();

  // The first time with the first boots on, off the end of their side path; then barefoot, off the first beam.
  const auto fall = [&, withBoots = true]() mutable {
    if (!std::exchange(withBoots, false)) return game.WalkIntoTheRiver();
    game.PlacePlayer(first->transform().position() + Vec3(0, 0.2f, 0));
    ASSERT_TRUE(game.WaitUntil([] { return BootQuest::jumpSpeed() > 0; }, 2));
    game.Stick({0, -1});
    ASSERT_TRUE(game.WaitUntil([] { return BootQuest::player().UiReturn->IsActive(); }, 8));
    game.Stick({});
  };
  support::AnswerEachWayBack(game, fall, [&] { game.ExpectBackAtTheStartBarefoot(); });
}

TEST(BootQuest, BotsRunTheRiverFromThePlaza) {
  BootQuest game;
  const auto& bots = game.The<BotManagerInPoints>().Bots;
  EXPECT_TRUE(game.WaitUntil(
      [&] { return std::ranges::any_of(bots, [](const auto& bot) { return bot->transform().position().x > 60; }); },
      60))
      << "one has crossed the raft and the first gaps";
}

TEST(BootQuest, SurvivesAMonkey) {
  for (const uint64_t seed : {1, 2, 3}) {
    // Game and monkey share the seed, and the messages name it, so a failing run can be started
    // again with the same one.
    BootQuest game({.seed = seed});
    support::Monkey(game, 120, seed);
    EXPECT_TRUE(support::FindTheWayToTheMenu(game, seed)) << "seed " << seed;
    EXPECT_TRUE(support::ParkGame::IsRunning()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tumble::course
