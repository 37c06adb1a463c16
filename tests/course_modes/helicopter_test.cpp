/*
 * Takes the helicopter ride from purchase to landing: the offer at the pad, the boarding wait,
 * steering by keys and by buttons on screen, the music key and the way out. Helipad extends the
 * plaza game with a walk into the boarding spot and with inputs that stay held until their release
 * is posted. Tests that inspect steering subscribe to the control panel themselves and collect
 * what it reports in `heard`, which OneStep then reads.
 */
#include "course_modes/helicopter.h"

#include "course/player/player_check.h"
#include "course/player/walking_controller.h"
#include "platform/audio/audio_source.h"
#include "support/plaza_game.h"

namespace tumble::course_modes {
namespace {

using Controls = std::vector<FlightControl>;
using Steps = std::vector<Controls>;

/// A player at the helipad with coins enough to buy the ride.
struct Helipad : support::PlazaGame {
  // The coins match the 50K price that the first test taps. The base has set up the game by the
  // time the two references are looked up, so the order of these initialisers matters.
  Helipad() : PlazaGame(50'000), manager(The<Helicoptermanager>()), controls(The<ControlPanel>()) {}

  // Steps into the boarding spot, then stands for 1.5 s, longer than the 1.12 s that boarding
  // takes. The result is false if the ride has not been bought, so the same walk also serves to
  // bring up the offer.
  bool WalkIn() {
    PlacePlayer(manager.Palka->transform().position());
    Stick({1, 0});
    Wait(0.8f);
    Stick({0, 0});
    Wait(1.5f);
    return manager.IsFlying();
  }
  static void Hold(Key key, bool down = true) { Input::Post(KeyEvent{key, down}); }
  /// Puts a finger down on a button on screen, or lifts it.
  void HoldButton(std::string_view name, bool down = true) {
    const auto buttons = Buttons();
    const auto button = std::ranges::find(buttons, name, &support::PressableButton::name);
    // A missing button ends this helper before the iterator is dereferenced. The calling test
    // itself runs on.
    ASSERT_NE(button, buttons.end()) << name;
    // Press and lift share touch id 1, so the lift ends the same finger's touch.
    Input::Post(TouchEvent{1, down ? TouchPhase::Began : TouchPhase::Ended, button->point});
    Frames();
  }
  /// What the flight was told in one physics step.
  Steps OneStep() {
    // Drops reports of earlier steps, then waits for the next one to bring some. The test must
    // have subscribed to KeyPressed first, or this waits out its 0.1 s and returns an empty list.
    heard.clear();
    WaitUntil([&] { return !heard.empty(); }, 0.1f);
    return heard;
  }

  Helicoptermanager& manager;
  ControlPanel& controls;
  Steps heard;
};

TEST(Helicopter, IsBoughtFlownLeftAndBoardedAgain) {
  Helipad game;
  auto& manager = game.manager;
  const Vec3 stand = manager.StartPointHelicopter->transform().position();
  const Vec3 exit = manager.Palka->transform().position();
  const auto flown = [&] { return manager.heicon->transform().position() - stand; };
  EXPECT_FALSE(game.WalkIn());
  game.TapWhenThere("Keep for 50K");
  ASSERT_TRUE(game.WalkIn());

  for (const char* button : {"Rise", "FlyForward"}) {
    game.HoldButton(button);
    game.Wait(2);
    game.HoldButton(button, false);
  }
  // Both buttons are up by now, so this also checks that the helicopter comes to rest and holds
  // its height instead of sinking.
  game.Wait(4);
  EXPECT_LT(Distance(flown(), {30, 12, 0}), 1);

  game.TapWhenThere("Get out");
  EXPECT_LT(Distance(game.Player()->transform().position(), exit), 0.2f);
  game.PlacePlayer(stand);
  game.Wait(1.5f);
  EXPECT_FALSE(manager.IsFlying()) << "the door stays shut for a while";
  game.PlacePlayer(exit);
  game.Wait(2);
  ASSERT_TRUE(game.WalkIn());
  // The helicopter was left 30 m away, so being near the stand means that it was put back for the
  // next ride.
  EXPECT_LT(Length(flown()), 0.2f);
}

TEST(Helicopter, ThePilotStandsStillAMomentAfterTheBoardingWaitAndAgainOnTheWayOut) {
  Helipad game;
  const course::MyCharacterController& legs = *game.manager._player->controller;
  const float boarded = Time::Now();
  game.manager.ActivateHelicopter();
  ASSERT_TRUE(game.WaitUntil([&] { return !legs.enabled(); }, 2));
  // Walking is switched off after a 1 s wait and the flight begins 0.12 s later, hence 1.12 s in
  // all below.
  EXPECT_NEAR(Time::Now() - boarded, 1, 0.03f);
  ASSERT_TRUE(game.WaitUntil([&] { return game.manager.IsFlying(); }, 1));
  EXPECT_NEAR(Time::Now() - boarded, 1.12f, 0.03f);

  game.Wait(1);
  const float left = Time::Now();
  game.manager.DeactivateHelicopter();
  // Leaving ends the flight at once, but the legs stay off for the same 0.12 s as on the way in.
  EXPECT_FALSE(game.manager.IsFlying());
  EXPECT_FALSE(legs.enabled());
  ASSERT_TRUE(game.WaitUntil([&] { return legs.enabled(); }, 1));
  EXPECT_NEAR(Time::Now() - left, 0.12f, 0.03f);
  EXPECT_FALSE(game.manager.helicoptermobilecontroller->activeSelf());
  EXPECT_TRUE(game.manager.mobileUiToHide->activeSelf());
}

TEST(Helicopter, TellsTheFlightTheKeysThenEachHeldButton) {
  Helipad game;
  game.wallet().BuySomething("helicopter");
  ASSERT_TRUE(game.WalkIn());
  game.controls.KeyPressed.Subscribe(game.manager, [&](const Controls& held) { game.heard.push_back(held); });
  using enum FlightControl;

  EXPECT_EQ(game.OneStep(), Steps{Controls{}}) << "nothing held is news too";
  game.Hold(Key::W);
  game.Hold(Key::A);
  game.controls.ONUp();
  game.controls.ONRight();
  // The keys are gathered into one report, then each held button adds its control to the list and
  // reports it again. Two keys and two buttons thus make three reports, not four.
  EXPECT_EQ(game.OneStep(), (Steps{{Forward, Left}, {Forward, Left, SpeedUp}, {Forward, Left, SpeedUp, TurnRight}}));
  game.Hold(Key::W, false);
  game.Hold(Key::A, false);
  game.controls.offup();
  game.controls.offright();

  // Space would also climb, but for the rebinding that the course makes.
  game.controls.SpeedUp = Key::Space;
  game.Hold(Key::Space);
  // One key now means two controls, and both arrive in a single report; GoOut among them ends the
  // flight.
  EXPECT_EQ(game.OneStep(), (Steps{{SpeedUp, GoOut}}));
  EXPECT_FALSE(game.manager.IsFlying());
  game.Hold(Key::Space, false);
}

TEST(Helicopter, TheMusicKeyTurnsTheRideTuneUpAndHoldsTheRestOfTheStep) {
  Helipad game;
  game.wallet().BuySomething("helicopter");
  ASSERT_TRUE(game.WalkIn());
  AudioSource& tune = *game.controls.MusicSound;
  AudioSource& parkTune = *Scene::Active().FindNamed("Music")->Get<AudioSource>();
  EXPECT_FALSE(parkTune.muted);

  game.Hold(Key::M);
  game.Wait(0.1f);
  EXPECT_EQ(tune.volume, 1);
  EXPECT_TRUE(tune.IsPlaying());
  EXPECT_TRUE(parkTune.muted) << "one tune at a time";

  // Held at full volume, it keeps the way out shut and the buttons unread.
  game.controls.KeyPressed.Subscribe(game.manager, [&](const Controls& held) { game.heard.push_back(held); });
  game.controls.ONForward();
  game.Hold(Key::Space);
  // With the buttons read, the held ONForward would add a second report to the step.
  EXPECT_EQ(game.OneStep().size(), 1u);
  EXPECT_TRUE(game.manager.IsFlying());
  game.Hold(Key::M, false);
  // Space is still down from before, so releasing the music key is enough to let the way out work.
  game.Wait(0.1f);
  EXPECT_FALSE(game.manager.IsFlying());
  game.Hold(Key::Space, false);
  game.Wait(0.1f);
  EXPECT_FALSE(parkTune.muted);
}

}  // namespace
}  // namespace tumble::course_modes
