#pragma once

#include "platform/scene/scene.h"

namespace tumble::scenes {

/// A 200 m causeway across a harbour, under turning skipping ropes, that pays by the metre.
void BuildRopeRun(Scene& scene);

}  // namespace tumble::scenes
