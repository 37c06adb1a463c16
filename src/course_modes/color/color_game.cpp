/*
 * Runs the colour round: a start countdown, then a repeating pair of phases, an announcement with
 * every tile up and a selection with one colour's tiles left. Loop drives it, telling the grid
 * what to show, using the awaited on-screen count as the announcement's clock, and raising phases
 * on the component's own events and the game-wide ones. Enabling starts the grid before the loop,
 * which then waits for a first tile. A return to the last tile cuts in from outside: it changes
 * tiles and panel but leaves Loop's own timing alone.
 */
#include "course_modes/color/color_game.h"

#include "course_modes/color/color_grid.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_motor.h"
#include "platform/ui/label.h"

namespace tumble::course_modes {
namespace {

void SetShown(const Ref<Object>& optional, bool shown) {
  if (optional) optional->SetActive(shown);
}

}  // namespace

void ColorUIController::OnStart() {
  // An amplitude below 1 would make the swing in Pulse shrink the counter under its normal size.
  pulseAmplitude = std::max(pulseAmplitude, 1.0f);
  pulseSpeed = std::max(pulseSpeed, 0.1f);
  if (colorImages.size() != colorTexts.size()) {
    Log::Warning(
        "ColorUIController: colorImages.Length ({}) != colorTexts.Length ({}). "
        "Массивы должны иметь одинаковую длину (равную количеству цветов N).",
        colorImages.size(), colorTexts.size());
  }
  for (size_t i = 0; i < colorImages.size(); ++i) {
    if (!colorImages[i]) Log::Warning("ColorUIController: colorImages[{}] равен null!", i);
  }
  for (size_t i = 0; i < colorTexts.size(); ++i) {
    if (!colorTexts[i]) Log::Warning("ColorUIController: colorTexts[{}] равен null!", i);
  }
}

RoutineHandle ColorUIController::ShowStartCountdown(int seconds) { return StartRoutine(CountStart(seconds)); }

Routine ColorUIController::CountStart(int seconds) {
  StartPulse(startCounterText);
  co_await Count(startCounterText, seconds);
  StopPulse();
  SetShown(startRoot, false);
}

RoutineHandle ColorUIController::StartShowWaiting(int colorIndex, int seconds) {
  waiting_.Stop();
  waiting_ = StartRoutine(ShowWaiting(colorIndex, seconds));
  return waiting_;
}

Routine ColorUIController::ShowWaiting(int colorIndex, int seconds) {
  SetShown(waitingRoot, true);
  const auto showOnly = [colorIndex](const std::vector<Ref<Object>>& entries) {
    // cmp_equal compares the unsigned index with the signed colour by value, so a negative colour
    // matches no entry and hides them all. A list shorter than the number of colours simply shows
    // nothing for the colours past its end.
    for (size_t i = 0; i < entries.size(); ++i) SetShown(entries[i], std::cmp_equal(i, colorIndex));
  };
  showOnly(colorImages);
  showOnly(colorTexts);
  StartPulse(waitingCounterText);
  co_await Count(waitingCounterText, seconds);
  StopPulse();
}

// Stops only a count started through StartShowWaiting. A ShowWaiting that a caller awaits itself
// runs on, though its pulse stops and its panel goes.
void ColorUIController::HideWaiting() {
  waiting_.Stop();
  StopPulse();
  SetShown(waitingRoot, false);
}

Routine ColorUIController::Count(Ref<Label> counter, int seconds) {
  // Each number stays for one second: 3 shows 3, 2, 1 and takes three seconds, and 0 ends at once
  // without a tick.
  for (int left = seconds; left >= 1; --left) {
    if (counter) counter->SetText(std::to_string(left));
    if (audioSource && tickClip) audioSource->PlayOnce(tickClip);
    co_await Seconds(1);
  }
}

void ColorUIController::StartPulse(const Ref<Label>& counter) {
  pulse_.Stop();
  if (counter) pulse_ = StartRoutine(Pulse(counter));
}

Routine ColorUIController::Pulse(Ref<Label> counter) {
  while (counter) {
    // Maps the sine from -1..1 onto 1..pulseAmplitude. With 1.1, a sine of 0 gives 0.1 * 0.5 * 1 +
    // 1 = 1.05.
    const float swing = (pulseAmplitude - 1) * 0.5f * (std::sin(Time::Now() * pulseSpeed) + 1) + 1;
    counter->transform().SetLocalScale(Vec3(swing));
    co_await NextFrame();
  }
}

int ColorGameController::NumColors() const { return grid ? grid->NumColors() : 0; }

Vec3 ColorGameController::GridRight() const {
  return grid && grid->startPoint ? grid->startPoint->transform().right() : kRight;
}

void ColorGameController::OnEnable() {
  // Comes before the loop starts, because it empties allTiles at once; otherwise a loop restarted
  // by enabling again could take the old grid's tiles for the new ones.
  if (grid) grid->StartGeneration(useSeed ? std::optional(seed) : std::nullopt);
  if (!loop_.IsRunning()) loop_ = StartRoutine(Loop());
}

int ColorGameController::DrawColor() { return colors_ ? colors_->Int(0, NumColors()) : Random::Int(0, NumColors()); }

void ColorGameController::ShowAll(int colorIndex) {
  currentColorIndex_ = colorIndex;
  vanishing_ = false;
  grid->SetAllActive(true);
  OnAllTilesToggle.Raise(true);
  ColorGameEvents::RaiseAllTiles(true);
  OnWaiting.Raise(colorIndex);
}

Routine ColorGameController::Loop() {
  if (!grid || !ui) {
    Log::Warning("ColorGameController: назначьте grid и ui в инспекторе.");
    co_return;
  }
  const int start = std::max(startSeconds, 0);
  ColorGameEvents::RaiseStartCountdown(start);
  // The count runs beside the spawning of the grid. Awaiting the handle further down spends only
  // what is left of it after the first tile has appeared.
  const RoutineHandle countdown = ui->ShowStartCountdown(start);
  while (grid->allTiles.empty()) co_await NextFrame();
  if (NumColors() > 0) ShowAll(0);
  co_await countdown;
  OnStartCountdownFinished.Raise();
  colors_.reset();
  // Built anew on each run of the loop, so a seeded round draws the same order of colours after
  // every enabling.
  if (useSeed) colors_.emplace(static_cast<uint64_t>(seed));

  while (true) {
    if (NumColors() <= 0) {
      Log::Warning("ColorGameController: нет цветов.");
      co_return;
    }
    const int color = DrawColor();
    ShowAll(color);
    const int waiting = std::max(waitingSeconds, 0);
    ColorGameEvents::RaiseWaiting(color, waiting);
    // A newer announcement replaces one that a return started, rather than count beside it.
    ui->HideWaiting();
    co_await ui->ShowWaiting(color, waiting);

    ui->HideWaiting();
    vanishing_ = true;
    grid->SetOnlyColorActive(color);
    OnAllTilesToggle.Raise(false);
    ColorGameEvents::RaiseAllTiles(false);
    OnSelection.Raise(color);
    const int selection = std::max(selectionSeconds, 0);
    ColorGameEvents::RaiseSelection(color, selection);
    co_await Seconds(static_cast<float>(selection));
  }
}

// Loop keeps its place. With the default 5 seconds, a return 2 seconds into a selection starts a
// fresh count of 5, but Loop draws the next colour 3 seconds later and its HideWaiting ends that
// count early.
void ColorGameController::ForceWaitingPhaseImmediate() {
  if (!grid || !ui) return;
  ui->HideWaiting();
  vanishing_ = false;
  grid->SetAllActive(true);
  OnAllTilesToggle.Raise(true);
  ColorGameEvents::RaiseAllTiles(true);
  const int waiting = std::max(waitingSeconds, 0);
  ui->StartShowWaiting(currentColorIndex_, waiting);
  ColorGameEvents::RaiseWaiting(currentColorIndex_, waiting);
  OnWaiting.Raise(currentColorIndex_);
}

void ColorGameController::ForceWaitingPhase() {
  if (grid && ui) StartRoutine(AnnounceCurrent());
}

Routine ColorGameController::AnnounceCurrent() {
  vanishing_ = false;
  grid->SetAllActive(true);
  OnAllTilesToggle.Raise(true);
  ColorGameEvents::RaiseAllTiles(true);
  const int waiting = std::max(waitingSeconds, 0);
  ColorGameEvents::RaiseWaiting(currentColorIndex_, waiting);
  OnWaiting.Raise(currentColorIndex_);
  co_await ui->ShowWaiting(currentColorIndex_, waiting);
  // The immediate form leaves its panel up until someone calls HideWaiting; this one clears it
  // when its count ends.
  ui->HideWaiting();
}

void PlayerLastTileTracker::RegisterTile(ColorTile& tile) { last_ = tile; }

void PlayerLastTileTracker::ReturnToLast() {
  if (!last_ || !motor || !controller) return;
  // The tile may have vanished, so it is brought back before its bounds are read and the player is
  // set on it. A tile top at 1.0 with the default offset puts the player at 1.25.
  controller->ForceWaitingPhaseImmediate();
  const Bounds bounds = last_->GetBounds();
  const Vec3 top{bounds.Center().x, bounds.max.y + yOffset, bounds.Center().z};
  motor->SetPose(top, LookRotation(controller->GridRight(), kUp));
}

}  // namespace tumble::course_modes
