#pragma once

#include <map>
#include <tuple>

#include "platform/ui/drawing/fonts.h"

namespace tumble {

/// One texture for letters, emoji and rounded corners, so that a canvas takes few batches. Each is drawn into it when
/// first needed, at the next of a few sizes.
class GlyphAtlas {
 public:
  struct Piece {
    Area uv;    ///< `min` is the top left corner.
    Area area;  ///< As a share of the text's size or the corner's radius. Empty when there is nothing to draw.
  };

  /// Mipmaps suit what is seen from any distance, but are slower to fill with.
  explicit GlyphAtlas(bool mipmapped) : mipmapped_(mipmapped) {}

  Piece Letter(const Glyph& glyph, float pixelSize, float outline);
  /// A quarter of a disc, or of a ring with a `hole` of that share of the radius. The centre is at `uv.min`.
  Piece Corner(float pixelRadius, float hole);
  /// A texture coordinate that is opaque white.
  Vec2 White();
  Ref<Texture> texture();

  /// Changes when all pieces handed out so far have become void.
  int edition() const { return edition_; }
  /// Call after painting. If a piece found no room it starts a new edition and returns true: paint again.
  bool MakeRoom();

 private:
  enum class Kind { Letter, Emoji, Corner };
  using Key = std::tuple<Kind, uint32_t, int, int>;

  struct Shelf {
    int top, height, used;
  };

  void Clear();
  Piece Store(const Bitmap& bitmap, const Area& area);

  bool mipmapped_;
  Ref<Texture> texture_;
  IVec2 size_{1024, 512};
  std::map<Key, Piece> pieces_;
  std::vector<Shelf> shelves_;
  Vec2 white_;
  int edition_ = 1;
  int paintingsSinceClear_ = 0;
  bool full_ = false;
};

}  // namespace tumble
