#pragma once

#include "platform/graphics/gl/handles.h"
#include "platform/graphics/texture.h"

namespace tumble::gl {

/// Colour and depth to draw into, off the screen.
class ColorTarget {
 public:
  explicit ColorTarget(IVec2 size);

  IVec2 size() const { return size_; }
  GLuint framebuffer() const { return framebuffer_; }
  GLuint texture() const { return color_; }

 private:
  IVec2 size_;
  TextureHandle color_;
  Renderbuffer depth_;
  Framebuffer framebuffer_;
};

/// Depth as the sun sees it.
class ShadowTarget {
 public:
  explicit ShadowTarget(int size);

  int size() const { return size_; }
  GLuint framebuffer() const { return framebuffer_; }
  GLuint texture() const { return depth_; }

 private:
  int size_;
  TextureHandle depth_;
  Framebuffer framebuffer_;
};

/// Binds a framebuffer and clears it.
void BeginTarget(GLuint framebuffer, IVec2 size, Color background);
/// The bound framebuffer's pixels.
Bitmap ReadPixels(IVec2 size);

}  // namespace tumble::gl
