#pragma once

#include "content/art/ui_theme.h"

namespace tumble::course {
class PlayerCheck;
}
namespace tumble::course_modes {
class SpringReward;
class SpringReward1;
}  // namespace tumble::course_modes
namespace tumble::shell {
class MoneyManager;
}

namespace tumble::kits {

/// The plaza's row of pads along x: the carpet, the speed booster at `middle`, and the jump boots. Each has its offer
/// and its timer.
void AddBoosterPads(Object& plaza, Vec3 middle, Rect& hud, course::PlayerCheck& player, int boostedSpeed,
                    bool carpet = true);
/// The golden glove's pad at `first`, and the club's to its +x side, each with its offer.
void AddHandPads(Object& plaza, Vec3 first, Rect& hud, shell::MoneyManager& wallet);
void AddFreeCarpetPad(Object& parent, Vec3 foot, course::PlayerCheck& player);
/// A small pad that makes the player this fast, for nothing.
void AddFreeSpeedPad(Object& parent, Vec3 foot, course::PlayerCheck& player, int speed);
/// A pad whose boots give that jump for nothing, on a course where there is none without them: `hint` says so while
/// they are off.
course_modes::SpringReward& AddBootsGiver(Object& parent, Vec3 foot, course::PlayerCheck& player, int jumpSpeed,
                                          Ref<Object> hint);
/// A small pad whose boots multiply the jump, for nothing.
course_modes::SpringReward1& AddFreeBootsPad(Object& parent, Vec3 foot, course::PlayerCheck& player);

}  // namespace tumble::kits
