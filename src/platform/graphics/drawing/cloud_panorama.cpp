/*
 * Paints clouds and stars into the colour channels of one bitmap. Clouds are laid down tier by
 * tier from the horizon upward, each built from overlapping circles, and stars are then scattered
 * over the blue channel alone. The generator starts from a fixed seed and is drawn from in a fixed
 * order, so each call gives the same picture; an added or moved draw changes everything after it.
 */
#include "platform/graphics/drawing/cloud_panorama.h"

#include <random>

namespace tumble {
namespace {

constexpr IVec2 kSize{2048, 256};
constexpr float kEdgeWidth = 4;  ///< Pixels either side of an outline over which the depth is recorded.

/// Its own generator: drawing must not use up the game's random numbers.
class Dice {
 public:
  // Works in 4096 steps and never reaches `high`.
  float Between(float low, float high) { return Lerp(low, high, static_cast<float>(engine_() % 4096) / 4096); }

 private:
  std::minstd_rand engine_{11};
};

uint8_t Byte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255); }

/// A row of round puffs on a flat base. `base` is the middle of that, in pixels up from the horizon.
void PaintCloud(Bitmap& bitmap, Vec2 base, float width, Dice& dice) {
  struct Puff {
    Vec2 center;
    float radius;
  };
  std::vector<Puff> puffs;
  // Gives 4 to 6, since 7 is never reached; the division by count - 1 below needs at least 2.
  const int count = static_cast<int>(dice.Between(4, 7));
  for (int i = 0; i < count; ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(count - 1) * 2 - 1;
    // Puffs shrink from the middle, at 0.21 of the width, to 0.1 at both ends.
    const float radius = width * Lerp(0.21f, 0.1f, along * along) * dice.Between(0.75f, 1.15f);
    puffs.push_back({{along * width * 0.38f, radius * dice.Between(0.45f, 0.85f)}, radius});
  }

  // The end puffs reach at most 0.38 + 0.1 * 1.15 = 0.495 of the width from the middle, so 0.55
  // and the edge cover the cloud.
  const int reach = CeilToInt(width * 0.55f + kEdgeWidth);
  for (int y = -CeilToInt(kEdgeWidth); y < reach; ++y) {
    const int row = kSize.y - 1 - (RoundToInt(base.y) + y);
    if (row < 1 || row >= kSize.y - 1) continue;
    for (int x = -reach; x <= reach; ++x) {
      const Vec2 point(x, y);
      float depth = -kEdgeWidth;
      float sunlit = 0;
      for (const Puff& puff : puffs) {
        depth = std::max(depth, puff.radius - Distance(point, puff.center));
        const Vec2 litCenter = puff.center + Vec2(-0.15f, 0.5f) * puff.radius;
        sunlit = std::max(sunlit, InverseLerp(1.25f, 0.7f, Distance(point, litCenter) / puff.radius));
      }
      // Taking the lesser of depth and height cuts the puffs off flat at the base. On the outline
      // this gives 0.5, and 4 pixels inside it gives 1.
      const uint8_t inside = Byte(0.5f + std::min(depth, point.y) / (2 * kEdgeWidth));
      // Wraps round, so that a cloud across the seam goes on at the other side. Adding the width
      // first keeps the remainder from being negative.
      Color32& pixel = bitmap.At((RoundToInt(base.x) + x + kSize.x) % kSize.x, row);
      // Has to run before red is raised, as it compares with the older clouds. Past its outline,
      // the newer cloud sets the light even over a deeper one.
      if (inside > pixel.r || inside > 128) pixel.g = Byte(SmoothStep(sunlit));
      pixel.r = std::max(pixel.r, inside);
    }
  }
}

}  // namespace

Bitmap PaintCloudPanorama() {
  struct Tier {
    int count;
    float lowest, highest;
    float width;
  };
  constexpr Tier kTiers[] = {{22, 6, 20, 42}, {13, 34, 66, 72}, {8, 92, 150, 108}};

  Bitmap bitmap(kSize, Color32(0, 255, 0, 255));
  Dice dice;
  for (const Tier& tier : kTiers) {
    for (int i = 0; i < tier.count; ++i) {
      // Each cloud strays by less than 0.6 of its slot, which keeps a tier spread all round.
      const float x = (static_cast<float>(i) + dice.Between(0, 0.6f)) * kSize.x / static_cast<float>(tier.count);
      const float y = dice.Between(tier.lowest, tier.highest);
      PaintCloud(bitmap, {x, y}, tier.width * dice.Between(0.7f, 1.25f), dice);
    }
  }
  for (int star = 0; star < 1100; ++star) {
    const int x = FloorToInt(dice.Between(0, kSize.x - 1));
    const int y = FloorToInt(dice.Between(2, kSize.y - 12));
    bitmap.At(x, y).b = Byte(dice.Between(0.45f, 1));
  }
  return bitmap;
}

}  // namespace tumble
