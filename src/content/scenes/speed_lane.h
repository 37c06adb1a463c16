#pragma once

#include "platform/scene/scene.h"

namespace tumble::scenes {

/// A straight 800 m racetrack among clouds, whose gaps can be cleared only with a speed pad's help.
void BuildSpeedLane(Scene& scene);

}  // namespace tumble::scenes
