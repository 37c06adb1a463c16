#pragma once

#include "content/kits/services_kit.h"

namespace tumble {
class Rect;
struct Sprite;
}  // namespace tumble
namespace tumble::shell {
class MenuManager;
class MoneyManager;
class SkinsManager;
}  // namespace tumble::shell

namespace tumble::scenes {

void BuildMenu(Scene& scene, kits::QaConsole console);

// Its pieces.
namespace menu {

/// Returns the camera's object.
Object& AddFairground(Scene& scene);
/// The tiles, their order and the loading screen.
void AddModeTiles(Scene& scene, Rect& board, shell::MenuManager& manager);
/// The figure on the podium, the screen that dresses it, and the button on the board that opens that.
shell::SkinsManager& AddWardrobe(Scene& scene, Rect& screen, Rect& board, shell::MenuManager& manager,
                                 shell::MoneyManager& wallet);
Sprite SkinPicture(int skin, IVec2 pixels);
Sprite AccessoryPicture(int number);
void AddDailyRewards(Rect& screen, shell::SkinsManager& wardrobe);
/// The age question, the review prompt and the periodic offer.
void AddPrompts(Scene& scene, shell::MoneyManager& wallet);

}  // namespace menu
}  // namespace tumble::scenes
