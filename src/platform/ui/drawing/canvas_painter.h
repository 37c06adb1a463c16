#pragma once

#include <array>
#include <vector>

#include "platform/graphics/overlay.h"
#include "platform/ui/drawing/canvas_walk.h"
#include "platform/ui/drawing/glyph_atlas.h"

namespace tumble {

/// The side of a line through `point` that `inward` points to.
struct HalfPlane {
  Vec2 point;
  Vec2 inward;
};

/// Adds one graphic's shapes, given in its own space, to a mesh. It cuts the geometry to the clip, which needs no
/// batch of its own and works in the world too.
class CanvasPainter {
 public:
  /// Four points from bottom left to top right, whose x and y values divide a rectangle into nine.
  using Cuts = std::array<Vec2, 4>;

  CanvasPainter(OverlayMesh& mesh, GlyphAtlas& atlas, const Inherited& inherited, bool inWorld);

  /// Limits all that is painted next.
  void KeepOnly(std::initializer_list<HalfPlane> limits) { limits_ = limits; }

  void Plain(const Area& area, Color color);
  /// Leaving out a middle that will be covered saves filling it twice.
  void Rounded(const Area& area, float radius, Color color, bool withMiddle = true);
  void Rim(const Area& area, float radius, float width, Color color);
  void Slices(Ref<Texture> texture, const Cuts& cuts, const Cuts& uvs, Color color, bool withMiddle = true);
  void Letter(const Glyph& glyph, Vec2 pen, float size, float outline, Color color);

 private:
  void Border(const Area& area, float radius, float hole, Color color);
  /// `uv.min` belongs to `area.min`.
  void Quad(Ref<Texture> texture, const Area& area, const Area& uv, Color color);

  OverlayMesh& mesh_;
  GlyphAtlas& atlas_;
  const Inherited& inherited_;
  bool inWorld_;
  float pixelsPerUnit_;
  std::vector<HalfPlane> limits_;
};

}  // namespace tumble
