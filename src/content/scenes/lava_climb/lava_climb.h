#pragma once

#include "platform/scene/scene.h"

namespace tumble::scenes {

/// Temple ruins: six sunken courtyards that flood on a shared clock, then a shaft whose lava rises behind the climber.
void BuildLavaClimb(Scene& scene);

}  // namespace tumble::scenes
