#pragma once

#include <array>

#include "platform/scene/scene.h"

namespace tumble::scenes {

/// The slot of the real tile in each row of the glass bridge, 0 on the left.
inline constexpr std::array kRealGlass{0, 1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0};

/// A bridge of glass rows over a lake at night, where one tile of each row holds and the other shatters.
void BuildGlassWalk(Scene& scene);

}  // namespace tumble::scenes
