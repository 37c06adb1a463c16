/*
 * Puts the lobby, the timed levels and the watching doll through their rules in a small scene
 * built by hand. Playroom wires a GameManager and a playerCheck to each other and to the floors,
 * finishes, panels and player that they need. The tests then start countdowns, post keys or set
 * the motor's position, and read the outcome from the public fields of both and from which area is
 * active. Several waits stop just short of a limit and then step just past it, so a changed
 * duration fails a test.
 */
#include "course_modes/lobby/timed_levels.h"

#include "content/art/player_sounds.h"
#include "content/art/ui_theme.h"
#include "course/player/lobby/lobby_input.h"
#include "course/tags.h"
#include "course_modes/lobby/watching_doll.h"
#include "platform/physics/character_motor.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "support/test_game.h"

namespace tumble::course_modes {
namespace {

using course::ExampleCharacterController;

struct Setup {
  bool returning = true;  ///< The store says that the game has been played before.
  int areas = 5;
};

/// Five floors 100 m apart at height 50, one an area, each with its teleport point, and the lobby player on the first.
/// Each level has a finish a little way along +x; the first lobby area has a zone that shortens its countdown.
struct Playroom {
  static constexpr Vec3 kToFinish{6, 0, 0};
  static constexpr Vec3 kToFastZone{0, 0, 6};

  explicit Playroom(Setup setup = {}) : setup_(setup), game([this](Scene& scene) { Build(scene); }) { game.Wait(0.1f); }

  static Vec3 Spot(int area) { return {100.0f * static_cast<float>(area), 50, 0}; }
  Vec3 Feet() const { return motor->position(); }
  // Gives the index of the one active area, -1 when none is active and -2 when two or more are.
  // Once -2, it stays so, because only -1 can turn into an index. A wait for `>= 2` therefore ends
  // only with a single level shown.
  int ShownArea() const {
    int shown = -1;
    for (int area = 0; area < std::ssize(manager->levels); ++area) {
      if (manager->levels[area]->IsActive()) shown = shown == -1 ? area : -2;
    }
    return shown;
  }
  void Hold(Key key, bool down = true) { Input::Post(KeyEvent{key, down}); }
  /// Moves while the doll watches, long enough to be seen.
  void MoveUntilCaught() {
    // The flags are set by hand, as the room has no WatchingDoll to set them.
    check->inGame = check->IsKuklaSee = true;
    Hold(Key::W);
    // Half a second more than a catch needs. A failed ASSERT returns from this helper alone; the
    // calling test would go on with W still held.
    ASSERT_TRUE(game.WaitUntil([&] { return check->isKilled; }, 2.5f));
    Hold(Key::W, false);
  }
  /// From area 0 into a level, by the countdowns.
  void IntoALevel() {
    game.Wait(1);
    manager->ActivateTimer();
    // Two lobby countdowns of 15 s and the one-second switch into the level come to 31 s. The
    // second countdown already runs during the first switch, so that one adds nothing.
    ASSERT_TRUE(game.WaitUntil([&] { return ShownArea() >= 2; }, 32));
  }
  // Needs exactly one level shown: with none, ShownArea() is -1 and the player would land at x =
  // -94, off every floor. The wait covers the delay between touching the finish and the bonus.
  void WinTheLevel() {
    const int level = ShownArea();
    motor->SetPosition(Spot(level) + kToFinish);
    ASSERT_TRUE(game.WaitUntil([&] { return manager->bonusLevel->IsActive(); }, 1.2f));
  }

  Setup setup_;
  Ref<GameManager> manager;
  Ref<playerCheck> check;
  Ref<CharacterMotor> motor;
  Ref<Object> player;
  // Declared last, so that the setup and the references exist before Build, called through the
  // game, fills them in, and outlive the game on the way out.
  support::TestGame game;

 private:
  void Build(Scene& scene) {
    if (setup_.returning) Preferences::SetInt(GameManager::kFirstLaunchKey, 1);
    Rect& hud = art::ui::AddScreen(scene, "Hud");
    Object& run = scene.Add("Run");
    manager = run.Add<GameManager>();
    for (int area = 0; area < setup_.areas; ++area) {
      Object& level = scene.Add(fmt::format("Area{}", area), Spot(area));
      level.AddChild("Floor", kDown * 0.5f).Add<BoxCollider>(Vec3(30, 1, 30));
      if (area >= 2) {
        Object& finish = level.AddChild("Finish", kToFinish);
        finish.Add<BoxCollider>(Vec3(2), kUp).SetTrigger(true);
        finish.Add<RewardWinLevel>()._gameManager = manager;
      }
      if (area == 0) {
        Object& fast = level.AddChild("FastZone", kToFastZone);
        fast.Add<BoxCollider>(Vec3(2), kUp).SetTrigger(true);
        fast.Add<MakeFastTimerReward>()._gameManager = manager;
      }
      level.SetActive(area == 0);
      manager->levels.emplace_back(level);
      manager->teleportPoints.push_back(scene.Add(fmt::format("Point{}", area), Spot(area) + kUp * 0.05f));
    }
    manager->TimerUI = hud.object().AddChild("Timer");
    manager->timerText = art::ui::AddHeadline(*manager->TimerUI, "", Spot::Centered({}, {200, 100}));
    manager->loadingUI = hud.object().AddChild("Loading");
    manager->bonusLevel = scene.Add("Bonus");
    manager->UI_Reward_GetMore_Money = hud.object().AddChild("MoreCoins");
    manager->BoxColliderActivator = scene.Add("StartPad");
    for (const auto& hidden : {manager->loadingUI, manager->bonusLevel, manager->UI_Reward_GetMore_Money}) {
      hidden->SetActive(false);
    }

    // About 11.3 m from the Spot, so being within 0.2 m of it later proves that the player was
    // moved there.
    player = scene.Add("Player", Spot(0) + Vec3(-8, 0, -8));
    player->tag = course::kPlayerTag;
    motor = player->Add<CharacterMotor>();
    auto& walker = player->Add<ExampleCharacterController>();
    walker.MeshRoot = player->AddChild("MeshRoot");
    walker.CameraFollowPoint = player->AddChild("FollowPoint", kUp);
    walker.audioSteps = player->Add<AudioSource>();
    walker.audioSteps->clip = art::sounds::Footsteps();
    walker.audioSteps->loops = true;
    walker.OrientationMethod = course::OrientationMethod::TowardsMovement;
    walker.MaxStableMoveSpeed = 3;
    auto& input = player->Add<course::ExamplePlayer>();
    input.Character = walker;
    input.CharacterCamera = scene.Add("Camera").Add<course::ExampleCharacterCamera>();
    check = player->Add<playerCheck>();
    check->kcm = motor;
    check->controller = walker;
    check->PlayerMoveAudio = walker.audioSteps;
    // The references run both ways: an unanswered revival ends the manager's run, while a win or a
    // time-out clears the check's state.
    check->gameManager = manager;
    check->KuklaUI = hud.object().AddChild("DollDisplay");
    check->RewardUi = hud.object().AddChild("Revive");
    check->RewardUi->SetActive(false);

    manager->player = player;
    manager->kcm = motor;
    manager->_playerCheck = check;
  }
};

TEST(TimedLevels, AReturningPlayerIsPutInTheLobbyBehindASecondOfLoading) {
  struct Case {
    bool returning;
    bool moved;
  };
  for (const auto [returning, moved] : {Case{true, true}, {false, false}}) {
    SCOPED_TRACE(returning);
    Playroom room({.returning = returning});
    EXPECT_TRUE(room.manager->loadingUI->IsActive());
    // With the constructor's 0.1 s this makes 0.9 s, and the next wait 1.05 s, one on each side of
    // the full second.
    room.game.Wait(0.8f);
    EXPECT_TRUE(room.manager->loadingUI->IsActive());
    room.game.Wait(0.15f);
    EXPECT_FALSE(room.manager->loadingUI->IsActive());
    EXPECT_EQ(Distance(room.Feet(), Playroom::Spot(0)) < 0.2f, moved);
    EXPECT_EQ(room.game.Logged("First-ever launch"), !returning);
    EXPECT_EQ(room.manager->availableLevelIndices, (std::vector{2, 3, 4}));
  }
}

TEST(TimedLevels, TwoLobbyCountdownsLeadIntoALevelAndItsCountdown) {
  Playroom room;
  room.game.Wait(1);
  room.manager->ActivateTimer();
  room.game.Wait(0.8f);
  // The text rounds up: cut off or rounded to the nearest second, 14.2 would read 14.
  EXPECT_EQ(room.manager->timerText->text(), "15");  // 14.2 s left.
  EXPECT_TRUE(room.manager->isTimerRunning);

  // 14.2 s of countdown and a second of switching make 15.2 s.
  ASSERT_TRUE(room.game.WaitUntil([&] { return room.ShownArea() == 1; }, 15.3f));
  EXPECT_LT(Distance(room.Feet(), Playroom::Spot(1)), 0.2f);
  EXPECT_NEAR(room.manager->timeRemaining1, 14, 0.1f);  // It started again as the switch began.

  ASSERT_TRUE(room.game.WaitUntil([&] { return room.ShownArea() >= 2; }, 15.5f));
  EXPECT_EQ(room.manager->currentLevelIndex, room.ShownArea());
  EXPECT_NEAR(room.manager->timeRemaining, 89, 0.1f);
  EXPECT_EQ(room.manager->timerText->text(), "89");
  EXPECT_TRUE(room.manager->timerText->object().IsActive());

  // A time-out ends the run.
  ASSERT_TRUE(room.game.WaitUntil([&] { return !room.manager->isTimerRunning; }, 90));
  EXPECT_FALSE(room.manager->TimerUI->IsActive());
  ASSERT_TRUE(room.game.WaitUntil([&] { return room.ShownArea() == 0; }, 2.1f));
  EXPECT_LT(Distance(room.Feet(), Playroom::Spot(0)), 0.2f);
  EXPECT_TRUE(room.manager->BoxColliderActivator->IsActive());
}

TEST(TimedLevels, TheFastZoneShortensTheLobbyCountdownForGood) {
  struct Case {
    int seconds;
    float left;  ///< On the running countdown, once the zone has been entered.
  };
  // The second case is a refused value: the countdown runs on untouched, and 15 s less the waits
  // of 1 s and 0.1 s leaves 13.9.
  for (const auto [seconds, left] : {Case{3, 3}, {-1, 13.9f}}) {
    SCOPED_TRACE(seconds);
    Playroom room;
    room.game.Wait(1);
    room.manager->ActivateTimer();
    room.game.Wait(1);
    room.manager->levels[0]->Find("FastZone")->Get<MakeFastTimerReward>()->NewValueTimer = seconds;
    room.motor->SetPosition(Playroom::Spot(0) + Playroom::kToFastZone);
    room.game.Wait(0.1f);
    EXPECT_NEAR(room.manager->timeRemaining1, left, 0.1f);
    EXPECT_EQ(room.game.Logged("is ignored"), seconds < 0);
  }

  // In a level, it only changes the length of the next lobby countdown.
  Playroom room;
  room.IntoALevel();
  room.manager->ChangeTimerValue(4);
  EXPECT_NEAR(room.manager->timeRemaining, 90, 1.2f);
  EXPECT_EQ(room.manager->lobbyTimerDuration, 4);
}

TEST(TimedLevels, EachLevelIsWonOnceAndTheThirdWinEndsTheRun) {
  Playroom room;
  room.IntoALevel();
  std::vector<int> won;
  for (int win = 0; win < 3; ++win) {
    SCOPED_TRACE(win);
    const int level = room.ShownArea();
    // Each round starts in a level, so this check also proves that the first two wins led to
    // another level rather than to the lobby.
    ASSERT_GE(level, 2);
    EXPECT_EQ(std::ranges::count(won, level), 0);
    won.push_back(level);
    room.WinTheLevel();
    EXPECT_FALSE(room.player->IsActive());
    EXPECT_EQ(room.ShownArea(), -1);
    EXPECT_TRUE(room.manager->UI_Reward_GetMore_Money->IsActive());
    room.game.Wait(5);
    EXPECT_TRUE(room.manager->loadingUI->IsActive());
    room.game.Wait(1.05f);
    EXPECT_TRUE(room.player->IsActive());
    EXPECT_FALSE(room.manager->bonusLevel->IsActive());
    // Meanwhile the player stands where the finish was, with every area hidden.
    EXPECT_EQ(room.ShownArea(), -1);
    ASSERT_TRUE(room.game.WaitUntil([&] { return room.ShownArea() != -1; }, 2.1f));
  }
  EXPECT_EQ(room.ShownArea(), 0);
  EXPECT_EQ(room.manager->availableLevelIndices, (std::vector{2, 3, 4}));
  EXPECT_FALSE(room.manager->isTimerRunning);
}

TEST(TimedLevels, ALostRunKeepsItsWonLevelsOutOfTheNextWinsDraw) {
  Playroom room;
  room.IntoALevel();
  const int first = room.ShownArea();
  room.WinTheLevel();
  ASSERT_TRUE(room.game.WaitUntil([&] { return room.ShownArea() >= 2; }, 8));
  // Called straight from the test, it ends the run as a loss: the lobby comes next, without the
  // refill that follows the third win.
  room.manager->OnLevelComplete();
  ASSERT_TRUE(room.game.WaitUntil([&] { return room.ShownArea() == 0; }, 2.1f));
  EXPECT_EQ(std::ranges::count(room.manager->availableLevelIndices, first), 0);
  // Three levels less the one won: the level that was being played when the run was lost stays in
  // the draw.
  EXPECT_EQ(room.manager->availableLevelIndices.size(), 2u);
}

TEST(TheDoll, CatchesOnlyAMoveThatHasLastedTwoSeconds) {
  Playroom room;
  room.game.Wait(1);
  room.check->inGame = room.check->IsKuklaSee = true;

  room.Hold(Key::W);
  // Stops 0.2 s short of a catch. The two still seconds that follow show that being watched is not
  // enough and that the short move isn't carried on.
  room.game.Wait(1.8f);
  room.Hold(Key::W, false);
  room.game.Wait(2);
  EXPECT_FALSE(room.check->isKilled);
  EXPECT_FALSE(room.check->IsPlayerMove);

  // Not while the doll looks away, nor outside a doll level.
  for (const bool watching : {false, true}) {
    room.check->IsKuklaSee = watching;
    room.check->inGame = !watching;
    room.Hold(Key::W);
    room.game.Wait(2.3f);
    // Proves that the 2.3 s walk was noticed as movement, so the missing catch is down to the
    // flag.
    EXPECT_TRUE(room.check->IsPlayerMove);
    EXPECT_FALSE(room.check->isKilled);
    room.Hold(Key::W, false);
    room.game.Wait(0.1f);
  }

  room.MoveUntilCaught();
  EXPECT_FALSE(room.motor->enabled());
  EXPECT_FALSE(room.check->controller->enabled());
  EXPECT_FALSE(room.check->KuklaUI->IsActive());
}

TEST(TheDoll, ACaughtPlayerTipsOverAndARevivalStandsItUpInTheSameLevel) {
  Playroom room;
  room.IntoALevel();
  const int level = room.ShownArea();
  room.motor->SetRotation(Euler(0, 70, 0));
  room.game.Wait(0.1f);
  room.MoveUntilCaught();
  // Read after the catch, since walking turns the player towards its movement and the 70 degrees
  // can't be counted on.
  const Quat before = room.check->startRotation;
  EXPECT_NEAR(Dot(before * kUp, kUp), 1, 0.001f);

  room.game.Wait(2.05f);
  EXPECT_TRUE(room.check->RewardUi->IsActive());
  EXPECT_NEAR(Dot(room.player->transform().up(), kUp), 0, 0.01f);
  EXPECT_NEAR(Dot(room.player->transform().forward(), kDown), 1, 0.01f);

  room.check->Reborn();
  EXPECT_FALSE(room.check->RewardUi->IsActive());
  EXPECT_TRUE(room.check->KuklaUI->IsActive());
  room.game.Wait(1);
  // Halfway up, from the fallen pose.
  EXPECT_NEAR(Dot(room.player->transform().up(), kUp), std::cos(Radians(45)), 0.05f);
  room.game.Wait(1.1f);
  EXPECT_NEAR(Dot(room.player->transform().up(), kUp), 1, 0.001f);
  EXPECT_NEAR(Dot(room.player->transform().forward(), before * kForward), 1, 0.001f);
  EXPECT_TRUE(room.motor->enabled());
  EXPECT_FALSE(room.check->isKilled);
  EXPECT_EQ(room.ShownArea(), level);
  EXPECT_TRUE(room.manager->isTimerRunning);
}

TEST(TheDoll, ARevivalLeftUnansweredLosesTheRunAndClosesItsPanel) {
  Playroom room;
  room.IntoALevel();
  room.MoveUntilCaught();
  // The fall's two seconds come first, then the wait for an answer; the two checks stand 0.1 s
  // before and after its end.
  room.game.Wait(2 + playerCheck::kReviveWait - 0.1f);
  EXPECT_TRUE(room.check->RewardUi->IsActive());
  room.game.Wait(0.2f);
  EXPECT_FALSE(room.check->RewardUi->IsActive());
  EXPECT_FALSE(room.check->inGame);
  ASSERT_TRUE(room.game.WaitUntil([&] { return room.ShownArea() == 0; }, 2.1f));
  room.game.Wait(0.2f);
  EXPECT_FALSE(room.check->isKilled);
  EXPECT_TRUE(room.motor->enabled());
  EXPECT_NEAR(Dot(room.player->transform().up(), kUp), 1, 0.001f);
}

TEST(TheDoll, ATimeOutWhileDownLosesTheRunOnce) {
  Playroom room;
  // Set before the level starts. A second goes on the switch and about two on being caught, so
  // roughly one is left, and the time runs out during the two-second fall, before the panel opens.
  room.manager->levelTimerDuration = 4;
  room.IntoALevel();
  room.MoveUntilCaught();
  ASSERT_TRUE(room.game.WaitUntil([&] { return !room.manager->isTimerRunning; }, 4));
  EXPECT_FALSE(room.check->RewardUi->IsActive());
  ASSERT_TRUE(room.game.WaitUntil([&] { return room.ShownArea() == 0; }, 2.1f));

  // The player starts again; the revive's wait must not send it back a second time.
  room.manager->ActivateTimer();
  // Long enough for the old revival wait to have run out, yet it must stay under the 15 s lobby
  // countdown, or the player would move on to area 1 by itself.
  room.game.Wait(playerCheck::kReviveWait + 2);
  EXPECT_EQ(room.ShownArea(), 0);
  EXPECT_TRUE(room.manager->isTimerRunning);
  EXPECT_FALSE(room.check->isKilled);
}

TEST(TheDoll, CannotCatchAWinnerBehindTheLoadingScreen) {
  Playroom room;
  room.IntoALevel();
  room.game.Wait(0.5f);
  room.check->inGame = room.check->IsKuklaSee = true;
  room.Hold(Key::W);
  // W stays down into WinTheLevel, so the two seconds of movement are up about 0.1 s after the
  // finish is reached, while the key is still held.
  room.game.Wait(1.9f);
  room.WinTheLevel();
  room.Hold(Key::W, false);
  EXPECT_FALSE(room.check->inGame);
  EXPECT_FALSE(room.check->isKilled);
  room.game.Wait(6.1f);
  EXPECT_TRUE(room.motor->enabled());
  EXPECT_TRUE(room.check->controller->enabled());
}

TEST(TimedLevels, ZonesAnswerThePlayerAloneAndNeedTheirManager) {
  Playroom room;
  room.IntoALevel();
  const int level = room.ShownArea();
  Object& visitor = Scene::Active().Add("Bot", Playroom::Spot(level) + Vec3(0, 0, 8));
  visitor.tag = course::kBotTag;
  auto& body = visitor.Add<CharacterMotor>();
  room.game.Wait(0.1f);
  body.SetPosition(Playroom::Spot(level) + Playroom::kToFinish);
  room.game.Wait(0.2f);
  EXPECT_FALSE(room.manager->bonusLevel->IsActive());

  room.manager->levels[level]->Find("Finish")->Get<RewardWinLevel>()->_gameManager = nullptr;
  room.motor->SetPosition(Playroom::Spot(level) + Playroom::kToFinish);
  room.game.Wait(1.2f);
  EXPECT_FALSE(room.manager->bonusLevel->IsActive());
  EXPECT_EQ(room.ShownArea(), level);
}

TEST(TimedLevels, AFinishPaysOnceEachTimeItsLevelIsShown) {
  Playroom room;
  room.game.Wait(1);
  Object& area = *room.manager->levels[0];
  Object& till = area.AddChild("Till", {-6, 0, 6});
  till.Add<BoxCollider>(Vec3(2), kUp).SetTrigger(true);
  int paid = 0;
  till.Add<course::PlayerEntryOnce>().entered.Subscribe(till, [&paid] { ++paid; });
  // Goes in and out again, with 0.1 s at each end for physics to notice; without leaving, the
  // second visit would be no new entry.
  const auto visit = [&] {
    room.motor->SetPosition(Playroom::Spot(0) + Vec3(-6, 0, 6));
    room.game.Wait(0.1f);
    room.motor->SetPosition(Playroom::Spot(0));
    room.game.Wait(0.1f);
  };
  visit();
  visit();
  EXPECT_EQ(paid, 1);
  // Hiding and showing the area makes the entry count again, as when a level comes round in a
  // later run.
  area.SetActive(false);
  area.SetActive(true);
  visit();
  EXPECT_EQ(paid, 2);
}

TEST(TimedLevels, AShortSetUpLeavesTheRunStopped) {
  Playroom room({.areas = 4});
  // Twice the usual loading time, so a late teleport would be caught too; the player must still be
  // about 11.3 m off, well beyond the 5 asked for.
  room.game.Wait(2);
  EXPECT_TRUE(room.game.Logged("levels needs 5 areas"));
  EXPECT_FALSE(room.manager->loadingUI->IsActive());
  EXPECT_GT(Distance(room.Feet(), Playroom::Spot(0)), 5);
}

/// The doll on a stand, over the playroom's first area, watching the player.
TEST(TheDoll, SingsTurnsAndWatchesWhileShown) {
  Playroom room;
  Object& stand = Scene::Active().Add("Stand");
  // Kept inactive while its fields are filled in, so that being shown is what starts the doll with
  // them in place.
  stand.SetActive(false);
  auto& doll = stand.Add<WatchingDoll>();
  doll.player = room.check;
  doll.head = stand.AddChild("Head");
  doll.eyes = doll.head->AddChild("Eyes");
  doll.tune = stand.Add<AudioSource>();
  doll.tune->clip = art::sounds::Footsteps();
  doll.tune->loops = true;
  room.check->KuklaUI->SetActive(false);
  stand.SetActive(true);
  EXPECT_TRUE(room.check->inGame);
  EXPECT_TRUE(room.check->KuklaUI->IsActive());
  EXPECT_TRUE(doll.tune->IsPlaying());
  EXPECT_NEAR(Dot(doll.head->transform().forward(), kForward), -1, 0.001f);

  for (int look = 0; look < 3; ++look) {
    SCOPED_TRACE(look);
    const float began = Time::Now();
    ASSERT_TRUE(room.game.WaitUntil([&] { return room.check->IsKuklaSee; }, 6));
    const float away = Time::Now() - began;
    // A tune of 3 to 5 s and a turn of 0.7 s give 3.7 to 5.7 s. In later rounds the waits below
    // add up to 3.75 s against a look and a turn back of 3.7 s, so `began` is about 0.05 s late,
    // which the lower margin allows.
    EXPECT_GT(away, 3 + 0.7f - 0.05f);
    EXPECT_LT(away, 5 + 0.7f + 0.05f);
    EXPECT_FALSE(doll.tune->IsPlaying());
    EXPECT_TRUE(doll.eyes->IsActive());
    EXPECT_NEAR(Dot(doll.head->transform().forward(), kForward), 1, 0.001f);
    // 2.9 s and then 3.05 s stand on either side of the three-second look.
    room.game.Wait(2.9f);
    EXPECT_TRUE(room.check->IsKuklaSee);
    room.game.Wait(0.15f);
    EXPECT_FALSE(room.check->IsKuklaSee);
    EXPECT_FALSE(doll.eyes->IsActive());
    room.game.Wait(0.7f);
  }

  room.game.Wait(3);
  // Taking the doll away must undo what showing it set, or the player could be caught with no doll
  // there.
  stand.SetActive(false);
  EXPECT_FALSE(room.check->inGame);
  EXPECT_FALSE(room.check->IsKuklaSee);
  EXPECT_FALSE(room.check->KuklaUI->IsActive());
  EXPECT_FALSE(doll.tune->IsPlaying());
}

}  // namespace
}  // namespace tumble::course_modes
