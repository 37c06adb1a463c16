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

/// Replaces a buffer's storage, so that draws which still read the old contents need not be waited for.
template <class Range>
void Fill(GLenum target, const Buffer& buffer, const Range& items, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), std::data(items), usage);
}

/// OpenGL takes offsets into buffers as pointers.
inline const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace tumble::gl
