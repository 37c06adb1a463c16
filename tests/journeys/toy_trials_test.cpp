/*
 * Plays the timed trials reached through the Lobby button, from the start pad through the waiting
 * room to the levels and back, and checks wins, catches, falls and time-outs. Area 0 is the lobby,
 * 1 the waiting room, and 2 to 4 are the levels. Enter and SwitchLevel put a test straight into an
 * area, while the time-out test takes the real way over the pads. An area change takes effect some
 * frames after it is asked for, so tests wait for currentLevelIndex before they act.
 */
#include "content/scenes/toy_trials/toy_trials.h"
#include "course/bots/bot_controller.h"
#include "course/bots/bot_managers.h"
#include "course/glass_bridge.h"
#include "course_modes/lobby/timed_levels.h"
#include "course_modes/lobby/watching_doll.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_motor.h"
#include "support/autoplay/autoplayer.h"
#include "support/monkey.h"
#include "support/park_game.h"

namespace tumble {
namespace {

using course_modes::GameManager;
using course_modes::playerCheck;
using support::ParkGame;

constexpr int kDollField = 2, kBridge = 3;

// This and the next helpers look their object up on each call, so they follow the scene that is
// active at that moment and keep no reference from an earlier one.
GameManager& Trials() { return ParkGame::The<GameManager>(); }
playerCheck& Player() { return ParkGame::The<playerCheck>(); }
Vec3 Feet() { return Player().kcm->position(); }
// The path starts below the object named Toys and must exist there, since the result is used
// without a check.
Vec3 Spot(const char* path) { return Scene::Active().FindNamed("Toys")->Find(path)->transform().position(); }

/// Into the lobby, and on to an area as a case is set up.
void Enter(ParkGame& game, int area = 0) {
  game.TapWhenThere("Lobby");
  // The loading panel has to be gone before an area is chosen. A failed ASSERT here ends Enter but
  // not the test that called it.
  ASSERT_TRUE(game.WaitUntil([] { return !Trials().loadingUI->IsActive(); }, 2));
  if (area == 0) return;
  Trials().SwitchLevel(area);
  ASSERT_TRUE(game.WaitUntil([&] { return Trials().currentLevelIndex == area; }, 1.5f));
  game.Wait(0.2f);
}

/// Runs ahead until the doll sees it, and waits for the revive panel.
void GetCaught(ParkGame& game) {
  // The stick stays pushed until it is set again. It is released after the catch, as otherwise the
  // player would run on as soon as a revive gave back control.
  game.Stick({0, 1});
  ASSERT_TRUE(game.WaitUntil([] { return Player().isKilled; }, 12));
  game.Stick({});
  // The catch comes first and its panel a little later, so the two are awaited one after the
  // other.
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Caught by the doll!"); }, 2.5f));
  EXPECT_FALSE(Player().KuklaUI->IsActive());
}

TEST(ToyTrials, AllThreeLevelsCanBeWonFromAFreshStoreAndPayWithoutAnAd) {
  for (const bool mobile : {false, true}) {
    SCOPED_TRACE(mobile);
    ParkGame game({.mobile = mobile});
    game.TapWhenThere("Lobby");
    const support::AutoplayResult result = support::Autoplay(game, 300);
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(Preferences::GetInt("Bucks"), 750);
    EXPECT_EQ(std::ranges::count(game.Events(), "video_ads_success", &support::AnalyticsEvent::name), 0);
    // The run is over: back at the start pad, ready for another.
    EXPECT_TRUE(Trials().BoxColliderActivator->IsActive());
    // The three levels are all open to be drawn again, as they were before the first run.
    EXPECT_EQ(Trials().availableLevelIndices, (std::vector{2, 3, 4}));
  }
}

TEST(ToyTrials, TheDollCatchesAMoverAndEachAnswerLeadsBackIntoPlay) {
  ParkGame game;
  Enter(game, kDollField);
  EXPECT_TRUE(game.Shows("Run now!"));
  GetCaught(game);
  EXPECT_FALSE(Player().kcm->enabled());

  game.TapWhenThere("Get up");
  ASSERT_TRUE(game.WaitUntil([] { return !Player().isKilled; }, 2.5f));
  EXPECT_EQ(Trials().currentLevelIndex, kDollField);
  EXPECT_TRUE(Player().KuklaUI->IsActive());
  // A caught player may have toppled, so the revived body must stand upright again: its up axis
  // and the world's have a dot product of 1.
  EXPECT_NEAR(Dot(Player().transform().up(), kUp), 1, 0.001f);

  for (const char* answer : {"Give up", "Close"}) {
    SCOPED_TRACE(answer);
    // The first answer follows the revive, which left the player on the field. The second follows
    // "Give up", which led to the lobby, so the field has to be entered again.
    if (Trials().currentLevelIndex != kDollField) {
      Trials().SwitchLevel(kDollField);
      ASSERT_TRUE(game.WaitUntil([] { return Trials().currentLevelIndex == kDollField; }, 1.5f));
    }
    GetCaught(game);
    game.TapWhenThere(answer);
    ASSERT_TRUE(game.WaitUntil([] { return Trials().currentLevelIndex == 0; }, 2.5f));
    game.Wait(0.3f);
    EXPECT_FALSE(Player().isKilled);
    EXPECT_FALSE(game.Shows("Caught by the doll!"));

    // Back at the start pad, which starts another run.
    game.PlacePlayer(Spot("Areas/Lobby/StartPad"));
    // Standing on the pad is enough to start the countdown; these frames let its trigger notice
    // the player.
    game.Wait(0.3f);
    EXPECT_TRUE(Trials().isTimerRunning);
    EXPECT_FALSE(Trials().BoxColliderActivator->IsActive());
  }
}

TEST(ToyTrials, BotsStopForTheDollAndTheCarelessAreCaught) {
  ParkGame game;
  Enter(game, kDollField);
  auto& doll = ParkGame::The<course_modes::WatchingDoll>();
  std::vector<Ref<course::BotConntrollerMovingToPoints>> ideal, careless;
  for (const auto& object : doll.bots->Bots) {
    const auto bot = object->Get<course::BotConntrollerMovingToPoints>();
    EXPECT_TRUE(bot->InGame);
    (bot->IsIdeal ? ideal : careless).push_back(bot);
  }
  ASSERT_EQ(ideal.size(), 2u);
  ASSERT_EQ(careless.size(), 3u);

  // They come on one by one; one that comes on while the doll looks has not seen it turn.
  ASSERT_TRUE(game.WaitUntil([&] { return std::ranges::all_of(doll.bots->Bots, &Object::IsActive); }, 20));
  // Lets a look that is already under way end, so that the first one counted below is seen by the
  // bots from its beginning.
  game.WaitUntil([&] { return !doll.IsWatching(); }, 3);
  bool caught = false;
  for (int look = 0; look < 6; ++look) {
    SCOPED_TRACE(look);
    ASSERT_TRUE(game.WaitUntil([&] { return doll.IsWatching(); }, 7));
    // A short allowance for the bots to react to the turn before they must be standing still.
    game.Wait(0.1f);
    for (const auto& bot : ideal) {
      SCOPED_TRACE(bot->object().Path() + (bot->object().IsActive() ? " active" : " inactive") +
                   (bot->agent->enabled() ? " enabled" : " disabled"));
      EXPECT_TRUE(bot->agent->stopped());
      EXPECT_LT(Length(bot->agent->velocity()), 0.01f);
    }
    game.WaitUntil([&] { return !doll.IsWatching(); }, 3);
    // A careless bot need not be caught at every look. One catch over the six is enough, whereas
    // an ideal bot must come through each of them.
    caught |= std::ranges::any_of(careless, [](const auto& bot) { return bot->IsKilled; });
    for (const auto& bot : ideal) EXPECT_FALSE(bot->IsKilled);
  }
  EXPECT_TRUE(caught);
}

TEST(ToyTrials, ATimeOutSaysSoAndSendsTheRunBackToTheStartPad) {
  ParkGame game;
  Enter(game);
  game.PlacePlayer(Spot("Areas/Lobby/StartPad"));
  ASSERT_TRUE(game.WaitUntil([] { return Trials().currentLevelIndex == 1; }, 17));
  game.PlacePlayer(Spot("Areas/WaitingRoom/Hurry"));
  // The level is drawn from those left, so any index from 2 up will do.
  ASSERT_TRUE(game.WaitUntil([] { return Trials().currentLevelIndex >= 2; }, 5));
  // The countdown starts at 90 and may already have ticked once by the time the area change is
  // noticed.
  EXPECT_TRUE(game.Shows("89") || game.Shows("90"));

  // Three seconds more than the 90 on the clock, to cover the way back to the lobby.
  ASSERT_TRUE(game.WaitUntil([] { return Trials().currentLevelIndex == 0; }, 93));
  EXPECT_TRUE(Trials().BoxColliderActivator->IsActive());
  EXPECT_FALSE(Trials().TimerUI->IsActive());
  EXPECT_TRUE(game.Shows("Time's up!"));
  game.Tap("Try again");
  EXPECT_FALSE(game.Shows("Time's up!"));
  game.PlacePlayer(Spot("Areas/Lobby/StartPad"));
  game.Wait(0.3f);
  EXPECT_TRUE(Trials().isTimerRunning);
  // The shortened lobby countdown lasts.
  EXPECT_EQ(Trials().lobbyTimerDuration, 3);
}

TEST(ToyTrials, ASoftTileOffersTheBridgeOrTheStart) {
  ParkGame game;
  Enter(game, kBridge);
  auto& watch = ParkGame::The<course::CheckInUpdate>();
  // kRealTiles holds 0 for left and 1 for right, and 1 minus that is the other side. Where a row
  // holds 1, asking for the real tile gives Right and asking for the soft one gives Left.
  const auto tile = [](size_t row, bool real) {
    const size_t slot = real ? scenes::toy_trials::kRealTiles[row] : 1 - scenes::toy_trials::kRealTiles[row];
    return Spot(fmt::format("Areas/Bridge/Rows/Row{}/{}", row, slot == 0 ? "Left" : "Right").c_str());
  };
  // Rows count from 0. The player first stands on the firm tile of row 0, so that the bridge has a
  // last good place to return to, and is then set on the soft tile of row 1. Starting 0.05 above a
  // tile keeps the feet out of it.
  const auto fallThroughRowOne = [&] {
    game.PlacePlayer(tile(0, true) + kUp * 0.05f);
    game.Wait(0.5f);
    game.PlacePlayer(tile(1, false) + kUp * 0.05f);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Oops! A soft tile"); }, 4));
    EXPECT_LT(Feet().y, 40);
  };

  fallThroughRowOne();
  game.TapWhenThere("Back on the bridge");
  game.Wait(0.3f);
  EXPECT_LT(Distance(Feet(), tile(0, true)), 0.3f);
  // Closing the panel counts as choosing the start, so both buttons must have the same result.
  for (const char* button : {"To the start", "Close"}) {
    SCOPED_TRACE(button);
    fallThroughRowOne();
    game.TapWhenThere(button);
    game.Wait(0.3f);
    EXPECT_LT(Distance(Feet(), Spot("Areas/Bridge/StartPlatform")), 0.3f);
    EXPECT_FALSE(watch.ui->IsActive());
  }

  // Leaving for another area forgets the last tile, and closes a panel left open.
  fallThroughRowOne();
  // Called with the panel still open and unanswered, so the change of area has to do the clearing
  // up itself.
  Trials().SwitchLevel(0);
  ASSERT_TRUE(game.WaitUntil([] { return Trials().currentLevelIndex == 0; }, 1.5f));
  EXPECT_FALSE(watch.ui->IsActive());
  EXPECT_FALSE(watch.PlatGM);
  EXPECT_TRUE(watch.once);
}

TEST(ToyTrials, SurvivesAMonkey) {
  for (const uint64_t seed : {1, 2, 3}) {
    ParkGame game({.seed = seed});
    game.TapWhenThere("Lobby");
    // Random input begins in the lobby, with a seed that makes a failing run repeatable.
    // Afterwards the menu must still be within reach.
    support::Monkey(game, 120, seed);
    EXPECT_TRUE(support::FindTheWayToTheMenu(game, seed)) << "seed " << seed;
    EXPECT_TRUE(support::ParkGame::IsRunning()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tumble
