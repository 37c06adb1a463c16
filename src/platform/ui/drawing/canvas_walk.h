#pragma once

#include <optional>
#include <vector>

#include "platform/ui/element.h"

namespace tumble {

/// What an object takes over from those around it.
/// Mesh space is screen pixels for a screen canvas, and the canvas's own space for one in the world.
struct Inherited {
  Mat4 toMesh;
  Color tint;
  std::optional<Area> clip;  ///< In mesh space.
  int order = 0;
  bool blocksInput = true;

  /// The upright rectangle in mesh space around a local one.
  Area Around(const Area& local) const;
};

struct ShownGraphic : Inherited {
  Graphic* graphic;
};

inline bool Overlap(const Area& a, const Area& b) {
  return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

/// The one reading of a canvas's tree that drawing and hit testing share, so that they cannot disagree.
class CanvasWalk {
 public:
  /// The live graphics below a root canvas, lowest first.
  static std::vector<ShownGraphic> Graphics(const Canvas& root);

 private:
  static void Visit(const Object& object, Inherited inherited, std::vector<ShownGraphic>& shown);
};

}  // namespace tumble
