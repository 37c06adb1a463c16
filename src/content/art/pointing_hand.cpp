// A pointing hand, painted in code, with the fingertip in its top left corner: the guide's cue to press.
#include "content/art/palette.h"
#include "content/art/ui_theme.h"
#include "platform/graphics/texture.h"

namespace tumble::art::ui {
namespace {

constexpr int kPixels = 128;
constexpr float kInkWidth = 6;

/// Distance from a segment, less a radius: below 0 inside the rounded stroke.
float Stroke(Vec2 p, Vec2 a, Vec2 b, float radius) {
  const Vec2 ab = b - a;
  const float t = Clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab));
  return glm::length(p - (a + ab * t)) - radius;
}

/// Pixels from the top left. The index finger runs up and left from a round palm, the thumb tucked below it.
float Hand(Vec2 p) {
  const float finger = Stroke(p, {22, 22}, {62, 62}, 15);
  const float palm = glm::length(p - Vec2(82, 84)) - 34;
  const float knuckles = Stroke(p, {70, 56}, {104, 84}, 20);
  const float thumb = Stroke(p, {58, 104}, {36, 88}, 11);
  return std::min({finger, palm, knuckles, thumb});
}

Bitmap Paint() {
  Bitmap bitmap({kPixels, kPixels});
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      const float d = Hand({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      const float cover = Clamp01(0.5f + kInkWidth - d);  // The hand with its outline.
      const float fill = Clamp01(0.5f - d);               // The hand within it.
      const Color color = Lerp(palette::kInk, kWhite, fill);
      bitmap.At(x, y) = Color32(color.WithAlpha(cover));
    }
  }
  return bitmap;
}

}  // namespace

Sprite PointingHand() {
  static Ref<Texture> texture;
  if (!texture) texture = Assets::Create<Texture>(Paint());
  return {.texture = texture, .size = {kPixels, kPixels}};
}

}  // namespace tumble::art::ui
