#pragma once

#include "content/art/ui_theme.h"

namespace tumble::course {
class PlayerCheck;
}
namespace tumble::shell {
class GetVipSkins;
}

namespace tumble::kits {

/// A roofed room with a floor of its own, behind a gate that coins open. It holds skins and a gift. The door is at the
/// origin of `site`, and the room lies along its z. The caller says which skins.
shell::GetVipSkins& AddVipRoom(Object& site, Rect& hud, course::PlayerCheck& player);

}  // namespace tumble::kits
