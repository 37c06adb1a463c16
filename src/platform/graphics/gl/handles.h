#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <span>

namespace tumble::gl {

/// Owns one OpenGL object.
template <auto generate, auto destroy>
class Handle {
 public:
  Handle() { generate(1, &id_); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { destroy(1, &id_); }

  operator GLuint() const { return id_; }

 private:
  GLuint id_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Owns a fence: a point in the commands that can be asked whether it has been passed.
class Fence {
 public:
  Fence() = default;
  Fence(const Fence&) = delete;
  Fence& operator=(const Fence&) = delete;
  ~Fence() { Reset(); }

  /// Sets the fence after everything so far.
  void Set() {
    Reset();
    sync_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  }
  /// Whether everything before the fence is done, or it was never set. Does not wait.
  bool Passed() const { return !sync_ || glClientWaitSync(sync_, 0, 0) != GL_TIMEOUT_EXPIRED; }

 private:
  void Reset() {
    if (sync_) glDeleteSync(sync_);
    sync_ = nullptr;
  }

  GLsync sync_ = nullptr;
};

/// Replaces a buffer's storage, so that draws which still read the old contents need not be waited for.
template <class Range>
void Fill(GLenum target, const Buffer& buffer, const Range& items, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), std::data(items), usage);
}

/// OpenGL takes offsets into buffers as pointers.
inline const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

inline void Switch(GLenum capability, bool on) {
  if (on) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

}  // namespace tumble::gl
