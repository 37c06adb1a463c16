#pragma once

#include "content/art/ui_theme.h"

namespace tumble::course_modes {
class SlapHandManager;
}
namespace tumble::shell {
class MoneyManager;
}

namespace tumble::kits {

/// The slap button beside the jump button, with the cooldown on it; over it the hand's toggle, in a frame while the
/// hand is out, the rent's count-down, and the club's button that only the slap tower shows. The toggle is a button on
/// a phone, and everywhere in the slap tower (`IsSlapToer`), where it pulses.
void AddSlapControls(Rect& hud, course_modes::SlapHandManager& hands, shell::MoneyManager& wallet);

}  // namespace tumble::kits
