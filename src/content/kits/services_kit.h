#pragma once

#include "platform/scene/scene.h"

namespace tumble::kits {

enum class QaConsole {
  Absent,
  Shown,     ///< Behind a corner button.
  Unmarked,  ///< The button is there, but stays out of screenshots.
};

/// The services that outlast scenes. Author them first; on a return to the scene the new copies remove themselves.
void AddLongLivedServices(Scene& scene, QaConsole console);

}  // namespace tumble::kits
