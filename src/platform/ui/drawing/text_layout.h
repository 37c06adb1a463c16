#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/drawing/fonts.h"
#include "platform/ui/label.h"

namespace tumble {

struct TextLayout {
  struct Placed {
    Glyph glyph;
    Vec2 pen;
  };

  std::vector<Placed> glyphs;  ///< Without the blanks.
  float size = 0;              ///< After shrinking.
  Vec2 extent;
};

/// Lines break at blanks, and inside a word only when shrinking cannot save it.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Area& area);

}  // namespace tumble
