#pragma once

#include "content/art/ui_theme.h"

namespace tumble::course {
class CheckPoints_Manager;
class PlayerCheck;
class PlayerProgressionTracker;
}  // namespace tumble::course

namespace tumble::kits {

/// Health, progress, the way to the menu, the settings, and the panels of falling and finishing, all wired to the
/// player's state and its checkpoints. `goal` is shown for the first seconds. A run paid by the metre shows its
/// distance and its money instead of checkpoints, and both its panels offer the money.
void AddCourseHud(Rect& screen, course::PlayerCheck& player, std::string_view goal,
                  course::PlayerProgressionTracker* byTheMetre = nullptr);

}  // namespace tumble::kits
