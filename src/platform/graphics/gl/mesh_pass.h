#pragma once

#include "platform/graphics/drawing/draw_list.h"
#include "platform/graphics/gl/device.h"

namespace tumble::gl {

/// Draws meshes into the bound framebuffer, as the device's view sees them.
class MeshPass {
 public:
  explicit MeshPass(Device& device);

  void DrawShadowCasters(const DrawList& list);
  void DrawSolid(const DrawList& list, int shadowTaps);
  /// See-through batches go one at a time, since overlays may lie between them. Load their list first.
  void Load(const DrawList& list);
  void DrawSeeThrough(const Batch& batch, int shadowTaps);

 private:
  void Begin(bool blended);
  void Shade(const Batch& batch, int shadowTaps, bool blended);
  void Draw(const Batch& batch);

  Device& device_;
  VertexArray layout_;
  Buffer instances_;
  Buffer ownIndices_;  ///< Of the batches that have triangles of their own.
};

}  // namespace tumble::gl
