/*
 * Turns characters into glyphs and glyphs into small bitmaps through FreeType, with one face for
 * letters and one for emoji. `Find` picks the face and remembers the answer; `Kerning` and
 * `Render` then rely on the glyph's `emoji` flag to know which face its index belongs to. Letters
 * are outlines, stroked thicker and rasterised at the wanted size, whereas emoji are stored
 * pictures that are averaged down. Loading a glyph overwrites its face's slot, so a result must be
 * used or copied before the next load.
 */
#include "platform/ui/drawing/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cstdlib>
#include <filesystem>

#include "platform/core/log.h"

namespace tumble {
namespace {

/// Even the typeface's bold is slender, so every stroke is thickened by this much on each side.
constexpr float kExtraWeight = 0.018f;
constexpr float kEmojiHeight = 1.15f;
constexpr float kEmojiAdvance = 1.25f;

FT_Face Open(FT_Library library, const char* file, const char* package) {
  const char* folder = std::getenv("TUMBLEPARK_FONTS");
  const auto path = std::filesystem::path(folder && *folder ? folder : "/usr/share/fonts/truetype") / file;
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
    throw StartupError(
        fmt::format("Cannot read the font {}: install the package {}, or set TUMBLEPARK_FONTS to the "
                    "folder that holds {}.",
                    path.string(), package, file));
  }
  return face;
}

/// The mean over a box of pixels in multiplied-alpha BGRA. Pixels that the box cuts count in part.
Color32 Average(const FT_Bitmap& source, Vec2 from, Vec2 to) {
  const IVec2 end = glm::min(IVec2(glm::ceil(to)), IVec2(source.width, source.rows));
  // The length of a pixel that lies inside the box along one axis. A box from 1.5 to 3.25 takes
  // 0.5 of pixel 1, all of pixel 2 and 0.25 of pixel 3.
  const auto share = [&](int pixel, int axis) {
    return std::min(to[axis], pixel + 1.0f) - std::max(from[axis], static_cast<float>(pixel));
  };
  Vec4 sum;
  for (int y = static_cast<int>(from.y); y < end.y; ++y) {
    for (int x = static_cast<int>(from.x); x < end.x; ++x) {
      const uint8_t* pixel = source.buffer + y * source.pitch + x * 4;
      sum += Vec4(pixel[2], pixel[1], pixel[0], pixel[3]) * share(x, 0) * share(y, 1);
    }
  }
  if (sum.w <= 0) return {128, 128, 128, 0};
  // Dividing by the summed alpha undoes the multiplication: a colour value of 64 at alpha 128
  // becomes 0.5. Alpha itself is averaged over the whole box, clear pixels included.
  return Color{sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, sum.w / (255 * (to.x - from.x) * (to.y - from.y))};
}

}  // namespace

struct Fonts::Faces {
  FT_Library library = nullptr;
  FT_Face letters = nullptr;
  FT_Face emoji = nullptr;
  FT_Stroker stroker = nullptr;

  ~Faces() {
    // The stroker goes first because its memory comes from the library. Closing the library also
    // frees both faces.
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {
  if (FT_Init_FreeType(&faces_->library) != 0 || FT_Stroker_New(faces_->library, &faces_->stroker) != 0) {
    throw StartupError("Cannot start FreeType: reinstall the package libfreetype6.");
  }
  faces_->letters = Open(faces_->library, "comfortaa/Comfortaa-Bold.ttf", "fonts-comfortaa");
  faces_->emoji = Open(faces_->library, "noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji");
  // The emoji are bitmaps of fixed size, so a stored size is selected once here and `RenderEmoji`
  // does the scaling.
  if (FT_Select_Size(faces_->emoji, 0) != 0) {
    throw StartupError("The emoji font holds no pictures: install the package fonts-noto-color-emoji.");
  }
}

Fonts::~Fonts() = default;

Glyph Fonts::Find(char32_t character, bool preferEmoji) {
  // The lowest bit holds the preference, so "A" (65) is kept under 130 or 131. Fallbacks are
  // remembered too, which keeps a missing character from being logged at each use.
  const auto [entry, isNew] = known_.try_emplace(character << 1 | preferEmoji);
  if (isNew) entry->second = Load(character, preferEmoji);
  return entry->second;
}

Glyph Fonts::Load(char32_t character, bool preferEmoji) const {
  const FT_Face face = faces_->letters;
  FT_UInt letter = FT_Get_Char_Index(face, character);
  if (preferEmoji || letter == 0) {
    if (const FT_UInt emoji = FT_Get_Char_Index(faces_->emoji, character)) return {emoji, true, kEmojiAdvance};
  }
  if (letter == 0) {
    Log::Warning("No font has the character U+{:04X}.", static_cast<uint32_t>(character));
    letter = FT_Get_Char_Index(face, '?');
  }
  if (FT_Load_Glyph(face, letter, FT_LOAD_NO_SCALE) != 0) return {};
  // Unscaled advances are in font units: 600 in a face of 1000 units per em gives 0.6, plus the
  // extra weight 0.618.
  return {letter, false, static_cast<float>(face->glyph->advance.x) / face->units_per_EM + kExtraWeight};
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) const {
  if (left.emoji || right.emoji) return 0;
  FT_Vector kerning{};
  FT_Get_Kerning(faces_->letters, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / faces_->letters->units_per_EM;
}

GlyphPicture Fonts::Render(const Glyph& glyph, int pixelSize, float outline) const {
  if (glyph.emoji) return RenderEmoji(glyph, pixelSize);
  const FT_Face face = faces_->letters;
  const float size = static_cast<float>(pixelSize);
  FT_Glyph shape = nullptr;
  if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
      FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &shape) != 0) {
    return {};
  }
  // The stroker's radius is in 64ths of a pixel. At 50 pixels without an outline it is 0.018 * 50
  // * 64, rounded to 58, or about 0.9 pixels.
  FT_Stroker_Set(faces_->stroker, RoundToInt((kExtraWeight + outline) * size * 64), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&shape, faces_->stroker, false, true);

  GlyphPicture picture;
  // On success `shape` is replaced by the bitmap glyph, on failure it stays the outline. Either
  // way it is released once below, after the pixels have been copied.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
    const IVec2 extent(drawn.bitmap.width, drawn.bitmap.rows);
    picture.bitmap = Bitmap(extent, kWhite);
    for (int y = 0; y < extent.y; ++y) {
      for (int x = 0; x < extent.x; ++x) picture.bitmap.At(x, y).a = drawn.bitmap.buffer[y * drawn.bitmap.pitch + x];
    }
    picture.area = {Vec2(drawn.left, drawn.top - extent.y) / size, Vec2(drawn.left + extent.x, drawn.top) / size};
  }
  FT_Done_Glyph(shape);
  return picture;
}

GlyphPicture Fonts::RenderEmoji(const Glyph& glyph, int pixelSize) const {
  if (FT_Load_Glyph(faces_->emoji, glyph.index, FT_LOAD_COLOR) != 0) return {};
  const FT_Bitmap& source = faces_->emoji->glyph->bitmap;
  if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.rows == 0) return {};

  const Vec2 stored(source.width, source.rows);
  const Vec2 size = stored / stored.y * kEmojiHeight, middle(kEmojiAdvance / 2, kLineMiddle);
  // Never more pixels than are stored, so each target pixel covers at least one source pixel. A
  // stored picture of 136 by 128 at text size 40 becomes 49 by 46.
  const IVec2 extent(glm::min(glm::ceil(size * static_cast<float>(pixelSize)), stored));
  const Vec2 step = stored / Vec2(extent);
  GlyphPicture picture{Bitmap(extent), {middle - size / 2.0f, middle + size / 2.0f}};
  for (int y = 0; y < extent.y; ++y) {
    for (int x = 0; x < extent.x; ++x) {
      picture.bitmap.At(x, y) = Average(source, Vec2(x, y) * step, Vec2(x + 1, y + 1) * step);
    }
  }
  return picture;
}

}  // namespace tumble
