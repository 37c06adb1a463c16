#pragma once

#include "platform/scene/scene.h"

namespace tumble::scenes {

/// The wizard arena's three maps by build index: the start map, which is also where its menu leads, and two more.
SceneTable ArenaScenes();

}  // namespace tumble::scenes
