#pragma once

#include "platform/core/math.h"

namespace tumble {

/// An OpenGL ES 3.0 context that draws into memory and needs no display. It is current while it exists.
class OffscreenContext {
 public:
  /// Throws a `StartupError` where there is no OpenGL ES.
  explicit OffscreenContext(IVec2 size);
  OffscreenContext(const OffscreenContext&) = delete;
  ~OffscreenContext();

  void Resize(IVec2 size);

 private:
  void Release();

  void* display_ = nullptr;
  void* config_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
  IVec2 size_;
};

}  // namespace tumble
