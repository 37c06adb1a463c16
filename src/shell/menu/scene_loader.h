#pragma once

#include "platform/ui/controls/slider.h"

namespace tumble::shell {

/// Loads a mode behind the loading screen.
class SceneLoader : public Component {
 public:
  Ref<Object> loadingScreen;  ///< Optional.
  Ref<Slider> progressBar;    ///< Optional; from 0 to 1.

  void OnLoadScene(int sceneIndex);

 private:
  Routine Load(int sceneIndex);
};

/// A developer's short cut: F1 loads the menu.
class BuildManager : public Component {
 private:
  void OnFrame() override;
};

}  // namespace tumble::shell
