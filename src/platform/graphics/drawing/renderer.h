#pragma once

#include <memory>

#include "platform/graphics/overlay.h"

namespace tumble {

/// The work of one frame, the sun shadow and the overlays included.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// Draws the running game with OpenGL ES 3.0, and changes nothing in it. One context must be current for its whole
/// life. That context's own framebuffer needs a 24-bit depth buffer.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Draws what the main camera sees, then the overlays, into the context's own framebuffer at the screen's size.
  void Draw(const Overlays& overlays);
  /// Returns when the last frame's pixels are done.
  void WaitUntilDrawn();
  /// The last frame. In a window, take it before the buffers are swapped.
  Bitmap Capture();
  const DrawStats& stats() const;

 private:
  class Frame;
  std::unique_ptr<Frame> frame_;
};

}  // namespace tumble
