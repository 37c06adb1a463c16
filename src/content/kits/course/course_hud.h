#pragma once

#include "content/art/ui_theme.h"

namespace tumble::course {
class CheckPoints_Manager;
class PlayerCheck;
}  // namespace tumble::course

namespace tumble::kits {

/// Health, progress, the way to the menu, the settings, and the panels of falling and finishing, all wired to the
/// player's state and its checkpoints. `goal` is shown for the first seconds.
void AddCourseHud(Rect& screen, course::PlayerCheck& player, std::string_view goal);

}  // namespace tumble::kits
