/*
 * Compiles shaders, uploads meshes and textures, and issues the triangles for the passes. Programs
 * are made per variant on first use, while asset copies are refilled when their cache finds them
 * new or changed and are otherwise just bound. A pass picks its program, has its mesh and textures
 * bound, then draws; the counts gather in `stats` until the next BeginFrame. The program in use is
 * remembered to skip needless switches, so passes should change it through Use alone.
 */
#include "platform/graphics/gl/device.h"

#include <array>

#include "platform/core/log.h"

namespace tumble::gl {
namespace {

constexpr GLuint kViewBinding = 0;
constexpr GLint kShadowUnit = 1;
/// What the drivers that draw on the processor call themselves.
constexpr std::array<std::string_view, 3> kSoftwareRasterisers{"llvmpipe", "softpipe", "SwiftShader"};

// The version line has to come first in GLSL, and the switches stand ahead of the shared text so
// that it can test them. A textured variant with 4 taps defines its feature, SHADOW_TAPS as 4, and
// TEXTURED. A failed compilation is not noticed here: it makes the link fail, and FailureOf then
// fetches the log.
void AttachShader(GLuint program, GLenum stage, const Variant& variant, std::string_view body) {
  const std::string text =
      fmt::format("#version 300 es\n#define {}\n#define SHADOW_TAPS {}\n{}{}{}{}", variant.feature, variant.shadowTaps,
                  variant.textured ? "#define TEXTURED\n" : "", kShaderPrelude, variant.text->shared, body);
  const char* source = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on while it is attached.
}

// Prefers the first shader log with any text, since a link error often just repeats that a shader
// did not compile. The buffer starts zeroed, so an empty log reads as an empty string. Only the
// first line is returned.
std::string FailureOf(GLuint program) {
  std::array<GLuint, 2> shaders{};
  glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
  std::array<char, 512> text{};
  for (const GLuint shader : shaders) {
    if (!text[0]) glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
  }
  if (!text[0]) glGetProgramInfoLog(program, text.size(), nullptr, text.data());
  const std::string lines = text.data();
  return lines.substr(0, lines.find('\n'));
}

/// Filtering then cannot drag the colour of clear pixels into an edge.
void MultiplyAlphaIn(Bitmap& bitmap) {
  for (Color32& pixel : bitmap.pixels) {
    // Adding 127 rounds to the nearest value: 3 at alpha 128 gives 511 / 255, which is 2, where
    // plain division would give 1.
    const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
  }
}

/// Each pixel the mean of four. Sides of one pixel stay one.
Bitmap HalfSize(const Bitmap& bitmap) {
  // An odd side rounds down, so of 5 columns the last one adds nothing to the 2 that remain.
  Bitmap half(glm::max(bitmap.size / 2, IVec2(1)));
  for (int y = 0; y < half.size.y; ++y) {
    for (int x = 0; x < half.size.x; ++x) {
      std::array<int, 4> sum{};
      for (const IVec2 step : {IVec2(0, 0), IVec2(1, 0), IVec2(0, 1), IVec2(1, 1)}) {
        // The clamp matters for a side of one pixel: both steps then land on that pixel, which
        // counts twice, and the divisor stays 4.
        const IVec2 at = glm::min(IVec2(x, y) * 2 + step, bitmap.size - 1);
        const Color32 pixel = bitmap.At(at.x, at.y);
        sum = {sum[0] + pixel.r, sum[1] + pixel.g, sum[2] + pixel.b, sum[3] + pixel.a};
      }
      const auto mean = [&](int channel) { return static_cast<uint8_t>((sum[channel] + 2) / 4); };
      half.At(x, y) = {mean(0), mean(1), mean(2), mean(3)};
    }
  }
  return half;
}

/// The smaller sizes of a mipmapped texture are made here: had the driver drawn them into the texture, a software
/// rasteriser would wait for every frame's drawing so far at each later draw that reads it.
void FillTexture(const Bitmap& bitmap, bool mipmapped) {
  const auto fillLevel = [](int level, const Bitmap& pixels) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.size.x, pixels.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.pixels.data());
  };
  fillLevel(0, bitmap);
  if (!mipmapped) return;
  const Bitmap* above = &bitmap;
  Bitmap smaller;
  // Runs down to a single pixel, as mipmap filtering needs the full chain: 8 by 2 is followed by 4
  // by 1, 2 by 1 and 1 by 1.
  for (int level = 1; above->size != IVec2(1); ++level) {
    // From level 2 on `above` points at `smaller` itself. That works because HalfSize has built
    // its result before the assignment replaces the source.
    smaller = HalfSize(*above);
    fillLevel(level, smaller);
    above = &smaller;
  }
}

void SetSampling(const Texture& texture) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

}  // namespace

Program::Program(const Variant& variant) : id(glCreateProgram()) {
  AttachShader(id, GL_VERTEX_SHADER, variant, variant.text->vertex);
  AttachShader(id, GL_FRAGMENT_SHADER, variant, variant.text->fragment);
  glLinkProgram(id);
  GLint linked = GL_FALSE;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (!linked) throw StartupError("Update the graphics driver: it refuses an OpenGL ES 3.0 shader. " + FailureOf(id));

  // Setting a sampler's unit acts on the current program, so this one must be made current first.
  glUseProgram(id);
  if (const GLuint view = glGetUniformBlockIndex(id, "View"); view != GL_INVALID_INDEX) {
    glUniformBlockBinding(id, view, kViewBinding);
  }
  glUniform1i(glGetUniformLocation(id, "shadowMap"), kShadowUnit);
  toClip = glGetUniformLocation(id, "toClip");
  mapPlacement = glGetUniformLocation(id, "mapPlacement");
  emission = glGetUniformLocation(id, "emission");
  accent = glGetUniformLocation(id, "accent");
  tuning = glGetUniformLocation(id, "tuning");
}

Device::Device() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view name = renderer ? renderer : "";
  drawsOnProcessor_ = std::ranges::any_of(
      kSoftwareRasterisers, [&](std::string_view software) { return name.find(software) != std::string_view::npos; });
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
  // Expects colours already multiplied by their alpha, as MultiplyAlphaIn leaves those of
  // textures.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  SetView({});
}

void Device::BeginFrame() {
  stats = {};
  meshes_.DropDead();
  textures_.DropDead();
}

void Device::SetView(const ViewUniforms& view) {
  Fill(GL_UNIFORM_BUFFER, view_, std::span(&view, 1));
  glBindBufferBase(GL_UNIFORM_BUFFER, kViewBinding, view_);
}

void Device::SetShadowMap(GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Bind works on whichever unit is active, so unit 0 has to be active again for it.
  glActiveTexture(GL_TEXTURE0);
}

const Program& Device::Use(const Variant& variant) {
  // Growing the map does not move its entries, which keeps `inUse_` and the returned references
  // valid.
  const Program& program = programs_.try_emplace(variant, variant).first->second;
  if (std::exchange(inUse_, &program) != &program) glUseProgram(program.id);
  return program;
}

const MeshBuffers& Device::Upload(const Mesh& mesh) {
  const MeshBuffers& uploaded = meshes_.Get(mesh, [&](MeshBuffers& buffers) {
    const MeshData& data = mesh.data();
    std::vector<uint32_t>& indices = indices_;
    indices.clear();
    buffers.submeshes.clear();
    for (const std::vector<uint32_t>& submesh : data.submeshes) {
      // One bad index empties its own submesh and leaves the others drawable. In a mesh of 4
      // vertices an index of 4 is already out of range. The count of 0 makes DrawTriangles return
      // early.
      const bool sound = std::ranges::all_of(submesh, [&](uint32_t index) { return index < data.vertices.size(); });
      if (!sound) Log::Fault(mesh, "a triangle uses a vertex that is not there");
      buffers.submeshes.push_back({indices.size(), sound ? submesh.size() : 0});
      indices.insert(indices.end(), submesh.begin(), submesh.end());
    }
    Fill(GL_ARRAY_BUFFER, buffers.vertices, data.vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, indices, GL_STATIC_DRAW);
  });
  // The fill above is skipped for an unchanged mesh, so the index buffer is bound here in either
  // case.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices);
  return uploaded;
}

void Device::Bind(const Texture& texture, const std::function<Bitmap()>& paint) {
  TextureCopy& copy = textures_.Get(texture, [](TextureCopy& stale) { stale.filled = false; });
  // The smaller sizes are made from the pixels, so that turning them on means filling it again.
  if (!copy.filled || copy.mipmapped != texture.mipmapped) {
    // Painting may draw, and bind textures of its own.
    Bitmap bitmap = paint();
    // An empty bitmap becomes one pixel, because halving needs a pixel to read.
    if (bitmap.pixels.empty()) bitmap = Bitmap({1, 1});
    MultiplyAlphaIn(bitmap);
    glBindTexture(GL_TEXTURE_2D, copy.handle);
    FillTexture(bitmap, texture.mipmapped);
    copy.filled = true;
  } else {
    glBindTexture(GL_TEXTURE_2D, copy.handle);
    if (copy.repeats == texture.repeats) return;
  }
  SetSampling(texture);
  copy.repeats = texture.repeats;
  copy.mipmapped = texture.mipmapped;
}

void Device::HandOver() {
  if (!drawsOnProcessor_ || !handedOver_.Passed()) return;
  handedOver_.Set();
  glFlush();
}

void Device::DrawTriangles(size_t firstIndex, size_t indexCount, int copies) {
  if (indexCount == 0) return;
  // OpenGL takes the start in bytes: index 300 lies at byte 1200 of the bound index buffer.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          Offset(firstIndex * sizeof(uint32_t)), copies);
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(indexCount / 3) * copies;
}

}  // namespace tumble::gl
