#pragma once

#include <memory>
#include <string>

#include "platform/ui/rect.h"

namespace tumble {

struct TextLayout;

struct TextStyle {
  float size = 48;    ///< Canvas units; a line is 1.2 times as high.
  float minSize = 0;  ///< Above 0, text that does not fit shrinks as far as this.
  Vec2 align = anchor::kCenter;
  bool wraps = true;
  float outline = 0;  ///< Thickness as a share of the size; 0.1 is bold.
  Color outlineColor = kBlack;

  bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text: Latin, Cyrillic and single colour emoji, which keep their own colours. What does not fit spills over.
/// Unlike an image, it starts out letting presses through.
class Label final : public Graphic {
 public:
  Label();
  ~Label() override;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  const TextStyle& style() const { return style_; }
  void SetStyle(const TextStyle& style);

  /// The room that the text takes once it is wrapped and shrunk.
  Vec2 TextSize() const;

 private:
  void OnResized() override;
  void Paint(CanvasPainter& painter) const override;
  const TextLayout& Layout() const;

  std::string text_;
  TextStyle style_;
  mutable std::unique_ptr<TextLayout> layout_;  ///< Worked out when first needed.
};

}  // namespace tumble
