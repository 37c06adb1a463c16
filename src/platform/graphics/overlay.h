#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/graphics/texture.h"

namespace tumble {

struct OverlayVertex {
  Vec3 position;
  Vec2 uv;
  Color32 color;
};

/// Unlit, two-sided, blended triangles, drawn in order: texture times vertex colour. A canvas comes to this.
struct OverlayMesh {
  struct Batch {
    Ref<Texture> texture;  ///< Empty for plain colour, which is much cheaper to fill.
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    std::optional<Area> clip;  ///< Screen pixels; only on the screen.
  };

  std::vector<OverlayVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
};

/// What the interface asks the renderer to draw in one frame.
struct Overlays {
  struct InWorld {
    const OverlayMesh* mesh;
    Mat4 toWorld;
    bool onTop = false;  ///< Seen through whatever stands in front of it.
  };

  /// Drawn among the see-through things, hidden by what is in front.
  std::vector<InWorld> inWorld;
  /// Positions in screen pixels, drawn over everything, the first lowest.
  std::vector<const OverlayMesh*> onScreen;
};

}  // namespace tumble
