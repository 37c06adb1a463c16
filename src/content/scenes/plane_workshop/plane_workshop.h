#pragma once

#include "platform/scene/scene.h"

namespace tumble::scenes {

/// The plane workshop on a cliff-top airfield: walk to the plot, build a plane of parts from the stock, buy more in
/// the shop, keep planes in four slots, spin the wheel and open the gift box.
void BuildPlaneWorkshop(Scene& scene);

}  // namespace tumble::scenes
