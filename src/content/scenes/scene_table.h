#pragma once

#include "content/kits/services_kit.h"
#include "platform/scene/scene.h"

namespace tumble::scenes {

/// The main game's scenes by build index. The rules rely on the indices 0, 3, 4, 6 and 7.
SceneTable ParkScenes(kits::QaConsole console = kits::QaConsole::Unmarked);

}  // namespace tumble::scenes
