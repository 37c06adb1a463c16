/*
 * Each call to Cross reads the countdown, keeps or picks a tile of the called colour, and steers
 * towards it through Hands. The target and the last countdown text persist between calls, so the
 * fraction of a second is only as exact as the calls are frequent.
 */
#include "support/autoplay/tile_hopper.h"

#include "course_modes/color/color_game.h"
#include "course_modes/color/color_grid.h"
#include "platform/ui/label.h"

namespace tumble::support {

TileHopper::TileHopper(const Object& strip) : loop_(strip.Get<course_modes::ColorGameController>()) {}

float TileHopper::SecondsLeft() {
  const course_modes::ColorUIController& ui = *loop_->ui;
  if (!ui.waitingRoot->IsActive() || loop_->IsVanishing()) return 0;
  const std::string& shown = ui.waitingCounterText->text();
  if (shown != count_) {
    count_ = shown;
    countChangedAt_ = Time::Now();
  }
  const int whole = shown.empty() ? 0 : std::stoi(shown);
  // The text gives whole seconds: a 3 that appeared 0.4 seconds ago means 2 + 0.6 = 2.6. Empty
  // text gives 0 or less, which Cross takes as no announcement.
  return static_cast<float>(whole - 1) + std::max(0.0f, 1 - (Time::Now() - countChangedAt_));
}

Ref<course_modes::ColorTile> TileHopper::Choose(Vec3 from, int color, float seconds) const {
  Ref<course_modes::ColorTile> best;
  Ref<course_modes::ColorTile> nearest;
  float bestX = -INFINITY;
  float nearestDistance = INFINITY;
  for (const auto& tile : loop_->grid->GetTilesOfColor(color)) {
    const Vec3 at = tile->transform().position();
    const float distance = Length(Flat(at - from));
    if (distance < nearestDistance) nearestDistance = distance, nearest = tile;
    // A little time is kept back for coming to rest on it.
    if (distance / kPace + 0.5f > seconds) continue;
    // Tiles within 0.1 in x count as one row, where the nearer wins.
    if (at.x > bestX + 0.1f || (at.x > bestX - 0.1f && distance < Length(Flat(best->transform().position() - from)))) {
      bestX = at.x;
      best = tile;
    }
  }
  return best ? best : nearest;
}

bool TileHopper::Cross(Driver& game, Hands& hands, Vec3 position, Vec3 end) {
  const float seconds = SecondsLeft();
  if (seconds <= 0) {
    // Counting in, or the others are gone: whoever has a tile stays on it.
    target_ = nullptr;
    hands.Run(game, {});
    return false;
  }
  if (position.x > end.x - 1.5f && seconds > 2) return true;
  const int color = loop_->CurrentColorIndex();
  // Kept while the colour stays, since choosing again as the seconds run down could switch tiles
  // midway.
  if (!target_ || target_->colorIndex != color) target_ = Choose(position, color, seconds);
  if (!target_) return hands.Run(game, {}), false;

  const Vec3 left = Flat(target_->transform().position() - position);
  const float distance = Length(left);
  // Eases off over the last 1.2 metres: at 0.6 the tilt is 0.5.
  hands.Run(game, distance < 0.3f ? Vec3() : left / std::max(distance, 1.2f));
  return false;
}

}  // namespace tumble::support
