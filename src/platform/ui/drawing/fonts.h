#pragma once

#include <memory>
#include <unordered_map>

#include "platform/core/current.h"
#include "platform/graphics/texture.h"

namespace tumble {

struct Glyph {
  uint32_t index = 0;  ///< In its font.
  bool emoji = false;
  float advance = 0;  ///< A share of the text's size, like every measure here.
};

struct GlyphPicture {
  Bitmap bitmap;  ///< White but for an emoji.
  Area area;      ///< From the pen, on the baseline.
};

/// The game's typeface, with colour emoji for what it lacks.
/// They are looked for below /usr/share/fonts/truetype, or the folder that TUMBLEPARK_FONTS names.
class Fonts : public Current<Fonts> {
 public:
  static constexpr float kLineHeight = 1.2f;
  static constexpr float kLineMiddle = 0.36f;  ///< Above the baseline.
  static constexpr int kLargestEmoji = 112;    ///< The text size in pixels at which emoji are stored.

  /// Throws `StartupError` when one is missing.
  Fonts();
  ~Fonts();

  /// A character that neither font has is logged once and shown as "?".
  Glyph Find(char32_t character, bool preferEmoji);
  float Kerning(const Glyph& left, const Glyph& right) const;
  /// With an `outline`, the glyph's shape grown by that much.
  GlyphPicture Render(const Glyph& glyph, int pixelSize, float outline) const;

 private:
  Glyph Load(char32_t character, bool preferEmoji) const;
  GlyphPicture RenderEmoji(const Glyph& glyph, int pixelSize) const;

  struct Faces;
  std::unique_ptr<Faces> faces_;
  std::unordered_map<uint32_t, Glyph> known_;
};

}  // namespace tumble
