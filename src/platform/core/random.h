#pragma once

#include <cstdint>
#include <iterator>
#include <string>

#include "platform/core/current.h"
#include "platform/core/math.h"

namespace tumble {

/// A seeded generator that gives the same numbers on every machine.
/// Decoration, and anything that runs only when drawing, uses one of its own so as not to disturb `Random`.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1) : state_(seed) {}

  /// 0..1, both included.
  float Value();
  /// Both ends included.
  float Range(float from, float to) { return from + (to - from) * Value(); }
  /// `from` included, `to` excluded; equal ends give that value.
  int Int(int from, int to);
  bool Chance(float probability) { return Value() <= probability; }
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  /// An identifier in the standard 8-4-4-4-12 form, lowercase hexadecimal, marked as random (version 4).
  std::string Guid();

  uint64_t state() const { return state_; }

 private:
  uint32_t Next();

  uint64_t state_;
};

/// The generator that the rules of the game share.
class Random : public Current<Random> {
 public:
  explicit Random(uint64_t seed) : stream_(seed) {}

  static RandomStream& Stream() { return Get().stream_; }
  static float Value() { return Stream().Value(); }
  static float Range(float from, float to) { return Stream().Range(from, to); }
  static int Int(int from, int to) { return Stream().Int(from, to); }
  static bool Chance(float probability) { return Stream().Chance(probability); }
  static Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
  static std::string Guid() { return Stream().Guid(); }
  /// Throws when there are no items.
  template <class Items>
  static auto& Pick(Items& items) {
    return items.at(Int(0, static_cast<int>(std::size(items))));
  }

 private:
  RandomStream stream_;
};

/// Smooth gradient noise in 0..1, with about one bump a unit.
float Noise(float x, float y);

}  // namespace tumble
