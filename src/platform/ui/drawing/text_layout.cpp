/*
 * Places the glyphs of a text inside an area. `Measure` lays all characters on one endless line in
 * shares of the text's size, `Wrap` cuts that line into index ranges, and `LayOutText` repeats the
 * wrapping at smaller sizes until the result fits or the smallest size is reached. Since the
 * measures don't depend on the size, measuring happens once and only the wrapping is repeated.
 */
#include "platform/ui/drawing/text_layout.h"

#include "platform/core/text.h"

namespace tumble {
namespace {

constexpr char32_t kAsEmoji = 0xFE0F;
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr float kShrinkStep = 0.94f;

/// Measures here are shares of the text's size.
struct Character {
  char32_t code;
  Glyph glyph;
  float left;  ///< Were all the text on one line.

  float Right() const { return left + glyph.advance; }
};

struct Line {
  size_t begin, end;
  float width;
};

struct Paragraph {
  std::vector<Line> lines;
  Vec2 extent;
  bool splitsWord = false;
};

/// Joiners, variation selectors and skin tones, which have no picture of their own.
bool IsSilent(char32_t code) {
  return code == '\r' || (code >= 0x200B && code <= 0x200D) || (code >= 0xFE00 && code <= kAsEmoji) ||
         (code >= 0x1F3FB && code <= 0x1F3FF);
}

std::vector<Character> Measure(std::string_view text) {
  Fonts& fonts = Fonts::Get();
  const std::u32string codes = DecodeUtf8(text);
  std::vector<Character> characters;
  for (size_t i = 0; i < codes.size(); ++i) {
    if (IsSilent(codes[i])) continue;
    const char32_t code = codes[i] == '\t' ? ' ' : codes[i];
    // Reading one past the last character is allowed and yields the terminating zero. The selector
    // that asks for an emoji is itself skipped in the next round.
    const Glyph glyph = fonts.Find(code == '\n' || code == kNoBreakSpace ? ' ' : code, codes[i + 1] == kAsEmoji);
    const float left =
        characters.empty() ? 0 : characters.back().Right() + fonts.Kerning(characters.back().glyph, glyph);
    characters.push_back({code, glyph, left});
  }
  return characters;
}

Paragraph Wrap(const std::vector<Character>& characters, float width) {
  Paragraph paragraph;
  size_t begin = 0, wordStart = 0;
  const auto endLine = [&](size_t end, size_t next) {
    while (end > begin && characters[end - 1].code == ' ') --end;
    const float used = end > begin ? characters[end - 1].Right() - characters[begin].left : 0;
    paragraph.lines.push_back({begin, end, used});
    paragraph.extent = {std::max(paragraph.extent.x, used), paragraph.extent.y + Fonts::kLineHeight};
    begin = wordStart = next;
  };
  for (size_t i = 0; i < characters.size(); ++i) {
    // The first character of a line never sticks out, so each line takes at least one, however
    // narrow the width.
    const auto sticksOut = [&] { return i > begin && characters[i].Right() - characters[begin].left > width; };
    if (characters[i].code == '\n') {
      endLine(i, i + 1);
    } else if (characters[i].code == ' ') {
      wordStart = i + 1;
    } else {
      // First the whole word moves down; the second test then sees the new line and splits the
      // word only if it is too long by itself. With characters 1 wide and a width of 5, "ab cdef"
      // becomes "ab" and "cdef".
      if (sticksOut() && wordStart > begin) endLine(wordStart, wordStart);
      if (sticksOut()) {
        paragraph.splitsWord = true;
        endLine(i, i);
      }
    }
  }
  if (!characters.empty()) endLine(characters.size(), characters.size());
  return paragraph;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Area& area) {
  if (style.size <= 0) return {};
  const std::vector<Character> characters = Measure(text);
  const Vec2 room = area.Size();
  float size = style.size;
  Paragraph paragraph;
  // From 20 with a minimum of 18 the sizes tried are 20, 18.8 and 18.
  for (;; size = std::max(size * kShrinkStep, style.minSize)) {
    paragraph = Wrap(characters, style.wraps ? room.x / size : std::numeric_limits<float>::max());
    const bool fits = !paragraph.splitsWord && glm::all(glm::lessThanEqual(paragraph.extent * size, room + 0.01f));
    if (fits || style.minSize <= 0 || size <= style.minSize) break;
  }

  TextLayout layout{.size = size, .extent = paragraph.extent * size};
  const float top = area.max.y - (room.y - layout.extent.y) * (1 - style.align.y);
  // The first baseline lies 0.6 + 0.36 = 0.96 of the size below the top, which centres the letters
  // in their line.
  float baseline = top - (Fonts::kLineHeight / 2 + Fonts::kLineMiddle) * size;
  for (const Line& line : paragraph.lines) {
    const float left = area.min.x + (room.x - line.width * size) * style.align.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Character& each = characters[i];
      if (each.code == ' ' || each.code == kNoBreakSpace) continue;
      layout.glyphs.push_back({each.glyph, {left + (each.left - characters[line.begin].left) * size, baseline}});
    }
    baseline -= Fonts::kLineHeight * size;
  }
  return layout;
}

}  // namespace tumble
