#pragma once

#include <span>

#include "content/art/shapes.h"

namespace tumble::art {

struct AccessoryDesign {
  const char* name;  ///< What the player reads in the shop.
  Model (*make)();   ///< Placed as it is worn on the standing figure.
};

/// Bags and jewellery. Saved games know an accessory by its place here, counted on through the head's.
std::span<const AccessoryDesign> BodyAccessories();
/// Hats, glasses and masks.
std::span<const AccessoryDesign> HeadAccessories();
/// The head's accessories begin with the hats.
inline constexpr int kHatCount = 13;

const AccessoryDesign& AccessoryOf(int number);
/// Modelled when the scene first asks for it, and shared until the scene changes.
Mesh& AccessoryMesh(int number);

}  // namespace tumble::art
