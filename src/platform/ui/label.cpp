#include "platform/ui/label.h"

#include "platform/ui/drawing/canvas_painter.h"
#include "platform/ui/drawing/text_layout.h"

namespace tumble {
namespace {

/// The outline sits this share of its thickness low, which reads as a shadow.
constexpr float kOutlineDrop = 0.3f;

}  // namespace

Label::Label() { takesHits = false; }
Label::~Label() = default;

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layout_.reset();
  Redraw();
}

void Label::SetStyle(const TextStyle& style) {
  if (style != style_) layout_.reset();
  Change(style_, style);
}

Vec2 Label::TextSize() const { return Layout().extent; }

void Label::OnResized() { layout_.reset(); }

const TextLayout& Label::Layout() const {
  if (!layout_) layout_ = std::make_unique<TextLayout>(LayOutText(text_, style_, rect().area()));
  return *layout_;
}

void Label::Paint(CanvasPainter& painter) const {
  const TextLayout& layout = Layout();
  // All outlines come first, or each would cut into the letter before it.
  if (style_.outline > 0) {
    const Color ink = style_.outlineColor.WithAlpha(style_.outlineColor.a * color().a);
    const Vec2 drop(0, -kOutlineDrop * style_.outline * layout.size);
    for (const auto& [glyph, pen] : layout.glyphs) {
      if (!glyph.emoji) painter.Letter(glyph, pen + drop, layout.size, style_.outline, ink);
    }
  }
  for (const auto& [glyph, pen] : layout.glyphs) {
    painter.Letter(glyph, pen, layout.size, 0, glyph.emoji ? kWhite.WithAlpha(color().a) : color());
  }
}

}  // namespace tumble
