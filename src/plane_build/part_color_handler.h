#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/scene/object.h"

namespace tumble {
class MeshRenderer;
}

namespace tumble::plane_build {

/// On a part's template: the renderers that a tint reaches, when not all of them should.
class PartColorHandler : public Component {
 public:
  std::vector<Ref<MeshRenderer>> renderers;  ///< Its own object's when empty.

  void SetColor(Color color);
  void ResetColor();

 private:
  void OnStart() override;
};

}  // namespace tumble::plane_build
