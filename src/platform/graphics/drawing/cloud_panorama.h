#pragma once

#include "platform/graphics/texture.h"

namespace tumble {

/// The band of sky once round the horizon, which is its bottom row. Red is the depth inside a cloud, 0.5 on its
/// outline, so that it stays crisp when enlarged; green is how sunlit the cloud is; blue is stars.
Bitmap PaintCloudPanorama();

}  // namespace tumble
