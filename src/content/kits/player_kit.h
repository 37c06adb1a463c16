#pragma once

#include "course/player/carpet.h"
#include "course/player/lobby/lobby_input.h"
#include "course/player/rope_climbing.h"
#include "course/player/walking_controller.h"
#include "course_modes/slap/slap_hands.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect.h"

namespace tumble::kits {

struct PlayerRig {
  Object& root;
  CharacterMotor& motor;
  course::MyCharacterController& controller;
  course::PlayerCubeController& climber;
  course::KoverController& carpet;
  Object& meshPlayer;  ///< Holds the skins.
  course_modes::SlapHandManager& hands;
};

/// The course player, facing +x, and its camera. On `hud`: the stick, the jump button, and above that a column for
/// zoom, camera mode and ladders.
PlayerRig AddPlayer(Scene& scene, Rect& hud, Vec3 position);

struct LobbyPlayerRig {
  Object& root;
  CharacterMotor& motor;
  course::ExampleCharacterController& controller;
  course::ExamplePlayer& input;
};

/// The lobby's walking player, facing +z, in the worn skin, and its camera. It runs and flies at 7 m/s and jumps
/// straight up at 13 m/s. On `hud`: the stick, the jump button and a look pad.
LobbyPlayerRig AddLobbyPlayer(Scene& scene, Rect& hud, Vec3 position);

}  // namespace tumble::kits
