#pragma once

#include <vector>

#include "platform/core/assets.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace tumble {

/// Pixels in sRGB, alpha not multiplied in, top row first. Texture coordinate (0, 0) is the top left corner.
struct Bitmap {
  IVec2 size;
  std::vector<Color32> pixels;

  Bitmap() = default;
  explicit Bitmap(IVec2 pixelSize, Color32 fill = kClear)
      : size(pixelSize), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
  Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
};

/// A picture that the renderer uploads when it is first drawn, and again after a change.
class Texture : public Asset {
 public:
  bool repeats = false;
  bool mipmapped = false;

  explicit Texture(Bitmap bitmap = {}) : bitmap_(std::move(bitmap)) {}

  const Bitmap& bitmap() const { return bitmap_; }
  Bitmap& Edit() {
    ++revision_;
    return bitmap_;
  }
  uint32_t revision() const { return revision_; }

 private:
  Bitmap bitmap_;
  uint32_t revision_ = 1;
};

/// A piece of a texture, for the interface.
struct Sprite {
  Ref<Texture> texture;     ///< Empty for plain white.
  Area uv{{0, 0}, {1, 1}};  ///< `min` is the top left corner.
  Vec2 size{1, 1};          ///< Natural size in canvas units.
  Vec4 border;              ///< Left, bottom, right and top edges that slicing does not stretch, in the same units.
};

}  // namespace tumble
