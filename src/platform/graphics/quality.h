#pragma once

#include "platform/core/current.h"
#include "platform/core/math.h"

namespace tumble {

/// How much effort goes into the picture. It never changes the game, and it outlasts scenes.
class Quality {
 public:
  static constexpr int kHigh = 0;    ///< Smooth edges and a soft sun shadow.
  static constexpr int kMedium = 1;  ///< A plainer sun shadow.
  static constexpr int kLow = 2;     ///< No sun shadow, plainer light, and small things vanish sooner.
  static constexpr int kLevelCount = 3;

  static int Level() { return *level_; }
  /// Clamped to the levels that there are.
  static void SetLevel(int level) { *level_ = Clamp(level, kHigh, kLow); }

 private:
  static inline PerGame<int> level_;
};

}  // namespace tumble
