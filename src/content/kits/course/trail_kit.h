#pragma once

#include "course/player/player_check.h"
#include "platform/ui/rect.h"

namespace tumble::kits {

/// The trails on the player, their shop with its round button, and a 3 m kiosk that is approached from +z.
void AddTrailShop(Object& plaza, Vec3 kioskFoot, Rect& hud, course::PlayerCheck& player);

}  // namespace tumble::kits
