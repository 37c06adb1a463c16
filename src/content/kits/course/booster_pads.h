#pragma once

#include "content/art/ui_theme.h"

namespace tumble::course {
class PlayerCheck;
}

namespace tumble::kits {

/// The plaza's pads for the speed booster and the jump boots, from `first` along +x, each with its offer and its timer.
void AddBoosterPads(Object& plaza, Vec3 first, Rect& hud, course::PlayerCheck& player, int boostedSpeed);
/// A small pad that makes the player this fast, for nothing.
void AddFreeSpeedPad(Object& parent, Vec3 foot, course::PlayerCheck& player, int speed);

}  // namespace tumble::kits
