#pragma once

#include <string>

#include "platform/scene/scene.h"

namespace tumble {

struct Program {
  std::string title;       ///< Of the window.
  std::string dataFolder;  ///< Its name in the user's data folder.
  SceneTable scenes;
};

/// Plays in a window, on the device's clocks, until it is closed. Returns the exit status.
int Play(const Program& program);

}  // namespace tumble
