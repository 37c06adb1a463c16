#pragma once

#include <string>

#include "platform/graphics/texture.h"
#include "platform/ui/rect.h"

namespace tumble {

/// The way in which an image grows as its fill rises.
enum class FillDirection { Rightward, Leftward, Upward, Downward, Clockwise };

/// The outline of an image that has no sprite. Canvas units.
struct BoxStyle {
  static constexpr float kRound = 1e6f;  ///< A corner that makes a pill or a disc.

  float corner = 0;  ///< Radius. The other settings need one.
  float rim = 0;     ///< Width of a line just inside the edge.
  Color rimColor = kBlack;
  float lip = 0;   ///< Height of a darker band along the bottom, which makes it look thick.
  float sunk = 0;  ///< How much of the lip is pressed flat.

  bool operator==(const BoxStyle&) const = default;
};

/// A sprite times a colour, sliced when the sprite has a border. Without a sprite, a box of that colour.
class Image final : public Graphic {
 public:
  const Sprite& sprite() const { return sprite_; }
  void SetSprite(const Sprite& sprite);
  const BoxStyle& box() const { return box_; }
  void SetBox(const BoxStyle& box) { Change(box_, box); }

  /// On, the sprite is fitted into the rectangle without distortion.
  void SetKeepsAspect(bool keeps) { Change(keepsAspect_, keeps); }

  /// The share that is shown, 0..1. A clockwise fill starts at the top.
  float fill() const { return fill_; }
  void SetFill(float fill) { Change(fill_, Clamp01(fill)); }
  void SetFillDirection(FillDirection direction) { Change(fillDirection_, direction); }

  /// The piece of the sprite that is shown, in fractions from its bottom left. With a repeating texture it can scroll
  /// and tile.
  const Area& window() const { return window_; }
  void SetWindow(const Area& window) { Change(window_, window); }

 private:
  void Paint(CanvasPainter& painter) const override;
  void PaintBox(CanvasPainter& painter, const Area& area) const;
  void PaintSprite(CanvasPainter& painter, const Area& area) const;

  Sprite sprite_;
  BoxStyle box_;
  Area window_{{0, 0}, {1, 1}};
  float fill_ = 1;
  FillDirection fillDirection_ = FillDirection::Rightward;
  bool keepsAspect_ = false;
};

/// One colour emoji as a sprite that lasts for the whole game. An icon that never changes is cheaper as a label.
Sprite EmojiSprite(const std::string& emoji);

}  // namespace tumble
