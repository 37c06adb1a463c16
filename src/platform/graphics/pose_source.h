#pragma once

#include "platform/scene/object.h"

namespace tumble {

/// A component that poses the objects below it for drawing alone; animators are one.
/// Their transforms keep the rest pose, so a game is the same with and without drawing.
class PoseSource {
 public:
  virtual ~PoseSource() = default;

  /// The local-to-world matrix to draw with, for the source's own object or any descendant.
  /// Renderers ask the nearest source above them, and only when they are in view.
  virtual Mat4 DrawnMatrix(const Object& object) = 0;
};

}  // namespace tumble
