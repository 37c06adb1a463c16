#pragma once

#include "platform/ui/rect.h"
#include "shell/wallet/money_manager.h"

namespace tumble::kits {

/// A gift that floats over a 3 m pad, to be approached from +z. Its buttons show on `hud` while the player is on the
/// pad.
void AddLuckyBlock(Object& plaza, Vec3 foot, Rect& hud, shell::MoneyManager& wallet);

}  // namespace tumble::kits
