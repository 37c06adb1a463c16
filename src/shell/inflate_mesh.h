#pragma once

#include "platform/graphics/mesh.h"
#include "platform/scene/object.h"

namespace tumble::shell {

/// A modelling aid.
class InflateMesh : public Component {
 public:
  float inflateAmount = 0.1f;  ///< Metres along each normal, 0..1.

  /// A swollen copy of its object's mesh, which lasts for the scene. Empty when there is no mesh.
  Ref<Mesh> InflateAndSaveMesh() const;
};

}  // namespace tumble::shell
