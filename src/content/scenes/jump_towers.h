#pragma once

#include "platform/scene/scene.h"

namespace tumble::scenes {

/// Three stepped towers, in meadow, snow and space, that every jump makes easier to climb.
void BuildJumpTowers(Scene& scene);

}  // namespace tumble::scenes
