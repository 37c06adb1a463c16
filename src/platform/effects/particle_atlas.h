#pragma once

#include "platform/effects/particle_emitter.h"

namespace tumble {

/// Every particle shape, in white, side by side. It is painted when first asked for.
Texture& ParticleAtlas();
/// The texture coordinates of one.
Area AtlasCell(ParticleShape shape);

}  // namespace tumble
