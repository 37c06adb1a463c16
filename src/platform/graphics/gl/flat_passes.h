#pragma once

#include "platform/graphics/gl/device.h"
#include "platform/graphics/gl/targets.h"

// The passes that neither light nor hide anything.
namespace tumble::gl {

/// Fills what the solid things have left empty.
class SkyPass {
 public:
  explicit SkyPass(Device& device);

  void Draw();

 private:
  Device& device_;
  Mesh dome_;
  Texture panorama_;
  VertexArray layout_;
};

class OverlayPass {
 public:
  explicit OverlayPass(Device& device);

  /// Hidden by what is in front, unless `onTop`.
  void DrawInWorld(const OverlayMesh& mesh, const Mat4& toClip, bool onTop = false);
  void DrawOnScreen(const OverlayMesh& mesh, IVec2 screenSize);
  /// Marks, nearest of all in the depth buffer, the pixels that the interface's opaque plain shapes will cover, so
  /// that the world is not shaded there first.
  void HideBehind(const OverlayMesh& mesh, IVec2 screenSize);

 private:
  struct Run {
    uint32_t firstIndex;
    uint32_t indexCount;
    std::optional<Area> clip;
  };

  void Draw(const OverlayMesh& mesh, const Mat4& toClip, bool onScreen, bool depthTested);
  void Upload(const OverlayMesh& mesh, const std::vector<uint32_t>& indices);

  Device& device_;
  VertexArray layout_;
  Buffer vertices_;
  Buffer indices_;
  std::vector<uint32_t> opaque_;
  std::vector<Run> opaqueRuns_;
};

/// Copies a picture into the bound framebuffer, blurring along its edges to smooth their steps. Multisampling would
/// double the frame on a software rasteriser, which then shades hidden pixels too.
class SmoothingPass {
 public:
  explicit SmoothingPass(Device& device);

  void Draw(const ColorTarget& picture);

 private:
  Device& device_;
  VertexArray layout_;
  Buffer indices_;
};

}  // namespace tumble::gl
