/*
 * Describes each shared sound as a recipe of timed notes, and has it synthesised and kept under
 * its name on first use. `Chime` and `Tune` turn short lists of semitones, counted from middle C,
 * into notes; the other recipes spell out hertz, glides and levels by hand. Sounds with
 * `loopSeconds` depend on notes that run past the end being wrapped round to the start, which is
 * what hides the seam.
 */
#include "content/art/sounds.h"

#include <array>
#include <span>
#include <tuple>

#include "content/art/synth.h"

namespace tumble::art::sounds {
namespace {

using enum Timbre;

// The name is the cache key, so two sounds must not share one. `recipe` is a plain function
// pointer: lambdas passed here cannot capture anything.
AudioClip& Cached(const std::string& name, Recipe (*recipe)()) {
  return Assets::Cached("sound/" + name, [&]() -> AudioClip& {
    AudioClip& clip = Synthesise(recipe());
    clip.name = name;
    return clip;
  });
}

/// Bells one after another, `gap` seconds apart; the last rings on.
Recipe Chime(std::initializer_list<int> semitones, float gap, float lastRings) {
  Recipe recipe;
  for (const int pitch : semitones) {
    // The number of notes so far serves as the index of this one.
    const float at = gap * static_cast<float>(recipe.notes.size());
    // Each bell rings through the start of the next two. In `Coin`, with a gap of 0.04, bells
    // start at 0, 0.04 and 0.08, the first two last 0.12 seconds and the third ends at 0.38.
    recipe.notes.push_back({.at = at, .seconds = gap * 3, .hertz = Hertz(pitch), .timbre = Bell});
  }
  // Needs at least one pitch in the list.
  recipe.notes.back().seconds = lastRings;
  return recipe;
}

// Far below the pitches that the melodies use, so it cannot be mistaken for a note.
constexpr int kRest = -99;

/// A bar of four beats: a bass and a broken chord under a melody in half beats.
struct Bar {
  // Semitones from middle C, lowest first. `Tune` takes the first and last for the bass.
  std::array<int, 3> chord;
  std::array<int, 8> melody;
};

struct Song {
  std::span<const Bar> bars;
  float beat;  ///< Seconds.
  Timbre lead;
  float leadRings;  ///< Seconds that a melody note sounds.
};

Recipe Tune(const Song& song) {
  const float beat = song.beat;
  // Exactly the length of the bars: eight bars with a beat of 0.55 loop after 17.6 seconds. Notes
  // that still sound then carry on over the beginning.
  Recipe recipe{.loudness = 0.45f, .loopSeconds = static_cast<float>(song.bars.size()) * 4 * beat};
  float at = 0;
  for (const Bar& bar : song.bars) {
    // `at` runs on across bars. Eight steps of half a beat make up the four beats of each.
    for (size_t i = 0; i < bar.melody.size(); ++i, at += beat / 2) {
      // A rest silences only the melody; the accompaniment below goes on.
      if (bar.melody[i] != kRest) {
        recipe.notes.push_back({.at = at,
                                .seconds = song.leadRings,
                                .hertz = Hertz(bar.melody[i]),
                                .timbre = song.lead,
                                .level = 0.7f,
                                .attack = song.lead == Bell ? 0.005f : 0.03f});
      }
      // Steps 0 and 4 carry the bass, the chord's first and third notes an octave down. Steps 1 to
      // 3 and 5 to 7 climb through the chord at its own pitch, more quietly.
      if (i % 4 == 0) {
        const float hertz = Hertz(bar.chord[i / 2] - 12);
        recipe.notes.push_back({.at = at, .seconds = 1, .hertz = hertz, .level = 0.8f, .attack = 0.02f});
      } else {
        const float hertz = Hertz(bar.chord[i % 4 - 1]);
        recipe.notes.push_back({.at = at, .seconds = 0.4f, .hertz = hertz, .level = 0.35f, .attack = 0.02f});
      }
    }
  }
  return recipe;
}

// Each chord begins on its root, and all stay within seven semitones of middle C, so changes
// between them are small.
constexpr std::array<int, 3> kC{0, 4, 7}, kAMinor{-3, 0, 4}, kF{-7, -3, 0}, kG{-5, -1, 2};

/// Eight bars in C major, on a music box.
Recipe ParkTune() {
  static constexpr Bar kBars[] = {
      {kC, {16, kRest, 19, 16, kRest, 12, 14, kRest}}, {kAMinor, {16, kRest, kRest, 12, 9, kRest, kRest, kRest}},
      {kF, {9, kRest, 12, 17, kRest, 16, 12, kRest}},  {kG, {14, kRest, kRest, 11, 7, kRest, kRest, 14}},
      {kC, {16, kRest, 19, 21, kRest, 19, 16, kRest}}, {kAMinor, {21, kRest, kRest, 16, 12, kRest, 16, kRest}},
      {kF, {17, kRest, 12, 9, kRest, 12, 17, kRest}},  {kG, {14, kRest, 19, kRest, 11, kRest, kRest, kRest}},
  };
  // A note rings for 0.8 seconds while steps are 0.275 apart, so melody notes blend into one
  // another.
  return Tune({.bars = kBars, .beat = 0.55f, .lead = Bell, .leadRings = 0.8f});
}

/// Eight brisker bars on a flute, that climb and glide like a flight.
Recipe FlightTune() {
  static constexpr Bar kBars[] = {
      {kC, {12, 16, 19, kRest, 24, kRest, 19, kRest}},   {kF, {17, kRest, 21, kRest, 24, 21, 17, kRest}},
      {kAMinor, {16, 19, 21, kRest, 24, kRest, 21, 19}}, {kG, {19, kRest, kRest, 14, 17, kRest, kRest, kRest}},
      {kC, {12, 16, 19, kRest, 24, kRest, 26, 24}},      {kF, {21, kRest, 24, kRest, 29, kRest, 24, 21}},
      {kG, {19, kRest, 23, 26, kRest, 23, 19, kRest}},   {kC, {24, kRest, kRest, 19, 16, kRest, kRest, kRest}},
  };
  // Loops after 14.4 seconds. The lead is cut shorter than the park tune's to suit steps of 0.225
  // seconds.
  return Tune({.bars = kBars, .beat = 0.45f, .lead = Pure, .leadRings = 0.5f});
}

}  // namespace

AudioClip& Click() {
  return Cached("Click", [] {
    // One very short upward slide, which reads as a tick and not as a tone.
    return Recipe{.notes = {{.seconds = 0.07f, .hertz = 620, .glideTo = 980, .attack = 0.003f}}, .loudness = 0.7f};
  });
}

AudioClip& Coin() {
  return Cached("Coin", [] { return Chime({19, 24, 28}, 0.04f, 0.3f); });
}

AudioClip& Jump() {
  return Cached("Jump", [] {
    // Rises by more than an octave and a half while it fades.
    return Recipe{.notes = {{.seconds = 0.22f, .hertz = 230, .glideTo = 720, .timbre = Reed, .attack = 0.01f}},
                  .loudness = 0.8f};
  });
}

AudioClip& Step() {
  return Cached("Step", [] {
    // Both notes start together: a falling thud for the body, and a shorter hiss for the scuff on
    // top.
    return Recipe{.notes = {{.seconds = 0.08f, .hertz = 210, .glideTo = 110},
                            {.seconds = 0.05f, .hertz = 900, .glideTo = 500, .timbre = Noise, .level = 0.5f}},
                  .loudness = 0.5f};
  });
}

AudioClip& Checkpoint() {
  // The last bell starts at 0.21 seconds, so the whole lasts 0.71.
  return Cached("Checkpoint", [] { return Chime({7, 12, 16, 19}, 0.07f, 0.5f); });
}

AudioClip& Death() {
  return Cached("Death", [] {
    // The hiss is over after 0.14 seconds and leaves the reed to slide down more than two octaves
    // alone.
    return Recipe{.notes = {{.seconds = 0.14f, .hertz = 1200, .glideTo = 300, .timbre = Noise, .level = 0.8f},
                            {.seconds = 0.6f, .hertz = 560, .glideTo = 110, .timbre = Reed}}};
  });
}

AudioClip& Reward() {
  return Cached("Reward", [] {
    Recipe recipe = Chime({12, 16, 14, 19, 21, 24}, 0.08f, 0.8f);
    for (const int pitch : {0, 7, 16}) {
      // The sixth bell starts at 5 × 0.08 = 0.4 seconds and rings for 0.8, so this chord enters
      // and ends with it. A change of the chime's gap has to be matched here.
      recipe.notes.push_back({.at = 0.4f, .seconds = 0.8f, .hertz = Hertz(pitch), .level = 0.4f, .attack = 0.02f});
    }
    return recipe;
  });
}

AudioClip& Refuse() {
  return Cached("Refuse", [] {
    // The second note is four semitones lower and starts 0.02 seconds before the first ends, so
    // the fall has no gap.
    return Recipe{.notes = {{.seconds = 0.14f, .hertz = Hertz(-3), .timbre = Reed},
                            {.at = 0.12f, .seconds = 0.24f, .hertz = Hertz(-7), .timbre = Reed}},
                  .loudness = 0.9f};
  });
}

AudioClip& Whoosh() {
  return Cached("Whoosh", [] {
    // The hiss brightens as its band climbs, and the long attack takes up almost half of the
    // sound, so it swells before it dies away.
    return Recipe{.notes = {{.seconds = 0.45f, .hertz = 350, .glideTo = 2200, .timbre = Noise, .attack = 0.2f}},
                  .loudness = 0.7f};
  });
}

AudioClip& Slap() {
  return Cached("Slap", [] {
    return Recipe{
        .notes = {{.seconds = 0.2f, .hertz = 500, .glideTo = 2600, .timbre = Noise, .level = 0.5f, .attack = 0.12f},
                  {.at = 0.19f, .seconds = 0.07f, .hertz = 3200, .glideTo = 900, .timbre = Noise},
                  {.at = 0.19f, .seconds = 0.12f, .hertz = 180, .glideTo = 70, .level = 0.7f}},
        .loudness = 0.8f};
  });
}

AudioClip& Boom() {
  return Cached("Boom", [] {
    // The hiss darkens from 900 to 120 hertz over a bass that sinks below 40 in its last moments
    // only in reach, not in fact: 40 is where the glide ends.
    return Recipe{.notes = {{.seconds = 0.7f, .hertz = 900, .glideTo = 120, .timbre = Noise, .attack = 0.004f},
                            {.seconds = 0.6f, .hertz = 90, .glideTo = 40, .level = 0.9f, .attack = 0.004f}},
                  .loudness = 0.85f};
  });
}

AudioClip& CannonShot() {
  return Cached("CannonShot", [] {
    // Shorter than `Boom`, and its hiss starts brighter but at a lower level, which leaves the
    // thump in front.
    return Recipe{.notes = {{.seconds = 0.25f, .hertz = 1400, .glideTo = 300, .timbre = Noise, .level = 0.6f},
                            {.seconds = 0.3f, .hertz = 140, .glideTo = 60, .attack = 0.003f}},
                  .loudness = 0.7f};
  });
}

namespace {

/// Overlapping swells of hiss over a low hum, so that the loop never dips.
Recipe TurboRoar() {
  Recipe recipe{.loudness = 0.5f, .loopSeconds = 1};
  // Notes last twice their spacing, so two sound at any time. The fourth runs from 0.75 to 1.25
  // seconds and wraps over the first one's attack.
  for (int i = 0; i < 4; ++i) {
    const float at = 0.25f * static_cast<float>(i);
    recipe.notes.push_back({.at = at, .seconds = 0.5f, .hertz = 650, .timbre = Noise, .level = 0.6f, .attack = 0.2f});
    // In a quarter of a second 80 hertz makes 20 whole cycles, so each new hum starts in step with
    // the one it overlaps. A pitch that is no multiple of 4 would make them partly cancel.
    recipe.notes.push_back({.at = at, .seconds = 0.5f, .hertz = 80, .level = 0.4f, .attack = 0.2f});
  }
  return recipe;
}

}  // namespace

AudioClip& Roar() { return Cached("Roar", TurboRoar); }

// The player's plane.

namespace {

/// A reedy buzz at the blades' rate and a hum below it, beating slowly against a second buzz a little sharper, in
/// notes that overlap by half so that the loop never dips.
Recipe PropellerDrone() {
  Recipe recipe{.loudness = 0.45f, .loopSeconds = 1};
  for (int i = 0; i < 4; ++i) {
    const float at = 0.25f * static_cast<float>(i);
    recipe.notes.push_back({.at = at, .seconds = 0.5f, .hertz = 96, .timbre = Reed, .level = 0.5f, .attack = 0.2f});
    // Four hertz above the first buzz, which gives four beats a second and a whole number of them
    // in the loop. 96, 100 and 48 are all multiples of 4, so overlapping notes stay in step.
    recipe.notes.push_back({.at = at, .seconds = 0.5f, .hertz = 100, .timbre = Reed, .level = 0.35f, .attack = 0.2f});
    recipe.notes.push_back({.at = at, .seconds = 0.5f, .hertz = 48, .level = 0.5f, .attack = 0.2f});
  }
  return recipe;
}

}  // namespace

AudioClip& Propeller() { return Cached("Propeller", PropellerDrone); }

AudioClip& PartBreaks() {
  return Cached("PartBreaks", [] {
    return Recipe{
        .notes = {{.seconds = 0.08f, .hertz = 2400, .glideTo = 900, .timbre = Noise, .attack = 0.002f},
                  {.at = 0.05f, .seconds = 0.25f, .hertz = 620, .glideTo = 380, .timbre = Bell, .level = 0.5f},
                  {.at = 0.12f, .seconds = 0.09f, .hertz = 1500, .timbre = Noise, .level = 0.5f},
                  {.at = 0.22f, .seconds = 0.08f, .hertz = 1100, .timbre = Noise, .level = 0.35f}},
        .loudness = 0.8f};
  });
}

AudioClip& Surf() {
  return Cached("Surf", [] {
    Recipe recipe{.loudness = 0.6f, .loopSeconds = 2};
    // Overlapping swells of hiss, each rising and falling, so that the roar never stops or clicks.
    for (int i = 0; i < 4; ++i) {
      // Swells last 1.6 seconds and start every 0.5, so at least three overlap at any time. They
      // begin at 420, 510, 600 and 690 hertz and all sink to 260, which keeps them from sounding
      // alike.
      recipe.notes.push_back({.at = 0.5f * static_cast<float>(i),
                              .seconds = 1.6f,
                              .hertz = 420.0f + 90.0f * i,
                              .glideTo = 260,
                              .timbre = Noise,
                              .level = 0.8f,
                              .attack = 0.5f});
    }
    // This bed fills the loop exactly. It rises from silence and has faded back to it by the end,
    // so its seam does not click.
    recipe.notes.push_back({.seconds = 2, .hertz = 70, .timbre = Noise, .level = 0.5f, .attack = 0.6f});
    return recipe;
  });
}

AudioClip& Rumble() {
  return Cached("Rumble", [] {
    Recipe recipe{.loudness = 0.6f, .loopSeconds = 2};
    for (int i = 0; i < 2; ++i) {
      // The second swell starts at 1 second and ends at 2.8, so its tail covers the first 0.8
      // seconds of the next round.
      recipe.notes.push_back({.at = 1.0f * static_cast<float>(i),
                              .seconds = 1.8f,
                              .hertz = 140,
                              .glideTo = 90,
                              .timbre = Noise,
                              .level = 0.9f,
                              .attack = 0.5f});
      recipe.notes.push_back(
          {.at = 1.0f * static_cast<float>(i), .seconds = 1.8f, .hertz = 55, .level = 0.6f, .attack = 0.5f});
    }
    return recipe;
  });
}

AudioClip& Music() { return Cached("Music", ParkTune); }

AudioClip& FlightMusic() { return Cached("FlightMusic", FlightTune); }

// The collect-and-steal house, and a knock for the runner.

AudioClip& Hurt() {
  return Cached("Hurt", [] {
    // The tone falls by more than an octave; the hiss covers only its first 0.05 seconds, as the
    // contact.
    return Recipe{.notes = {{.seconds = 0.16f, .hertz = 520, .glideTo = 230, .timbre = Reed, .attack = 0.004f},
                            {.seconds = 0.05f, .hertz = 1600, .glideTo = 800, .timbre = Noise, .level = 0.5f}},
                  .loudness = 0.85f};
  });
}

AudioClip& Build() {
  return Cached("Build", [] {
    Recipe recipe = Chime({12, 16, 19}, 0.07f, 0.45f);
    // Makes room for the knocks, and has to come before they are added or they would move too.
    // Knocks at 0 and 0.13 and the chime at 0.26 keep an even beat.
    for (Note& note : recipe.notes) note.at += 0.26f;
    for (const float at : {0.0f, 0.13f}) {
      recipe.notes.push_back({.at = at, .seconds = 0.1f, .hertz = 190, .glideTo = 120, .attack = 0.003f});
      recipe.notes.push_back(
          {.at = at, .seconds = 0.05f, .hertz = 1400, .glideTo = 700, .timbre = Noise, .level = 0.4f});
    }
    return recipe;
  });
}

AudioClip& Unlock() {
  return Cached("Unlock", [] {
    return Recipe{
        .notes = {{.seconds = 0.04f, .hertz = 2400, .glideTo = 1500, .timbre = Noise, .level = 0.6f},
                  {.at = 0.07f, .seconds = 0.05f, .hertz = 1800, .glideTo = 1100, .timbre = Noise, .level = 0.6f},
                  {.at = 0.14f, .seconds = 0.5f, .hertz = Hertz(24), .timbre = Bell}},
        .loudness = 0.9f};
  });
}

AudioClip& CoinShower() {
  return Cached("CoinShower", [] {
    Recipe recipe = Chime({24, 28, 26, 31, 28, 33}, 0.045f, 0.35f);
    // Every other coin is softer, which together with the zigzag of pitches breaks up the regular
    // spacing. The recipe holds nothing but the bells here.
    for (size_t i = 0; i < recipe.notes.size(); ++i) recipe.notes[i].level = i % 2 == 0 ? 1 : 0.7f;
    return recipe;
  });
}

AudioClip& LevelUp() {
  return Cached("LevelUp", [] {
    Recipe recipe = Chime({12, 16, 19, 24, 28}, 0.055f, 0.5f);
    // A faint sweep of hiss under the climb, two octaves up in 0.3 seconds. It is still fading
    // when the top bell enters at 0.22.
    recipe.notes.push_back(
        {.seconds = 0.3f, .hertz = 600, .glideTo = 2400, .timbre = Noise, .level = 0.25f, .attack = 0.12f});
    return recipe;
  });
}

AudioClip& Fanfare() {
  return Cached("Fanfare", [] {
    Recipe recipe{.loudness = 0.9f};
    // Start, pitch and length. Only the first entry names the tuple; the braces after it take
    // their type from it. The gap of 0.02 seconds separates the two equal pitches.
    for (const auto& [at, pitch, seconds] : {std::tuple(0.0f, 7, 0.1f), {0.12f, 7, 0.1f}, {0.24f, 12, 0.5f}}) {
      recipe.notes.push_back({.at = at, .seconds = seconds, .hertz = Hertz(pitch), .timbre = Reed, .attack = 0.01f});
    }
    for (const int pitch : {0, 4, 7}) {
      // The chord backs the long third note, with the same start and length.
      recipe.notes.push_back({.at = 0.24f, .seconds = 0.5f, .hertz = Hertz(pitch), .level = 0.35f, .attack = 0.02f});
    }
    return recipe;
  });
}

}  // namespace tumble::art::sounds
