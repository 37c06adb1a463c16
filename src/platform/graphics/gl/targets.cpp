/*
 * Makes the framebuffers that passes draw into, clears them for a new picture and reads a finished
 * one back. The constructors leave their framebuffer bound, but only BeginTarget sets the viewport
 * and clears. ReadPixels copies from whichever framebuffer is bound, so it must run before another
 * one takes its place.
 */
#include "platform/graphics/gl/targets.h"

namespace tumble::gl {
namespace {

// Leaves the texture bound, which the shadow target relies on to set its compare mode.
void Allocate(GLuint texture, GLenum format, IVec2 size) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

ColorTarget::ColorTarget(IVec2 size) : size_(size) {
  Allocate(color_, GL_RGBA8, size);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

ShadowTarget::ShadowTarget(int size) : size_(size) {
  Allocate(depth_, GL_DEPTH_COMPONENT16, IVec2(size));
  // Look-ups now return how much of the four nearest texels lies beyond the given depth, as the
  // shader's sampler2DShadow requires.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

void BeginTarget(GLuint framebuffer, IVec2 size, Color background) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  // Clearing obeys the depth mask, which a see-through pass leaves off; the old depths would
  // otherwise stay.
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Bitmap ReadPixels(IVec2 size) {
  Bitmap bitmap(size);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // OpenGL hands over the bottom row first, so rows trade places. Of 5 rows, 0 swaps with 4 and 1
  // with 3, and the middle one stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
  }
  return bitmap;
}

}  // namespace tumble::gl
