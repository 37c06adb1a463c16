#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"

namespace tumble::art {

enum class Timbre {
  Pure,   ///< A sine: flutes, bass, thuds.
  Bell,   ///< Bright at first, then mellow: chimes, coins.
  Reed,   ///< Hollow and toy-like: boings, buzzers.
  Noise,  ///< A band of hiss around the pitch: steps, wind.
};

/// One note of a recipe. It starts from silence and dies away to silence.
struct Note {
  float at = 0;          ///< Seconds into the clip.
  float seconds = 0.2f;  ///< How long it sounds.
  float hertz = 440;
  float glideTo = 0;  ///< Hertz at its end; 0 holds the pitch.
  Timbre timbre = Timbre::Pure;
  float level = 1;        ///< Against the recipe's other notes.
  float attack = 0.005f;  ///< Seconds to full level. Below 0.002 it clicks.
};

struct Recipe {
  std::vector<Note> notes;
  /// Against other clips. At 1, the loudest twentieth of a second is equally strong in all.
  float loudness = 1;
  /// Above 0, the clip is a seamless loop this long: what sounds past its end comes round to its start.
  float loopSeconds = 0;
};

/// The pitch this many semitones above middle C.
float Hertz(int semitones);

/// A new clip. Wrap the call in `Assets::Cached`, as sounds.cpp does.
AudioClip& Synthesise(const Recipe& recipe);

}  // namespace tumble::art
