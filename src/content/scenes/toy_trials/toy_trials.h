#pragma once

#include <array>

#include "platform/scene/scene.h"

namespace tumble::scenes::toy_trials {

/// The slot of the real tile in each row of the glass: 0 on the left.
inline constexpr std::array kRealTiles{0, 1, 1, 0, 1, 0, 0, 1, 0, 1};
/// Steps of the climb that vanish under the player a moment after it lands.
inline constexpr std::array kVanishingSteps{4, 8, 12};

}  // namespace tumble::scenes::toy_trials

namespace tumble::scenes {

/// Toy Trials: two waiting areas in a giant playroom, then three timed levels in random order: a field watched by a
/// doll, a bridge of glass tiles, and a spiral of blocks.
void BuildToyTrials(Scene& scene);

}  // namespace tumble::scenes
