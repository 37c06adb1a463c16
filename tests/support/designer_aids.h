#pragma once

#include "platform/scene/object.h"

namespace tumble::support {

/// What whoever tunes a course looks at: every bot's stop and reaction radii, yellow, red and blue, and every off-mesh
/// link as a bar, green when bots can take it and red when an end misses the mesh. Drawn afresh each frame, so that
/// the radii follow the bots; destroy its object to rub it all out.
class DesignerAids : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Object> sketch_;
};

/// Switches the aids on in the scene that runs, or off again. True when they are on.
bool ToggleDesignerAids(bool on);

}  // namespace tumble::support
