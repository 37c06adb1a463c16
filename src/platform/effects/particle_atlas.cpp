/*
 * Paints the particle shapes into one texture, and tells where each lies in it. `Coverage` gives a
 * pixel's alpha, `Paint` places each shape by its enum value, and `AtlasCell` relies on the same
 * order.
 */
#include "platform/effects/particle_atlas.h"

namespace tumble {
namespace {

constexpr int kCellPixels = 64;
constexpr int kCellCount = 4;   // One more than the shapes, so that cells stay apart in the smaller copies.
constexpr float kReach = 0.9f;  // Of the way to a cell's edge.

/// Negative inside. The cell spans -1..1, with y up.
float DistanceToStar(Vec2 point) {
  constexpr float kSector = kPi / 5;
  // The star's symmetry folds every direction into the 36 degrees between a tip and a notch: 72
  // degrees, the next tip, becomes 0 and 50 becomes 22. One straight edge then stands for all ten.
  const float angle = PingPong(std::abs(std::atan2(point.x, point.y)), kSector);
  const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * Length(point);
  const Vec2 tip(0, kReach);
  const Vec2 edge = Normalized(Vec2(std::sin(kSector), std::cos(kSector)) * (kReach / 2) - tip);
  return glm::dot(folded - tip, Vec2(-edge.y, edge.x));
}

float Coverage(ParticleShape shape, Vec2 point) {
  constexpr float kPixel = 2.0f / kCellPixels;
  if (shape == ParticleShape::Dot) return SmoothStep(InverseLerp(kReach, 0.6f, Length(point)));
  if (shape == ParticleShape::Star) return InverseLerp(kPixel, -kPixel, DistanceToStar(point));
  return InverseLerp(kReach, kReach - 2 * kPixel, std::max(std::abs(point.x), std::abs(point.y)));
}

Bitmap Paint() {
  // Clear pixels are white as well, so that filtering brings no dark fringe into the shapes'
  // edges.
  Bitmap bitmap({kCellPixels * kCellCount, kCellPixels}, kWhite.WithAlpha(0));
  for (const ParticleShape shape : {ParticleShape::Dot, ParticleShape::Star, ParticleShape::Square}) {
    for (int y = 0; y < kCellPixels; ++y) {
      for (int x = 0; x < kCellPixels; ++x) {
        // Samples the pixel's centre, with row 0 at the top: pixel (0, 0) is about (-0.98, 0.98).
        const Vec2 point = (Vec2(x, kCellPixels - 1 - y) + 0.5f) * (2.0f / kCellPixels) - 1.0f;
        bitmap.At(static_cast<int>(shape) * kCellPixels + x, y) = kWhite.WithAlpha(Coverage(shape, point));
      }
    }
  }
  return bitmap;
}

}  // namespace

Texture& ParticleAtlas() {
  return Assets::Cached("particle atlas", []() -> Texture& {
    Texture& atlas = Assets::Create<Texture>(Paint());
    atlas.mipmapped = true;
    return atlas;
  });
}

Area AtlasCell(ParticleShape shape) {
  const auto cell = static_cast<float>(shape);
  return {{cell / kCellCount, 0}, {(cell + 1) / kCellCount, 1}};
}

}  // namespace tumble
