#pragma once

#include "content/kits/services_kit.h"

namespace tumble {
class Rect;
}
namespace tumble::shell {
class MenuManager;
class MoneyManager;
}  // namespace tumble::shell

namespace tumble::scenes {

void BuildMenu(Scene& scene, kits::QaConsole console);

// Its pieces.
namespace menu {

/// Returns the camera's object.
Object& AddFairground(Scene& scene);
/// The tiles, their order and the loading screen.
void AddModeTiles(Scene& scene, Rect& board, shell::MenuManager& manager);
/// The age question, the review prompt and the periodic offer.
void AddPrompts(Scene& scene, shell::MoneyManager& wallet);

}  // namespace menu
}  // namespace tumble::scenes
