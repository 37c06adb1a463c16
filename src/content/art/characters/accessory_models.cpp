/*
 * Finds an accessory by one running number, the body's first and then the head's, and shares one
 * mesh for each number.
 */
#include "content/art/characters/accessory_models.h"

#include <fmt/format.h>

namespace tumble::art {

// With 25 on the body, 24 is the diamond and 25 the head's first.
const AccessoryDesign& AccessoryOf(int number) {
  const auto onBody = static_cast<int>(BodyAccessories().size());
  if (number < 0 || number >= onBody + std::ssize(HeadAccessories())) {
    throw std::out_of_range(fmt::format("There is no accessory {}", number));
  }
  return number < onBody ? BodyAccessories()[number] : HeadAccessories()[number - onBody];
}

Mesh& AccessoryMesh(int number) {
  const AccessoryDesign& design = AccessoryOf(number);
  return Assets::Shared(fmt::format("accessory/{}", number),
                        [&]() -> Mesh& { return MeshWithPlainer(design.make, design.name); });
}

}  // namespace tumble::art
