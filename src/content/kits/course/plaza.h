#pragma once

#include "content/art/ui_theme.h"

// What stands in the plaza at the start of a course.
namespace tumble::shell {
class MoneyManager;
}

namespace tumble::kits {

/// A row of pads along +x, each behind a statue of its skin: two that are free and three that the store sells.
void AddSkinPads(Object& plaza, Vec3 first, Object& player, shell::MoneyManager& wallet);
void AddFountain(Object& plaza, Vec3 foot);
/// A stall that opens the coin shop while the player stands at its counter. At a `yaw` of 0 the counter faces -z.
void AddShopKiosk(Object& plaza, Vec3 foot, float yaw, Rect& hud, shell::MoneyManager& wallet);
/// Flowers that differ from visit to visit, in a row of eight places from `first` along +x.
void AddFlowerBed(Object& plaza, Vec3 first);

}  // namespace tumble::kits
