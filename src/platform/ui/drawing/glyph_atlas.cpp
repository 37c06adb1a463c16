#include "platform/ui/drawing/glyph_atlas.h"

#include <array>

namespace tumble {
namespace {

/// Pixels. Steps this close never shrink a piece so far that it shimmers without mipmaps.
constexpr std::array kSizes{4, 6, 8, 11, 14, 18, 23, 29, 36, 46, 58, 74, 94, 120, 160};
constexpr int kLargestSide = 4096;
/// An atlas that fills up sooner than this is too small for what is on show, not cluttered with what once was.
constexpr int kSettledPaintings = 300;
/// Clear pixels are white, so that filtering leaves no dark fringe on letters.
constexpr Color32 kBlank{255, 255, 255, 0};

int NextSize(float pixels) {
  return *std::find_if(kSizes.begin(), kSizes.end() - 1, [&](int size) { return static_cast<float>(size) >= pixels; });
}

}  // namespace

GlyphAtlas::Piece GlyphAtlas::Letter(const Glyph& glyph, float pixelSize, float outline) {
  const int size = NextSize(pixelSize), hundredths = RoundToInt(outline * 100);
  const auto [entry, isNew] =
      pieces_.try_emplace({glyph.emoji ? Kind::Emoji : Kind::Letter, glyph.index, size, hundredths});
  if (isNew) {
    const GlyphPicture picture = Fonts::Get().Render(glyph, size, static_cast<float>(hundredths) / 100);
    entry->second = Store(picture.bitmap, picture.area);
  }
  return entry->second;
}

GlyphAtlas::Piece GlyphAtlas::Corner(float pixelRadius, float hole) {
  const int size = NextSize(pixelRadius);
  const float radius = static_cast<float>(size);
  const int quarterPixels = RoundToInt(hole * radius * 4);
  const auto [entry, isNew] = pieces_.try_emplace({Kind::Corner, 0, size, quarterPixels});
  if (!isNew) return entry->second;

  // It runs on past the centre, so that filtering there finds the disc and not the gap beside it.
  const int lead = mipmapped_ ? 32 : 1, side = lead + size + 1;
  Bitmap bitmap(IVec2(side), kBlank);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float distance = Length(Vec2(x - lead, y - lead) + 0.5f);
      const float pastHole = quarterPixels > 0 ? Clamp01(distance - static_cast<float>(quarterPixels) / 4 + 0.5f) : 1;
      bitmap.At(x, y) = kWhite.WithAlpha(Clamp01(radius - distance + 0.5f) * pastHole);
    }
  }
  Piece piece = Store(bitmap, {Vec2(), Vec2(1)});
  if (piece.area.max.x > 0) {
    piece.uv.min += static_cast<float>(lead + 1) / Vec2(size_);
    piece.uv.max -= 1.0f / Vec2(size_);
    piece.area = {Vec2(), Vec2(1 + 1 / radius)};
  }
  return entry->second = piece;
}

Vec2 GlyphAtlas::White() {
  texture();
  return white_;
}

Ref<Texture> GlyphAtlas::texture() {
  if (texture_) return texture_;
  texture_ = Assets::Cached(mipmapped_ ? "atlas/world" : "atlas/screen",
                            []() -> Texture& { return Assets::Create<Texture>(); });
  texture_->mipmapped = mipmapped_;
  Clear();
  return texture_;
}

bool GlyphAtlas::MakeRoom() {
  const bool tooSmall = paintingsSinceClear_ < kSettledPaintings;
  if (tooSmall) ++paintingsSinceClear_;
  if (!full_ || (tooSmall && size_.y >= kLargestSide)) return false;
  if (tooSmall) (size_.y < size_.x ? size_.y : size_.x) *= 2;
  pieces_.clear();
  ++edition_;
  Clear();
  return true;
}

void GlyphAtlas::Clear() {
  texture_->Edit() = Bitmap(size_, kBlank);
  shelves_.clear();
  full_ = false;
  paintingsSinceClear_ = 0;
  white_ = Store(Bitmap(IVec2(4), kWhite), {Vec2(), Vec2(1)}).uv.Center();
}

GlyphAtlas::Piece GlyphAtlas::Store(const Bitmap& bitmap, const Area& area) {
  if (bitmap.pixels.empty()) return {};
  texture();
  const int gap = mipmapped_ ? 4 : 2;
  const IVec2 needed = bitmap.size + 2 * gap;
  const int height = (needed.y + 7) / 8 * 8;
  auto shelf = std::ranges::find_if(
      shelves_, [&](const Shelf& each) { return each.height == height && each.used + needed.x <= size_.x; });
  if (shelf == shelves_.end()) {
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + height > size_.y) {
      full_ = true;
      return {};
    }
    shelf = shelves_.insert(shelves_.end(), {top, height, 0});
  }
  const IVec2 corner = IVec2(shelf->used, shelf->top) + gap;
  shelf->used += needed.x;

  Bitmap& page = texture_->Edit();
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::copy_n(bitmap.pixels.begin() + y * bitmap.size.x, bitmap.size.x, &page.At(corner.x, corner.y + y));
  }
  // One clear pixel all round keeps the edges soft wherever they fall.
  const Vec2 pixel = area.Size() / Vec2(bitmap.size);
  return {{Vec2(corner - 1) / Vec2(size_), Vec2(corner + bitmap.size + 1) / Vec2(size_)},
          {area.min - pixel, area.max + pixel}};
}

}  // namespace tumble
