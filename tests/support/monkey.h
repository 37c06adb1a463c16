#pragma once

#include "support/driver.h"

namespace tumble::support {

/// Random taps, drags, keys and trips to the background. It returns to the scene whenever it leaves it.
void Monkey(Driver& game, float seconds, uint64_t seed);

/// Taps its way back to the menu as a player would: Escape for a pointer that is held for looking round, the home
/// button as soon as it can be pressed, else a button that puts away what stands in front, else any button, with a
/// moment after each tap for what is on its way. True once the menu is there, uncovered.
bool FindTheWayToTheMenu(Driver& game, uint64_t seed);

}  // namespace tumble::support
