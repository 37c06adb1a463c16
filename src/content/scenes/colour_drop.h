#pragma once

#include "platform/scene/scene.h"

namespace tumble::scenes {

/// A long strip of candy-coloured tiles over a sugar floor: run while a colour is called, then stand on it while the
/// others vanish.
void BuildColourDrop(Scene& scene);

}  // namespace tumble::scenes
