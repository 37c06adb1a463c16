#pragma once

#include "content/art/characters/character.h"
#include "content/art/shapes.h"

namespace tumble::art {

/// A skin standing at rest, each shape tied to its `Bone`.
Model SkinModel(int skin);
/// Likewise, a pair that covers any skin's feet.
Model FootwearModel(Footwear footwear);

}  // namespace tumble::art
