#pragma once

#include "platform/audio/audio.h"
#include "platform/core/time.h"
#include "platform/scene/routine.h"

namespace tumble::services {

/// Stops game time and the sound, or sets both back to 1.
inline void SetFrozen(bool frozen) {
  Time::SetScale(frozen ? 0 : 1);
  Audio::SetVolume(frozen ? 0 : 1);
}

/// Waits that many seconds of unscaled frame time, which runs on while the game is frozen. Unlike `RealSeconds`, it
/// stands still while an ad covers the game and while the game is in the background.
inline Routine UnscaledSeconds(float seconds) {
  for (float left = seconds; left > 0; left -= Time::UnscaledDelta()) co_await NextFrame();
}

}  // namespace tumble::services
