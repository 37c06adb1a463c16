/*
 * Turns calls on a source into changes to the voices that `Audio` holds. Nothing starts or falls
 * silent here: new voices and changed flags take effect when `Audio::Advance` next runs.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/scene/scene.h"

namespace tumble {

void AudioSource::Play() {
  if (!CanPlay()) return;
  auto& voices = Audio::Get().voices_;
  for (auto& voice : voices) {
    // Only flagged, since `Audio::Advance` still has to give back its channel before erasing it.
    // This happens even when `clip` is empty, so `Play` then just stops the earlier sound.
    if (voice.IsOf(*this) && !voice.oneShot) voice.stopped = true;
  }
  if (clip) voices.push_back({.source = *this, .clip = clip});
}

void AudioSource::PlayOnce(Ref<AudioClip> sound, float volumeScale) {
  if (!CanPlay() || !sound) return;
  Audio::Get().voices_.push_back({.source = *this, .clip = sound, .volume = volumeScale, .oneShot = true});
}

void AudioSource::Stop() {
  for (auto& voice : Audio::Get().voices_) {
    if (voice.IsOf(*this)) voice.stopped = true;
  }
}

void AudioSource::Pause() {
  for (auto& voice : Audio::Get().voices_) {
    if (voice.IsOf(*this)) voice.paused = true;
  }
}

void AudioSource::Resume() {
  for (auto& voice : Audio::Get().voices_) {
    if (voice.IsOf(*this)) voice.paused = false;
  }
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(Audio::Get().voices_,
                             [&](const auto& voice) { return voice.IsOf(*this) && !voice.stopped && !voice.paused; });
}

void AudioSource::OnEnable() {
  if (playsWhenEnabled) Play();
}

void PlayClipAtPoint(Ref<AudioClip> clip, Vec3 position, float volume) {
  if (!clip) return;
  Object& speaker = Scene::Active().Add("One shot audio", position);
  auto& source = speaker.Add<AudioSource>();
  source.positional = true;
  source.volume = volume;
  source.PlayOnce(clip);
  // The source keeps pitch 1, at which `Length` is the playing time.
  speaker.Destroy(clip->Length());
}

}  // namespace tumble
