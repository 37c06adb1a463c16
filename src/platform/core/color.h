/*
 * Converts colours between float channels for calculation and bytes for storage. Arithmetic works
 * channel by channel on the values as they stand, alpha included, and the step to `Color32` clamps
 * them.
 */
#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace tumble {

/// A colour as a designer picks it (sRGB, 0..1); the renderer takes it to linear space.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // 0xFF8000 gives 1, 128 / 255 or about 0.502, and 0. Bits above the lowest 24 are ignored.
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  /// All three in 0..1.
  static Color FromHsv(float hue, float saturation, float value);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Black as well as transparent, so blending from it darkens a colour; `WithAlpha(0)` keeps the hue
// in a fade.
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float weight) {
  return {Lerp(from.r, to.r, weight), Lerp(from.g, to.g, weight), Lerp(from.b, to.b, weight),
          Lerp(from.a, to.a, weight)};
}

/// A colour in four bytes, for vertices and pixels.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  constexpr Color32() = default;
  constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
  constexpr Color32(Color c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}

  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  constexpr bool operator==(const Color32&) const = default;

 private:
  // Adding 0.5 rounds where the cast would cut off: 0.5 becomes 128, and 1 becomes 255.5, cut to
  // 255. A byte taken through `ToColor` comes back unchanged.
  static constexpr uint8_t Byte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }
};

}  // namespace tumble
