/*
 * Checks how the `UIManager` times its warnings, turns flight readings into gauges and text, and
 * switches between the build and flight panels. `Panels` supplies a small canvas wired to the
 * manager, and the tests call the manager directly, then let game time pass before reading the
 * panels.
 */
#include "plane_build/ui_manager.h"

#include "plane_flight/flight_controller.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "support/test_game.h"

namespace tumble::plane_build {
namespace {

/// The panels on one canvas, and a flight controller for the gauges to read.
struct Panels {
  Panels()
      : game([this](Scene& scene) {
          flight = scene.Add("Plane").Add<plane_flight::FlightController>();
          Object& canvas = scene.Add("Canvas");
          canvas.Add<Canvas>();
          const auto panel = [&](const char* name) -> Object& { return canvas.AddChild(name); };
          hud = scene.Add("HUD").Add<UIManager>();
          hud->buildUI = panel("Build");
          hud->flightUI = panel("Flight");
          hud->fuelSlider = panel("Fuel").Add<Slider>();
          hud->speedSlider = panel("Speed").Add<Slider>();
          hud->distanceText = panel("Distance").Add<Label>();
          hud->speedText = panel("SpeedText").Add<Label>();
          hud->ReturnBtn = panel("Return").Add<Button>();
          hud->rocketBtn = panel("Rocket");
          hud->noBlocksWarning = panel("NoBlocks");
          hud->noBlocksWarning->SetActive(false);
          hud->flightUI->SetActive(false);
        }) {}

  // The scene function fills these two refs through `this`, so they are declared ahead of `game`
  // and are already built when it is.
  Ref<plane_flight::FlightController> flight;
  Ref<UIManager> hud;
  support::TestGame game;
};

TEST(UIManager, AWarningGoesThreeSecondsAfterItFirstShowed) {
  Panels panels;
  panels.hud->ShowWarning("NoBlocks");
  panels.game.Wait(2);
  // Showing it again must not restart its time: at the check 2 + 1.1 = 3.1 s have passed since the
  // first call, but only 1.1 s since this one.
  panels.hud->ShowWarning("NoBlocks");
  panels.game.Wait(1.1f);
  EXPECT_FALSE(panels.hud->noBlocksWarning->activeSelf());
  panels.hud->ShowWarning("OnlyOneSeat");  // no warning of its own
}

TEST(UIManager, GaugesReadTheFlight) {
  Panels panels;
  panels.flight->maxSpeed = 0.5f;
  // The speed bar shows 0.75 / max(0.5, 1) = 0.75; dividing by the plane's own 0.5 would give 1.5.
  panels.hud->UpdateFlightUI(0.3f, 0.75f, -1, 123.6f, 3, 10);
  EXPECT_FLOAT_EQ(panels.hud->fuelSlider->value(), 0.3f);
  EXPECT_FLOAT_EQ(panels.hud->speedSlider->value(), 0.75f) << "a slow plane's speed is measured by at least 1";
  EXPECT_EQ(panels.hud->distanceText->text(), "124 m");
  EXPECT_EQ(panels.hud->speedText->text(), "1 km/h");
  panels.flight->maxSpeed = 30;
  panels.hud->UpdateFlightUI(0.3f, 15, -1, 0, 3, 10);
  EXPECT_FLOAT_EQ(panels.hud->speedSlider->value(), 0.5f);
  // Both values end in a half: 2.5 must give 3 and 0.5 must give 1, where rounding halves to even
  // would give 2 and 0.
  panels.hud->UpdateFlightUI(0.3f, 2.5f, -1, 0.5f, 3, 10);
  EXPECT_EQ(panels.hud->speedText->text(), "3 km/h") << "a half rounds up, as everywhere on screen";
  EXPECT_EQ(panels.hud->distanceText->text(), "1 m");
}

TEST(UIManager, ALaterSwitchWinsAndTheReturnWaits) {
  Panels panels;
  panels.game.Wait(1.2f);
  EXPECT_TRUE(panels.hud->buildUI->activeSelf()) << "a second after the start";
  panels.hud->ShowFlightUI();
  // Both switches are asked for within one frame, so the earlier one must not take effect late and
  // bring the flight panel back.
  panels.hud->ShowBuildUI();
  panels.game.Frames(3);
  EXPECT_FALSE(panels.hud->flightUI->activeSelf());
  EXPECT_TRUE(panels.hud->buildUI->activeSelf());

  panels.hud->ShowFlightUI();
  panels.game.Frames(3);
  EXPECT_TRUE(panels.hud->flightUI->activeSelf());
  EXPECT_FALSE(panels.hud->ReturnBtn->interactable());
  panels.game.Wait(1.5f);
  EXPECT_TRUE(panels.hud->ReturnBtn->interactable());
}

}  // namespace
}  // namespace tumble::plane_build
