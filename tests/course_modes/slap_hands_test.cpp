/*
 * Plays out the slap hands: getting one by rent, coins or store, swinging at bots, being slapped,
 * dying, changing skin and riding the helicopter. SlapHandManager holds which hand is out and
 * whether the player is cooling down, while that hand's SlapHandController performs the swing,
 * whose hits pay into the wallet. A test gets a hand out first, then calls BotInReach, then slaps,
 * because the bot is placed by the hand that is out.
 */
#include "course_modes/slap/slap_hands.h"

#include "course/bots/bot_controller.h"
#include "course/bots/bot_managers.h"
#include "course/player/player_check.h"
#include "course_modes/helicopter.h"
#include "shell/skins/animation_manager.h"
#include "support/plaza_game.h"

namespace tumble::course_modes {
namespace {

using course::BotConntrollerMovingToPoints;

struct SlapHands : ::testing::Test {
  support::PlazaGame game;

  // Static so that the phone test, which has a game of its own, can use it too. The lookup is made
  // afresh at each call.
  static SlapHandManager& hands() { return *Scene::Active().FindNamed("Player")->Get<SlapHandManager>(); }
  static course::PlayerCheck& player() { return *Scene::Active().FindNamed("Player")->Get<course::PlayerCheck>(); }
  // Not to be kept across a change of hand or skin, since the manager then points to another
  // controller.
  static SlapHandController& swing() { return *hands().playerHandController; }
  static int coins() { return support::PlazaGame::wallet().Bucks; }

  void StepOnto(int indexSwicher) {
    for (const auto& pad : Scene::Active().FindAll<HandTrigger>()) {
      if (pad->indexSwicher != indexSwicher) continue;
      // Goes elsewhere first, so the pad is entered anew even when the player already stands on
      // it.
      for (const Vec3 at : {Vec3(-15, 0, 0), pad->transform().position()}) {
        game.PlacePlayer(at);
        game.Wait(0.2f);
      }
    }
  }

  static std::vector<Ref<BotConntrollerMovingToPoints>> Bots() {
    return Scene::Active().FindAll<BotConntrollerMovingToPoints>();
  }

  /// The bots come on one by one.
  void BringOnBots(int count) {
    game.The<course::BotManagerInPoints>().object().SetActive(true);
    ASSERT_TRUE(game.WaitUntil([&] { return std::ssize(Bots()) >= count; }, 20));
  }

  /// Every bot, standing still out of the way with its hands down.
  void ParkBots() {
    BringOnBots(5);
    for (int i = 0; i < 5; ++i) {
      BotConntrollerMovingToPoints& bot = *Bots()[i];
      // The bot and its agent are switched off separately, and its slapping too, so that it
      // neither walks off nor hits back during a test.
      bot.SetEnabled(false);
      bot.agent->SetEnabled(false);
      bot.enableSlapSystem = false;
      bot.transform().SetPosition({-30, -20, 3.0f * static_cast<float>(i)});
    }
    parked_ = true;
  }

  /// A parked bot, put where the player's hand reaches.
  BotConntrollerMovingToPoints& BotInReach(int index = 0) {
    // Parks once per test; doing it again would pull back bots that were already slapped.
    if (!parked_) ParkBots();
    BotConntrollerMovingToPoints& bot = *Bots().at(index);
    // Needs a hand to be out, since the place comes from the current controller's first collider.
    const Vec3 reach = swing().slapColliders[0]->transform().position();
    bot.transform().SetPosition(reach + kDown * 1.0f);
    game.Frames(2);
    return bot;
  }

  void Slap() {
    swing().TrySlap();
    // The hit comes in the frames after the press, so the results are checked after these.
    game.Frames(3);
  }

  bool parked_ = false;
};

TEST_F(SlapHands, ARentedHandSlapsABotForCoinsUntilTheRentEnds) {
  StepOnto(kBoughtHand);
  game.WatchAd("Try for 20 s");
  EXPECT_EQ(game.Events().back().body, R"({"ad_type":"reward", "placement":"slap_hand_rent"})");
  ASSERT_TRUE(hands().isHandEnabled);
  EXPECT_EQ(hands().curHandIndex, kBoughtHand);
  EXPECT_TRUE(game.CanTap("Slap"));

  BotConntrollerMovingToPoints& bot = BotInReach();
  const int before = coins();
  game.Tap("Slap");
  game.Frames(3);
  EXPECT_TRUE(bot.IsKilled);
  EXPECT_EQ(coins(), before + 50);

  // A second rent starts the count afresh.
  game.Wait(12);
  support::PlazaGame::wallet().GiveReward(shell::reward::kHandRent);
  // This is at least 27 s after the first rent, which would have ended at 20 s. The second is 15 s
  // old, so the timer shows the 5 s left.
  game.Wait(15);
  EXPECT_TRUE(hands().isHandEnabled);
  EXPECT_TRUE(game.Shows(" 5"));
  game.Wait(5.2f);
  EXPECT_FALSE(hands().isHandEnabled);
  EXPECT_FALSE(hands().UI1->activeSelf());
  EXPECT_FALSE(hands().TimerUIReward->activeSelf());
  // With the rent over and nothing owned, the toggle has no hand to bring out.
  hands().ToggleHand();
  EXPECT_FALSE(hands().isHandEnabled);
}

TEST_F(SlapHands, EachHandPaysItsOwnAndOnlyTheStandardOneCoolsDown) {
  struct Case {
    int hand;
    int pay;
    bool coolsDown;
  };
  for (const Case& each : {Case{kStandardHand, 350, true}, Case{kBoughtHand, 50, false}, Case{kClub, 300, false}}) {
    SCOPED_TRACE(each.hand);
    // Clears the cooldown that the standard hand leaves behind for the next pass.
    hands().ResetPlayerCooldown();
    hands().SwichHand(each.hand);
    hands().EnableHand();
    // The hand's number doubles as the bot's index, which gives each pass a bot not yet slapped.
    // It has to stay below the five that are parked.
    BotConntrollerMovingToPoints& bot = BotInReach(each.hand);
    const int before = coins();
    Slap();
    EXPECT_TRUE(bot.IsKilled);
    EXPECT_EQ(coins(), before + each.pay);

    // A press during the swing does nothing; one after it swings again unless the hand is cooling down.
    game.Wait(0.4f);
    // Comes 0.4 s into the swing and must not prolong it: by 0.9 s the swing is over.
    swing().TrySlap();
    game.Wait(0.5f);
    EXPECT_FALSE(swing().isSlapping());
    EXPECT_EQ(hands().IsPlayerOnCooldown(), each.coolsDown);
    EXPECT_TRUE(game.CanTap("Slap"));
    // The button stays tappable during a cooldown; it is TrySlap that refuses.
    swing().TrySlap();
    EXPECT_EQ(swing().isSlapping(), !each.coolsDown);
  }
  game.Wait(10);
  EXPECT_FALSE(hands().IsPlayerOnCooldown());
  swing().TrySlap();
  EXPECT_TRUE(swing().isSlapping());
}

TEST_F(SlapHands, ABotAlreadyFlyingPaysNothing) {
  hands().SwichHand(kBoughtHand);
  hands().EnableHand();
  BotConntrollerMovingToPoints& bot = BotInReach();
  Slap();
  const int paid = coins();
  ASSERT_TRUE(bot.IsKilled);
  // Feeds the same collider in again by hand, as a second touch would, while the bot is already
  // marked as killed.
  swing().CheckTrigger(*bot.CapsuleCollider);
  EXPECT_EQ(coins(), paid);
}

TEST_F(SlapHands, TheSwingReachesForItsWholeFollowThrough) {
  hands().SwichHand(kClub);
  hands().EnableHand();
  swing().TrySlap();
  game.Wait(1.2f);
  // The reach ends between 1.2 and 1.4 s after the press.
  EXPECT_TRUE(swing().IsReaching());
  EXPECT_TRUE(hands().isHandEnabled);
  game.Wait(0.2f);
  EXPECT_FALSE(swing().IsReaching());
}

TEST_F(SlapHands, ABotsSlapTakesThePlayersWholeHealth) {
  ParkBots();
  BotConntrollerMovingToPoints& bot = *Bots().front();
  bot.transform().SetPosition({-8, 0, 3});
  bot.slapHandManager->EnableHand();
  auto& hand = *bot.slapHandManager->botHandController;
  game.PlacePlayer(hand.slapColliders[0]->transform().position() + kDown * 1.0f);
  game.Frames(2);
  // Parking switched off the bot's own slapping, so the test raises its hand above and starts the
  // slap here itself.
  hand.BotSlap();
  EXPECT_TRUE(hand.isSlapping);
  game.Frames(3);
  EXPECT_TRUE(player().isDead());
  EXPECT_EQ(player().currentHealth(), 0);
}

TEST_F(SlapHands, OutsideTheSlapTowerTheToggleWaitsForAHand) {
  EXPECT_TRUE(hands().DisableOnStart);
  // Nothing is owned or rented yet, so the toggle does nothing. After the purchase the same call
  // puts the hand away and brings it back.
  hands().ToggleHand();
  EXPECT_FALSE(hands().isHandEnabled);

  support::PlazaGame::wallet().Bucks = 50'000;
  StepOnto(kClub);
  game.TapWhenThere("Keep for 50K");
  EXPECT_TRUE(hands().isHandEnabled);
  EXPECT_EQ(hands().curHandIndex, kClub);
  hands().ToggleHand();
  EXPECT_FALSE(hands().isHandEnabled);
  hands().ToggleHand();
  EXPECT_TRUE(hands().isHandEnabled);
  EXPECT_TRUE(hands().HandUIRamka->activeSelf());
}

TEST_F(SlapHands, WhatIsOwnedComesOutAtThePadAfterARestart) {
  support::PlazaGame::wallet().Bucks = 50'000;
  StepOnto(kBoughtHand);
  game.TapWhenThere("Keep for 50K");
  ASSERT_EQ(coins(), 0);
  // From here on ownership has to come from what was saved.
  game.Restart();
  game.Enter();
  // Once the hand is owned the pad acts as a toggle, so three visits give out, away and out, with
  // no offer shown.
  for (const bool out : {true, false, true}) {
    StepOnto(kBoughtHand);
    EXPECT_EQ(hands().isHandEnabled, out);
    EXPECT_FALSE(game.CanTap("Keep for 50K"));
  }
  EXPECT_EQ(hands().curHandIndex, kBoughtHand);
}

TEST_F(SlapHands, TheStoreSellsTheClubAndItComesOutAtOnce) {
  StepOnto(kClub);
  game.TapWhenThere("Get it in the store");
  game.TapWhenThere("Buy");
  EXPECT_EQ(game.Events().back().body, R"({ "inapp_id":"qor_dubinka"})");
  EXPECT_TRUE(hands().isHandEnabled);
  EXPECT_EQ(hands().curHandIndex, kClub);
  // A sum of 2 checks both saved flags together, 1 from each.
  EXPECT_EQ(Preferences::GetInt("d") + Preferences::GetInt("accessory52"), 2);
}

TEST_F(SlapHands, TooFewCoinsChangeNothing) {
  // One coin short of the price.
  support::PlazaGame::wallet().Bucks = 49'999;
  StepOnto(kClub);
  game.TapWhenThere("Keep for 50K");
  EXPECT_TRUE(support::PlazaGame::wallet().NotEnoughMoney->activeSelf());
  EXPECT_EQ(coins(), 49'999);
  EXPECT_FALSE(hands().isHandEnabled);
  EXPECT_NE(Preferences::GetInt("d"), 1);
}

TEST_F(SlapHands, OnlyThePlayerLeavingAPadClosesItsOffer) {
  StepOnto(kBoughtHand);
  ASSERT_TRUE(game.CanTap("Try for 20 s"));
  game.The<course::BotManagerInPoints>().object().SetActive(true);
  ASSERT_TRUE(game.WaitUntil([] { return Scene::Active().Find<BotConntrollerMovingToPoints>() != nullptr; }, 10));
  BotConntrollerMovingToPoints& bot = *Scene::Active().Find<BotConntrollerMovingToPoints>();
  bot.SetEnabled(false);
  bot.agent->SetEnabled(false);
  // The bot enters the pad where the player stands and then leaves it. The frames after each move
  // let the pad register both, and the offer must survive the bot's exit.
  bot.transform().SetPosition(game.Player()->transform().position());
  game.Frames(2);
  bot.transform().SetPosition({-30, 0, 5});
  game.Frames(2);
  EXPECT_TRUE(game.CanTap("Try for 20 s"));
}

TEST_F(SlapHands, DeathPutsTheHandAwayAndARespawnKeepsItAwayOutsideTheSlapTower) {
  for (const bool slapTower : {false, true}) {
    SCOPED_TRACE(slapTower);
    // The player and the manager hold separate flags, set together here so that they agree.
    player().IsSlapTower = hands().IsSlapToer = slapTower;
    hands().SwichHand(kBoughtHand);
    hands().EnableHand();
    hands().StartPlayerCooldown();
    player().DeathAnim(100);
    EXPECT_FALSE(hands().isHandEnabled);
    // Outside the tower, death also returns the choice to the standard hand. Inside it the bought
    // hand stays chosen and comes out again with the respawn.
    EXPECT_EQ(hands().curHandIndex, slapTower ? kBoughtHand : kStandardHand);
    game.TapWhenThere("Continue");
    game.Wait(2.5f);
    EXPECT_FALSE(player().isDead());
    EXPECT_EQ(hands().isHandEnabled, slapTower);
    EXPECT_FALSE(hands().IsPlayerOnCooldown());
  }
}

TEST_F(SlapHands, ANewSkinTakesTheHandThatIsOut) {
  hands().SwichHand(kClub);
  hands().EnableHand();
  game.The<shell::Animation_Manager>().SwitchSkin(3);
  game.Frames(2);
  // Each skin's entry has its own set of hands. The manager has to point to the club on skin 3, or
  // a swing would go to the hand of the skin just taken off.
  const Ref<Object> club = hands().HandsArrays[3]->handset[kClub];
  EXPECT_TRUE(club->IsActive());
  EXPECT_EQ(hands().playerHandController.Get(), club->Get<SlapHandController>().Get());
  swing().TrySlap();
  EXPECT_TRUE(swing().isSlapping());
}

TEST_F(SlapHands, ARideNeitherStopsARentNorFreezesACooldown) {
  auto& helicopter = game.The<Helicoptermanager>();
  game.PlacePlayer({-15, 0, 0});
  support::PlazaGame::wallet().GiveReward(shell::reward::kHandRent);
  game.Wait(5);
  helicopter.ActivateHelicopter();
  game.Wait(30);
  helicopter.DeactivateHelicopter();
  game.Wait(1);
  // 5 + 30 + 1 = 36 s have passed, more than the 20 s rent, yet the hand is out: the 30 s of the
  // ride did not count. With 6 s used, the 15 s below make 21 and end it.
  EXPECT_TRUE(hands().isHandEnabled);
  EXPECT_TRUE(hands().playerHandController->object().IsActive());
  game.Wait(15);
  EXPECT_FALSE(hands().isHandEnabled);

  hands().SwichHand(kStandardHand);
  hands().EnableHand();
  swing().TrySlap();
  game.Wait(2);
  ASSERT_TRUE(hands().IsPlayerOnCooldown());
  helicopter.ActivateHelicopter();
  // The cooldown was running when this ride began and has to be over 15 s after it; one left
  // frozen by the ride would refuse the swing below.
  game.Wait(20);
  helicopter.DeactivateHelicopter();
  game.Wait(15);
  EXPECT_FALSE(hands().IsPlayerOnCooldown());
  swing().TrySlap();
  EXPECT_TRUE(swing().isSlapping());
}

TEST(SlapHandsOnAPhone, TheToggleButtonPutsTheHandAwayAndOutAgain) {
  support::ParkGame game({.mobile = true});
  game.TapWhenThere("Hell");
  game.Wait(0.5f);
  // Without a hand the button cannot be tapped. The rent brings the hand out at once, so the first
  // tap puts it away and the second brings it back.
  EXPECT_FALSE(game.CanTap("ToggleHand"));
  support::PlazaGame::wallet().GiveReward(shell::reward::kHandRent);
  game.Frames(2);
  for (const bool out : {false, true}) {
    game.Tap("ToggleHand");
    game.Frames(2);
    EXPECT_EQ(SlapHands::hands().isHandEnabled, out);
  }
  game.Tap("Slap");
  EXPECT_TRUE(SlapHands::swing().isSlapping());
}

}  // namespace
}  // namespace tumble::course_modes
