#pragma once

#include "platform/scene/scene.h"

namespace tumble::support {

/// A scene that loads every system of the engine at once, for benchmarks and tests. It is not shipped.
SceneEntry ProvingGround();

}  // namespace tumble::support
