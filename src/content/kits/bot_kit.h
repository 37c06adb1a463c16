#pragma once

#include "course/bots/bot_controller.h"
#include "course/bots/bot_managers.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect.h"

namespace tumble::kits {

/// A bot with six skins, trails and a name tag, as a roamer with nowhere to go yet. `number`, from 1, decides how it
/// crosses links. Call it once the scene has its camera.
course::BotConntrollerMovingToPoints& AddBot(Object& parent, int number, Object& player, Object& start);

struct RunnerOptions {
  Ref<course::CheckPoints_Manager> checkpoints;
  Ref<Object> player;
  Ref<Object> start;  ///< On the mesh.
  Ref<Rect> hud;      ///< For the player's emoji buttons.
  int count = 5;      ///< At most five.
};

/// An inactive group of checkpoint runners, and the emojis that they and the player send.
course::BotManagerInPoints& AddRunners(Scene& scene, const RunnerOptions& options);

}  // namespace tumble::kits
