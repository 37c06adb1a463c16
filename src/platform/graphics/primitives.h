#pragma once

#include "platform/graphics/mesh.h"

namespace tumble {

/// A cube one metre on each side, centred on its origin, white.
Ref<Mesh> CubeMesh();
/// A ball one metre across, centred on its origin, white.
Ref<Mesh> SphereMesh();

}  // namespace tumble
