#pragma once

#include "content/art/shapes.h"

namespace tumble::art {

/// What a character slaps with, by the game's hand types: a cartoon glove, a golden glove and a wooden club.
inline constexpr int kHandKinds = 3;

/// Held in the right hand of the standing figure. Modelled when the scene first asks for it, and shared until the scene
/// changes.
Mesh& HandMesh(int kind);

}  // namespace tumble::art
