#pragma once

#include "support/autoplay/hands.h"
#include "support/driver.h"

namespace tumble::course_modes {
class ColorGameController;
class ColorTile;
}  // namespace tumble::course_modes

namespace tumble::support {

/// Crosses the colour strip as a player would: reads the called colour and the seconds left off the announcement, runs
/// to the farthest tile of that colour that it can reach in time, and stands still while the others are gone.
class TileHopper {
 public:
  /// The object that carries the strip's loop.
  explicit TileHopper(const Object& strip);

  /// True once it stands near `end` while there is time enough to step off the strip.
  bool Cross(Driver& game, Hands& hands, Vec3 position, Vec3 end);

 private:
  static constexpr float kPace = 5.5f;  ///< Metres a second that it counts on, a little below the running speed.

  /// Of the announcement that is on; 0 when none is.
  float SecondsLeft();
  Ref<course_modes::ColorTile> Choose(Vec3 from, int color, float seconds) const;

  Ref<course_modes::ColorGameController> loop_;
  Ref<course_modes::ColorTile> target_;
  std::string count_;
  float countChangedAt_ = -INFINITY;
};

}  // namespace tumble::support
