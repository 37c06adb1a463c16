#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tumble::kits {

/// One move on the way through a course. Points are on the floor, in the world.
struct RouteStep {
  enum class Move {
    Walk,
    Jump,
    Board,   ///< Jump onto `subject`, a ferry, while it waits at `to`.
    Alight,  ///< Ride `subject` until it waits at `from`, then jump.
    Dodge,   ///< Jump when the turning bar `subject` will have just passed `to`.
    Climb,   ///< Walk into the rope at `from`, climb, and step off to `to`.
    Skip,    ///< Run on to `to`, jumping the turning rope `subject` each time it sweeps the floor.
    Slip,    ///< Wait at `from` until `subject`, which swings across the way, has just cleared it; then run to `to`.
    Flood,   ///< Wait at `from` until the lava zone `subject` has just drained, so that a crossing stays dry; then run.
    Embark,  ///< Walk onto `subject`, a ferry level with the floor, once it has docked at `to`.
    Disembark,  ///< Ride `subject` until it docks at `from`, then walk off to `to`.
    /// Cross the colour strip whose loop is on `subject`, standing on the called colour whenever the others vanish.
    Tiles,
  };

  Move move;
  Vec3 from;
  Vec3 to;
  Ref<Object> subject;
};

/// The way through a course, written down by the same code that builds it. Nothing in play reads it: it is there for
/// tools that check that the course can be finished.
class CourseRoute : public Component {
 public:
  std::vector<std::vector<RouteStep>> stages;  ///< From each checkpoint to the next, and from the last to the finish.
};

}  // namespace tumble::kits
