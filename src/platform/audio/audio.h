#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"

namespace tumble {

class Mixer;

/// The listener, who hears from the main camera, and every sound in play.
class Audio : public Current<Audio> {
 public:
  static constexpr int kRecordingRate = 44'100;  ///< Samples a second.

  explicit Audio(AudioOutput output);
  ~Audio();

  /// 0..1, over all sources. It outlasts scene changes.
  static float Volume() { return Get().volume_; }
  static void SetVolume(float volume) { Get().volume_ = Clamp01(volume); }
  /// Holds every sound where it is, those started meanwhile too.
  static bool IsPaused() { return Get().paused_; }
  static void SetPaused(bool paused) { Get().paused_ = paused; }

  /// The next stretch of the loopback output, x left and y right. Throws with any other output.
  static std::vector<Vec2> Record(float seconds);

  // For the frame loop.
  void Advance();

 private:
  friend class AudioSource;

  /// One sound in play. It keeps its own time, and has a channel of the mixer only while it can be heard.
  struct Voice {
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    float volume = 1;
    bool oneShot = false;
    bool paused = false;
    bool stopped = false;
    bool begun = false;
    double seconds = 0;  ///< Into the clip.
    std::optional<int> channel;

    bool IsOf(const AudioSource& owner) const { return source.Get() == &owner; }
    bool Loops() const { return !oneShot && source->loops; }
  };

  /// False once the clip has run out.
  bool KeepTime(Voice& voice) const;
  void Sound(Voice& voice);
  void Silence(Voice& voice);

  std::unique_ptr<Mixer> mixer_;  ///< Null when the game is silent.
  std::vector<Voice> voices_;
  float volume_ = 1;
  bool paused_ = false;
};

}  // namespace tumble
