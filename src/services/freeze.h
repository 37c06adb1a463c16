#pragma once

#include "platform/audio/audio.h"
#include "platform/core/time.h"

namespace tumble::services {

/// Stops game time and the sound, or sets both back to 1.
inline void SetFrozen(bool frozen) {
  Time::SetScale(frozen ? 0 : 1);
  Audio::SetVolume(frozen ? 0 : 1);
}

}  // namespace tumble::services
