/*
 * Sets up the ready-made player rig on a floor whose top is at y = 0 and exposes its parts to
 * tests. The constructor passes Build to the game and waits 0.2 s, so a test starts with a player
 * that has had time to settle.
 */
#pragma once

#include "content/art/ui_theme.h"
#include "content/kits/player_kit.h"
#include "course/player/player_input.h"
#include "support/test_game.h"
#include "yard.h"

namespace tumble::course {

/// The course player at the origin of a wide floor, facing +x.
struct PlayerYard : Yard {
  explicit PlayerYard(support::DriverOptions options = {}) : game([this](Scene& scene) { Build(scene); }, options) {
    game.Wait(0.2f);
  }

  Vec3 feet() const { return motor->position(); }
  bool Lands() {
    return game.WaitUntil([this] { return motor->ground().stable; }, 5);
  }
  /// The greatest height of the feet within that time.
  float Peak(float seconds) {
    float peak = feet().y;
    // The comma expression always yields false, so the wait runs its full time and each check only
    // raises the peak.
    game.WaitUntil([&] { return peak = std::max(peak, feet().y), false; }, seconds);
    return peak;
  }

  Ref<CharacterMotor> motor;
  Ref<MyCharacterController> walker;
  Ref<PlayerCubeController> climber;
  Ref<MyPlayer> input;
  Ref<ExampleCharacterCamera> camera;
  // Kept last, so the Refs that Build assigns are constructed before it.
  support::TestGame game;

 private:
  void Build(Scene& scene) {
    Block({0, -0.5f, 0}, {100, 1, 100});
    const kits::PlayerRig rig = kits::AddPlayer(scene, art::ui::AddScreen(scene, "Hud"), {});
    motor = rig.motor;
    walker = rig.controller;
    climber = rig.climber;
    input = rig.root.Get<MyPlayer>();
    camera = input->OrbitCamera;
  }
};

}  // namespace tumble::course
