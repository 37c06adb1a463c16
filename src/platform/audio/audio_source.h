#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/object.h"

namespace tumble {

/// Plays clips. Its settings may change while it plays. Switching it or its object off stops all its sounds, and none
/// starts meanwhile. Sounds ignore the time scale.
class AudioSource : public Component {
 public:
  Ref<AudioClip> clip;  ///< What `Play` plays.
  float volume = 1;     ///< 0..1.
  float pitch = 1;      ///< 2 is an octave higher and twice as fast; 0 stands still.
  bool loops = false;   ///< One-shots never loop.
  bool muted = false;   ///< It goes on playing, unheard.
  bool playsWhenEnabled = false;
  bool positional = false;  ///< Heard from where it stands, by the camera; otherwise the same everywhere.
  float nearDistance = 8;   ///< Metres. A positional source is at full volume within this,
  float farDistance = 45;   ///< and fades evenly to silence at this.

  /// Starts `clip` from its beginning, in place of what an earlier `Play` started.
  void Play();
  /// Plays `sound` over whatever is playing. An empty one plays nothing.
  void PlayOnce(Ref<AudioClip> sound, float volumeScale = 1);
  /// These three act on one-shots too.
  void Stop();
  void Pause();
  void Resume();

  /// True while a sound of its own, one-shots included, is running and not paused; with or without a device.
  bool IsPlaying() const;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  bool CanPlay() const { return enabled() && object().IsActive(); }
};

/// Plays a clip once from a point of the world, on a source of its own that goes when the clip ends.
void PlayClipAtPoint(Ref<AudioClip> clip, Vec3 position, float volume = 1);

}  // namespace tumble
