/*
 * Paints an image as a sprite or, without one, as a box with rounded corners. `Paint` settles the
 * area and turns a partial fill into half planes that cut the picture, then hands over to
 * `PaintSprite` or `PaintBox`, which know nothing of the fill. The setters mark the canvas as
 * changed, so that it gets painted again.
 */
#include "platform/ui/image.h"

#include "platform/core/text.h"
#include "platform/ui/drawing/canvas_painter.h"
#include "platform/ui/drawing/fonts.h"

namespace tumble {
namespace {

/// Multiplies a box's colour. It keeps more blue than red, so that the shade is not muddy.
constexpr Color kLipShade{0.72f, 0.66f, 0.76f, 1};

Area Inset(const Area& area, float margin) { return {area.min + margin, area.max - margin}; }

}  // namespace

void Image::SetSprite(const Sprite& sprite) {
  sprite_ = sprite;
  Redraw();
}

void Image::Paint(CanvasPainter& painter) const {
  Area area = rect().area();
  if (fill_ <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
  if (keepsAspect_ && sprite_.texture) {
    // A sprite of 200 by 100 in a square of 100 gets the smaller scale, 0.5, and is shown at 100
    // by 50, centred.
    const Vec2 room = area.Size() / sprite_.size;
    const Vec2 half = sprite_.size * std::min(room.x, room.y) * 0.5f;
    area = {area.Center() - half, area.Center() + half};
  }
  const auto paintWithin = [&](std::initializer_list<HalfPlane> limits) {
    painter.KeepOnly(limits);
    if (sprite_.texture) {
      PaintSprite(painter, area);
    } else {
      PaintBox(painter, area);
    }
  };
  if (fill_ >= 1) return paintWithin({});

  const Vec2 reach = area.Size() * fill_, middle = area.Center();
  switch (fillDirection_) {
    // Each half plane is a point on the edge and a normal towards the side that is kept.
    case FillDirection::Rightward: return paintWithin({{area.min + reach, {-1, 0}}});
    case FillDirection::Leftward: return paintWithin({{area.max - reach, {1, 0}}});
    case FillDirection::Upward: return paintWithin({{area.min + reach, {0, -1}}});
    case FillDirection::Downward: return paintWithin({{area.max - reach, {0, 1}}});
    case FillDirection::Clockwise:
      const float angle = fill_ * 2 * kPi;
      const HalfPlane behindHand{middle, {-std::cos(angle), std::sin(angle)}};
      // Limits intersect, so one pass can only show a convex wedge. Beyond half a turn the right
      // half is painted whole, and the left half is cut at the hand in a second pass.
      if (fill_ <= 0.5f) return paintWithin({{middle, {1, 0}}, behindHand});
      paintWithin({{middle, {1, 0}}});
      return paintWithin({{middle, {-1, 0}}, behindHand});
  }
}

void Image::PaintBox(CanvasPainter& painter, const Area& area) const {
  if (box_.corner <= 0) return painter.Plain(area, color());
  const float sunk = Clamp(box_.sunk, 0, box_.lip), lip = box_.lip - sunk;
  // Pressing lowers the top and leaves the bottom where it is. With a lip of 8 sunk by 3, the top
  // drops by 3 and a band of 5 remains.
  const Area whole{area.min, area.max - Vec2(0, sunk)};
  // Uses the full lip, so the radius stays the same while the box is pressed.
  const float corner = std::min({box_.corner, area.Size().x / 2, (area.Size().y - box_.lip) / 2});
  // The body ends under the middle of the rim, so that no seam shows between them.
  const float tuck = std::min(box_.rim / 2, corner / 2);
  Area body = Inset(whole, tuck);
  if (lip > 0) {
    const float covered = lip + tuck;
    // The shaded body is painted at full height first; the lighter face then starts higher up and
    // leaves the band showing.
    painter.Rounded(body, corner - tuck, color() * kLipShade, covered > corner - tuck);
    body.min.y += covered;
  }
  painter.Rounded(body, corner - tuck, color());
  if (box_.rim > 0) painter.Rim(whole, corner, box_.rim, box_.rimColor.WithAlpha(box_.rimColor.a * color().a));
}

void Image::PaintSprite(CanvasPainter& painter, const Area& area) const {
  const auto uvAt = [&](Vec2 fraction) {
    const Vec2 shown = window_.min + window_.Size() * fraction;
    return sprite_.uv.min + sprite_.uv.Size() * Vec2(shown.x, 1 - shown.y);
  };
  const Vec2 low(sprite_.border.x, sprite_.border.y), high(sprite_.border.z, sprite_.border.w);
  // Borders that don't fit are shrunk per axis: 30 + 30 in a width of 40 become 20 each. The tiny
  // minimum avoids dividing by zero without a border.
  const Vec2 squeeze = glm::min(area.Size() / glm::max(low + high, Vec2(1e-6f)), Vec2(1));
  painter.Slices(sprite_.texture, {area.min, area.min + low * squeeze, area.max - high * squeeze, area.max},
                 {uvAt({0, 0}), uvAt(low / sprite_.size), uvAt(1.0f - high / sprite_.size), uvAt({1, 1})}, color());
}

Sprite EmojiSprite(const std::string& emoji) {
  Texture& texture = Assets::Cached("emoji/" + emoji, [&]() -> Texture& {
    Fonts& fonts = Fonts::Get();
    // Only the first code point counts, so a sequence of several shows its first emoji.
    const Glyph glyph = fonts.Find(DecodeUtf8(emoji).c_str()[0], true);
    Texture& made = Assets::Create<Texture>(fonts.Render(glyph, Fonts::kLargestEmoji, 0).bitmap);
    made.name = emoji;
    made.mipmapped = true;
    return made;
  });
  return {.texture = texture, .size = Vec2(texture.bitmap().size)};
}

}  // namespace tumble
