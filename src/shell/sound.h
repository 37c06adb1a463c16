#pragma once

#include <map>

#include "platform/audio/audio_source.h"

namespace tumble::shell {

/// The scene's sound player. It stands alone on its object, since a second one in a scene destroys its own.
/// Every operation ignores an empty clip.
class SoundManager : public Component {
 public:
  Ref<AudioSource> shortSoundSource;  ///< A missing source is added.
  Ref<AudioSource> loopingSoundSource;
  Ref<AudioSource> explosionSoundSource;
  bool immediatePlay = false;  ///< A short sound cuts the current one off instead of waiting for it.
  bool throttleOneShots = true;
  float minOneShotInterval = 0.12f;  ///< Unscaled seconds before the same clip plays again.

  /// At most one clip waits behind the one that plays, and the newest wins.
  void PlaySound(Ref<AudioClip> clip);
  void PlayLoopingSound(Ref<AudioClip> clip);
  void StopLoopingSound();
  void PlayExplosionSound(Ref<AudioClip> clip);
  void Pause();
  void Resume();
  void SetParameters(float volume, bool newImmediatePlay);
  bool GetImmediatePlay() const { return immediatePlay; }

 private:
  static inline Ref<SoundManager> instance;

  void OnCreate() override;
  void OnDisable() override;

  std::array<Ref<AudioSource>, 3> Sources() const;
  bool IsThrottled(const AudioClip& clip);
  Routine PlayQueue();

  Ref<AudioClip> waiting_;
  RoutineHandle queuePlayer_;
  std::map<const AudioClip*, float> lastPlayed_;
};

/// Clicks whenever a press lands on a button.
class UIButtonSoundPlayer : public Component {
 public:
  Ref<AudioClip> clickSound;
  Ref<AudioSource> audioSource;

 private:
  void OnFrame() override;
};

}  // namespace tumble::shell
