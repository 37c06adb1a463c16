#pragma once

#include "platform/scene/scene.h"

namespace tumble::scenes {

/// Wave Dash: run out over the beach, stand a second on a find, dash it home between the water walls from trench to
/// trench, and install it in the house, where it earns.
void BuildTsunami(Scene& scene);

}  // namespace tumble::scenes
