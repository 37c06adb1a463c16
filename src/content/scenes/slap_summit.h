#pragma once

#include "platform/scene/scene.h"

namespace tumble::scenes {

/// A circus ring where bots roam to be slapped, and a striped tower beyond it: 13 checkpoints round a big top, 72 m up.
void BuildSlapSummit(Scene& scene);

}  // namespace tumble::scenes
