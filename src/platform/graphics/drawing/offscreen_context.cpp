/*
 * Sets up EGL in steps that each need the one before: display, config, context, then a pbuffer
 * surface that `Resize` makes and binds. `Resize` can later swap the surface under the same
 * context. `Release` gives back surface and context, both at the end and when the first `Resize`
 * fails.
 */
#include "platform/graphics/drawing/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/core/log.h"

namespace tumble {
namespace {

[[noreturn]] void ThrowNoDrawing() {
  throw StartupError("Cannot draw without OpenGL ES 3.0: install libegl1, libgles2 and libgl1-mesa-dri.");
}

}  // namespace

OffscreenContext::OffscreenContext(IVec2 size) {
  // The display is the process's own and is never terminated: loading the driver again would only cost time.
  display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (!display_) display_ = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (!eglInitialize(display_, nullptr, nullptr)) ThrowNoDrawing();

  // clang-format off
  constexpr EGLint kWanted[] = {
      EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
      EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
      EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
      EGL_DEPTH_SIZE, 24,
      EGL_NONE};
  // clang-format on
  EGLConfig configs[64];
  EGLint count = 0;
  // EGL takes these colour sizes as minimums, so deeper configs can be in the list; the loop picks
  // the first with exactly 8 bits of red.
  eglChooseConfig(display_, kWanted, configs, std::size(configs), &count);
  // Deeper colours are listed first.
  for (EGLint i = 0, redBits = 0; i < count && !config_; ++i) {
    eglGetConfigAttrib(display_, configs[i], EGL_RED_SIZE, &redBits);
    if (redBits == 8) config_ = configs[i];
  }

  constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (config_) context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, kVersion);
  // Also reached when no config matched, since `context_` is then still null.
  if (!context_) ThrowNoDrawing();
  try {
    Resize(size);
  } catch (const StartupError&) {
    // A destructor does not run for an object whose constructor throws, so the context has to be
    // given back here.
    Release();
    throw;
  }
}

OffscreenContext::~OffscreenContext() { Release(); }

void OffscreenContext::Resize(IVec2 size) {
  if (surface_ && size == size_) return;
  const EGLint attributes[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
  const EGLSurface surface = eglCreatePbufferSurface(display_, config_, attributes);
  if (!surface || !eglMakeCurrent(display_, surface, surface, context_)) ThrowNoDrawing();
  // The old surface goes only after the new one is current, so the context is not left without one
  // in between.
  if (surface_) eglDestroySurface(display_, surface_);
  surface_ = surface;
  size_ = size;
}

void OffscreenContext::Release() {
  // EGL puts off destroying a context or surface while it is current, so it is let go first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface_) eglDestroySurface(display_, surface_);
  eglDestroyContext(display_, context_);
}

}  // namespace tumble
