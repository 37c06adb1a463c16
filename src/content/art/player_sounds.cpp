/*
 * Describes three short sounds as notes, has them synthesised and keeps each clip in the asset
 * cache under its own key, so a new sound needs a key of its own.
 */
#include "content/art/player_sounds.h"

#include "content/art/synth.h"

namespace tumble::art::sounds {

using enum Timbre;

AudioClip& Footsteps() {
  return Assets::Cached("sound/Footsteps", []() -> AudioClip& {
    constexpr float kStride = 0.53f;  // Seconds.
    Recipe recipe{.loudness = 0.35f, .loopSeconds = kStride};
    // The steps fall at 0.03 and 0.295 s, half a stride apart, and the last note ends at 0.375,
    // well inside the loop. Each thud drops an octave under a burst of noise.
    for (const auto& [at, hertz] : {std::pair{0.03f, 210.0f}, {0.03f + kStride / 2, 185.0f}}) {
      recipe.notes.push_back({.at = at, .seconds = 0.08f, .hertz = hertz, .glideTo = hertz / 2});
      recipe.notes.push_back(
          {.at = at, .seconds = 0.05f, .hertz = hertz * 4, .glideTo = 500, .timbre = Noise, .level = 0.5f});
    }
    return Synthesise(recipe);
  });
}

AudioClip& RopeGrip() {
  return Assets::Cached("sound/RopeGrip", []() -> AudioClip& {
    return Synthesise({.notes = {{.seconds = 0.14f, .hertz = 500, .glideTo = 1100, .timbre = Noise, .attack = 0.03f}},
                       .loudness = 0.4f});
  });
}

AudioClip& MetalGrip() {
  return Assets::Cached("sound/MetalGrip", []() -> AudioClip& {
    return Synthesise({.notes = {{.seconds = 0.1f, .hertz = 1500, .timbre = Bell, .level = 0.5f},
                                 {.seconds = 0.12f, .hertz = 600, .glideTo = 1200, .timbre = Noise, .attack = 0.02f}},
                       .loudness = 0.35f});
  });
}

}  // namespace tumble::art::sounds
