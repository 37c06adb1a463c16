#pragma once

#include "support/driver.h"

namespace tumble::support {

/// A player's hands on a walking character: two thumbs on a phone, stick, Space and mouse on a desktop.
class Hands {
 public:
  /// Pushes the stick so as to move that way in the world, as seen through the camera. At most 1 long.
  void Run(Driver& game, Vec3 direction);
  /// x right, y forward.
  void Tilt(Driver& game, Vec2 tilt);
  /// Presses in the next frame, and lets go in the one after.
  void Jump(Driver& game);
  /// Drags the view a little towards this heading.
  void Look(Vec3 heading);
  /// Lifts every finger.
  void LetGo(Driver& game);

 private:
  std::optional<Vec2> stickFinger_;
  std::optional<Vec2> lookFinger_;
};

}  // namespace tumble::support
