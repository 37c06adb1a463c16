#pragma once

#include "platform/graphics/gl/device.h"

// The two passes that neither light nor hide anything.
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

  void DrawInWorld(const OverlayMesh& mesh, const Mat4& toClip);
  void DrawOnScreen(const OverlayMesh& mesh, IVec2 screenSize);

 private:
  void Draw(const OverlayMesh& mesh, const Mat4& toClip, bool onScreen);

  Device& device_;
  VertexArray layout_;
  Buffer vertices_;
  Buffer indices_;
};

}  // namespace tumble::gl
