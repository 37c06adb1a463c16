/*
 * A seeded generator whose whole state is one 64-bit number. Each draw steps that number and
 * scrambles a copy, so an added or dropped draw shifts every later result.
 */
#include "platform/core/random.h"

#include <fmt/format.h>
#include <glm/gtc/noise.hpp>

#include <array>

namespace tumble {

uint32_t RandomStream::Next() {
  // Only the addition is kept, so a stream built from `state()` carries on the same sequence.
  uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return static_cast<uint32_t>(mixed >> 32);
}

// The top 24 bits fit a float exactly, and dividing by their maximum makes 1 reachable.
float RandomStream::Value() { return static_cast<float>(Next() >> 8) / 0xFFFFFF; }

int RandomStream::Int(int from, int to) {
  const int64_t span = int64_t{to} - from;
  // Scales the draw to 0..span-1: for 0 to 10, a draw of 0x80000000 gives 5. Crossed ends count
  // downwards from `from`.
  const auto steps = static_cast<int64_t>(Next() * static_cast<uint64_t>(std::abs(span)) >> 32);
  return static_cast<int>(span < 0 ? from - steps : from + steps);
}

Vec3 RandomStream::InsideUnitSphere() {
  while (true) {
    // Braces fix the order of the draws; function arguments would leave it to the compiler.
    const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
    if (LengthSquared(point) <= 1) return point;
  }
}

Vec3 RandomStream::OnUnitSphere() {
  const float y = Range(-1, 1);
  const float turn = Range(0, 2 * kPi);
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(turn), y, radius * std::sin(turn)};
}

std::string RandomStream::Guid() {
  std::array<uint32_t, 4> words{Next(), Next(), Next(), Next()};
  words[1] = (words[1] & 0xFFFF0FFF) | 0x00004000;  // version 4
  words[2] = (words[2] & 0x3FFFFFFF) | 0x80000000;  // the standard variant
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xFFFF,
                     words[2] >> 16, words[2] & 0xFFFF, words[3]);
}

float Noise(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y))); }

}  // namespace tumble
