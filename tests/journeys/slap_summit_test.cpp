/*
 * Checks the slap mode: its tower of checkpoints, its two groups of bots and the player's slapping
 * hand. The fixture stores a checkpoint in Preferences and then taps into the mode, so a test can
 * begin at any height. From there tests teleport with Visit, tap buttons or let Autoplay climb,
 * and read the results from scene objects and Preferences.
 */
#include "course/bots/bot_controller.h"
#include "course/bots/bot_managers.h"
#include "course/checkpoints.h"
#include "course/player/player_check.h"
#include "course_modes/slap/slap_hands.h"
#include "platform/physics/physics.h"
#include "shell/skins/map_skins.h"
#include "shell/wallet/money_manager.h"
#include "support/autoplay/autoplayer.h"
#include "support/monkey.h"
#include "support/park_game.h"

namespace tumble::course {
namespace {

using support::ParkGame;

class Summit : public ParkGame {
 public:
  explicit Summit(int savedCheckpoint, support::DriverOptions options = {}) : ParkGame(std::move(options)) {
    // Has to be written before the tap, so that the mode opens with the saved checkpoint already
    // in place.
    Preferences::SetInt("Slaplevel", savedCheckpoint);
    TapWhenThere("Slap");
    Wait(0.5f);
  }

  static CheckPoints_Manager& checkpoints() { return The<CheckPoints_Manager>(); }
  static PlayerCheck& player() { return The<PlayerCheck>(); }
  static Vec3 Checkpoint(int index) { return checkpoints().CheckPoints[index]->transform().position(); }
  static std::vector<Ref<BotConntrollerMovingToPoints>> Bots() {
    // Inactive bots are included because the runners' parent, BotsOnAMap, is switched off at the
    // low checkpoints; a search of active objects would miss them there.
    return Scene::Active().FindAll<BotConntrollerMovingToPoints>(Search::IncludeInactive);
  }
  // A bot counts as a runner purely by its place in the hierarchy, under BotsOnAMap; the tests
  // treat all others as roamers of the ring.
  static bool IsRunner(const BotConntrollerMovingToPoints& bot) {
    return bot.object().IsWithin(*checkpoints().BotsOnAMap);
  }

  // Moves the player at once, then gives the game 0.3 to react to the new place before the caller
  // checks anything.
  void Visit(Vec3 position) {
    PlacePlayer(position);
    Wait(0.3f);
  }
};

TEST(SlapSummit, ABotIsSlappedInTheRingAndTheTowerClimbed) {
  for (const bool mobile : {false, true}) {
    Summit game(0, {.seed = mobile ? 7u : 3u, .mobile = mobile});
    const support::AutoplayResult result = support::Autoplay(game, 400);
    EXPECT_TRUE(result.finished) << "mobile " << mobile << ", stuck at " << Preferences::GetInt("Slaplevel");
    // The player's own hand pays 350 a bot; nothing else pays such sums.
    const int forBots = Preferences::GetInt("Bucks") - (12 * 50 + 5000);
    // Needed beside the remainder check, which a run without a single slap would also pass, as 0 %
    // 350 is 0.
    EXPECT_GE(forBots, 350);
    EXPECT_EQ(forBots % 350, 0);
    EXPECT_EQ(Preferences::GetInt("Slap_Completed"), 1);
    EXPECT_EQ(Preferences::GetInt("Slaplevel"), 0) << "the summit starts the tower afresh";
  }
}

TEST(SlapSummit, TheRingHasItsOwnRoamersAndTheTowerItsRunners) {
  Summit game(0);
  game.Wait(4);
  const auto bots = game.Bots();
  ASSERT_EQ(bots.size(), 10);
  const auto& listed = game.The<BotListManager>().bots;
  for (const auto& bot : bots) {
    // Exactly one entry, so a bot left out of the list fails just as one listed twice does.
    EXPECT_EQ(std::ranges::count(listed, bot), 1) << bot->object().Path();
    EXPECT_TRUE(bot->optimizeDistanceChecks);
    EXPECT_TRUE(bot->StartPos);
    // The checks below are for roamers only; runners are still off at this height.
    if (game.IsRunner(*bot)) continue;
    EXPECT_TRUE(bot->object().IsActive()) << "roamers stay on below the second checkpoint";
    ASSERT_EQ(bot->Points.size(), 8);
    for (const auto& point : bot->Points) EXPECT_GT(Distance(point->transform().position(), game.Checkpoint(0)), 5);
  }
  EXPECT_EQ(std::ranges::count_if(bots, [&](const auto& bot) { return game.IsRunner(*bot); }), 5);
  EXPECT_FALSE(game.checkpoints().BotsOnAMap->IsActive());

  game.Visit(game.Checkpoint(1));
  EXPECT_FALSE(game.checkpoints().BotsOnAMap->IsActive());
  game.Visit(game.Checkpoint(2));
  // The runners switch on at checkpoint 2, not at 1, so both sides of the threshold are visited.
  EXPECT_TRUE(game.checkpoints().BotsOnAMap->IsActive());
  EXPECT_NEAR(game.Checkpoint(12).y - game.Checkpoint(0).y, 72, 0.01f);

  const auto& vip = game.The<shell::GetVipSkins>();
  EXPECT_TRUE(vip.Shlepki && !vip.FastParcour && !vip.WithoutJump && !vip.TowerOfHell);
}

TEST(SlapSummit, TheRingStaysUnderItsBotsAllTheWayUp) {
  Summit game(11);
  game.Wait(3);
  for (const auto& point : Summit::Bots().back()->Points) {
    // The ray starts 0.5 above the point and reaches 1 down, so ground must lie no more than 0.5
    // below the point.
    EXPECT_TRUE(Physics::Raycast({point->transform().position() + kUp * 0.5f, kDown}, 1)) << point->Path();
  }
}

TEST(SlapSummit, TheSixthTerracesPadKicksTheRunnersButNotTheRing) {
  Summit game(6);
  game.Wait(5);
  const Vec3 pad = game.The<KickAllBots>().transform().position();
  EXPECT_LT(Distance(Flat(pad), Flat(game.Checkpoint(6))), 4) << "on the terrace itself";
  game.Visit(pad);
  game.Wait(2.2f);
  for (const auto& bot : game.Bots()) {
    if (!bot->object().IsActive()) continue;
    // One comparison covers both groups: an active runner must be killed, an active roamer must
    // not.
    EXPECT_EQ(bot->IsKilled, game.IsRunner(*bot)) << bot->object().Path();
  }
}

TEST(SlapSummit, TheHandStartsPutAwayAndEachTapOfTheToggleSwitchesIt) {
  for (const bool mobile : {false, true}) {
    Summit game(0, {.mobile = mobile});
    const auto& hand = *game.player().slapHandManager;
    EXPECT_FALSE(hand.isHandEnabled);
    EXPECT_TRUE(game.The<shell::MoneyManager>().dubinkaslapbutton->IsActive());
    // Starting from a hand put away, on, off and on again shows that each tap flips the state
    // rather than just setting it.
    for (const bool armed : {true, false, true}) {
      game.TapWhenThere("ToggleHand");
      EXPECT_EQ(hand.isHandEnabled, armed) << "mobile " << mobile;
    }
  }
}

TEST(SlapSummit, AFallOffTheTowerEndsInTheWaterAndTheRespawnHandsTheGloveBack) {
  Summit game(5);
  // The hand is taken out before the fall, so that its return after the respawn can be told from
  // its starting state, which is off.
  game.TapWhenThere("ToggleHand");
  // Nine units along negative z from the checkpoint is past the terrace, so the player drops from
  // here.
  game.Visit(game.Checkpoint(5) + Vec3(0, 0, -9));
  ASSERT_TRUE(game.WaitUntil([] { return Summit::player().UiReturn->IsActive(); }, 8)) << "nothing below but water";
  EXPECT_FALSE(Summit::player().slapHandManager->isHandEnabled);
  game.TapWhenThere("Continue");
  game.Wait(2.5f);
  EXPECT_LT(Distance(Summit::player().transform().position(), game.Checkpoint(5)), 1);
  EXPECT_TRUE(Summit::player().MeshPlayer->IsActive());
  EXPECT_TRUE(Summit::player().slapHandManager->isHandEnabled);
}

TEST(SlapSummit, SurvivesAMonkey) {
  for (const int seed : {1, 2, 3}) {
    // The seeds 1, 2 and 3 start at checkpoints 0, 4 and 8, and only the second run is mobile.
    Summit game(seed * 4 - 4, {.seed = static_cast<uint64_t>(seed), .mobile = seed == 2});
    support::Monkey(game, 120, seed);
    EXPECT_TRUE(support::FindTheWayToTheMenu(game, seed)) << "seed " << seed;
    EXPECT_TRUE(support::ParkGame::IsRunning()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tumble::course
