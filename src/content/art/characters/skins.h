#pragma once

#include "content/art/shapes.h"

namespace tumble::art {

/// A skin standing at rest, each shape tied to its `Bone`.
Model SkinModel(int skin);

}  // namespace tumble::art
