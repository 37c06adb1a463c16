#pragma once

namespace tumble {

/// Where a game's sound goes. The game plays the same with each.
enum class AudioOutput {
  None,
  Device,    ///< The default device, or silence when there is none.
  Loopback,  ///< Memory, through `Audio::Record`.
};

}  // namespace tumble
