#pragma once

#include "platform/core/current.h"
#include "platform/core/math.h"

namespace tumble {

/// The surface that the game is shown on. Screen points are pixels from the bottom left.
class Screen : public Current<Screen> {
 public:
  Screen(IVec2 size, bool mobile) : size_(size), mobile_(mobile) {}

  static IVec2 Size() { return Get().size_; }
  static float Aspect() { return static_cast<float>(Size().x) / static_cast<float>(Size().y); }
  /// Whether the device counts as a phone.
  static bool IsMobile() { return Get().mobile_; }

  void Resize(IVec2 size) { size_ = glm::max(size, IVec2(1)); }

 private:
  IVec2 size_;
  bool mobile_;
};

}  // namespace tumble
