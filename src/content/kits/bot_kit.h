#pragma once

#include "course/bots/bot_controller.h"
#include "course/bots/bot_managers.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect.h"

namespace tumble::kits {

struct RunnerOptions {
  Ref<course::CheckPoints_Manager> checkpoints;
  Ref<Object> player;
  Ref<Object> start;  ///< On the navigation mesh; where a bot comes back after a death.
  Ref<Rect> hud;
  int count = 5;  ///< 3 to 5, or none for a course of roamers alone.
  /// When there are any, they roam these, along curves, instead of running from checkpoint to checkpoint.
  std::vector<Ref<Object>> roamPoints;
};

/// The inactive `BotsOnAMap` with its checkpoint runners, everybody's emojis, and the emoji buttons on the HUD.
/// Call it once the scene has its camera.
course::BotManagerInPoints& AddRunners(Scene& scene, const RunnerOptions& options);

struct RoamerOptions {
  Ref<Object> player;
  std::vector<Ref<Object>> points;   ///< On the navigation mesh. Each bot starts on one, in turn.
  Ref<course::BotListManager> list;  ///< Where the others are; the roamers join it.
  int count = 5;
};

/// An active group of bots that roam between `points`, brought on one by one, outside `BotsOnAMap`.
course::BotManagerInPoints& AddRoamers(Scene& scene, const RoamerOptions& options);

/// One inactive bot, which roams until told otherwise. Its `index`, from 0, decides its skins and how it jumps, unless
/// `hops` is given: then it always curves over a link, after that many hops on the spot.
course::BotConntrollerMovingToPoints& AddBot(Object& parent, int index, Ref<Object> player, Ref<Object> start,
                                             int hops = -1);

/// A shop dummy on a stand, facing -z, whose hair and complexion an `ObjectManager` chooses.
Object& AddMannequin(Object& parent, Vec3 foot);

}  // namespace tumble::kits
