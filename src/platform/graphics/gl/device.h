#pragma once

#include <map>

#include "platform/graphics/drawing/asset_cache.h"
#include "platform/graphics/drawing/renderer.h"
#include "platform/graphics/gl/handles.h"
#include "platform/graphics/gl/shaders.h"
#include "platform/graphics/mesh.h"

namespace tumble::gl {

/// Where the shaders expect each input. The matrix takes three places.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kRows, kTint = kRows + 3 };

/// A shader with the preprocessor's switches set.
struct Variant {
  const ShaderText* text;
  std::string_view feature = "PLAIN";  ///< A macro to define.
  bool textured = false;
  int shadowTaps = 0;

  auto operator<=>(const Variant&) const = default;
};

class Program {
 public:
  explicit Program(const Variant& variant);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(id); }

  GLuint id;
  GLint toClip, mapPlacement, emission, accent, tuning;  ///< Uniforms; -1 where unused.
};

struct MeshBuffers {
  struct Range {
    size_t first;
    size_t count;
  };

  Buffer vertices;
  Buffer indices;
  std::vector<Range> submeshes;
};

/// What every pass shares: programs, which are compiled when first used, and the uploaded copies of assets.
class Device {
 public:
  DrawStats stats;

  Device();

  /// Resets the statistics and frees the copies of assets that have died.
  void BeginFrame();
  void SetView(const ViewUniforms& view);
  void SetShadowMap(GLuint texture);
  const Program& Use(const Variant& variant);

  /// Binds the mesh's index buffer too: have a vertex array bound.
  const MeshBuffers& Upload(const Mesh& mesh);
  void Bind(const Texture& texture) {
    Bind(texture, [&] { return texture.bitmap(); });
  }
  /// Calls `paint` for the pixels only if the texture is new or has changed.
  void Bind(const Texture& texture, const std::function<Bitmap()>& paint);

  void DrawTriangles(size_t firstIndex, size_t indexCount, int copies = 1);
  /// Hands a software rasteriser what has been drawn so far, so that its threads fill those pixels while the rest is
  /// still being prepared; otherwise it starts only at the end of the frame. Only once it has finished the last part
  /// handed over: every part waiting in its queue holds memory of its own. A graphics chip would have to store its
  /// tiles and load them again, so there it does nothing.
  void HandOver();

 private:
  struct TextureCopy {
    TextureHandle handle;
    bool filled = false;  ///< With the texture's present pixels.
    bool repeats = false;
    bool mipmapped = false;
  };

  std::map<Variant, Program> programs_;
  const Program* inUse_ = nullptr;
  bool drawsOnProcessor_ = false;
  Fence handedOver_;
  Buffer view_;
  AssetCache<Mesh, MeshBuffers> meshes_;
  AssetCache<Texture, TextureCopy> textures_;
  std::vector<uint32_t> indices_;  ///< Of the mesh being uploaded, kept for its room: posed figures change each frame.
};

}  // namespace tumble::gl
