#pragma once

#include "platform/scene/scene.h"

namespace tumble::scenes {

/// A rainbow tower over lava, at sunset: 21 checkpoints round a square, 80 m up.
void BuildSpiralSpire(Scene& scene);

}  // namespace tumble::scenes
