/*
 * Moves every sound in play on by a frame and passes on to the mixer what can be heard.
 * `AudioSource` adds voices and sets their flags; `Advance` then acts on them: it keeps each
 * voice's time, matches its channel to its settings, and erases the stopped ones last. Time is
 * counted here and not read from the device, so sounds last equally long without a mixer.
 */
#include "platform/audio/audio.h"

#include "platform/audio/mixer.h"
#include "platform/graphics/camera.h"

namespace tumble {
namespace {

constexpr float kHighestPitch = 8;

/// Within its limits, and 0 for not-a-number.
float Limited(float value, float highest) { return value > 0 ? std::min(value, highest) : 0; }

}  // namespace

Audio::Audio(AudioOutput output) {
  if (output == AudioOutput::None) return;
  mixer_ = output == AudioOutput::Device ? Mixer::OpenDevice() : Mixer::OpenLoopback(kRecordingRate);
  if (!mixer_) Log::Info("No audio device: playing without sound.");
}

// Defined here because `Mixer` is incomplete in the header, and `unique_ptr` needs the whole type
// to delete it.
Audio::~Audio() = default;

std::vector<Vec2> Audio::Record(float seconds) {
  if (!Get().mixer_ || !Get().mixer_->IsLoopback()) throw std::logic_error("only the loopback output can be recorded");
  return Get().mixer_->Render(std::max(0, RoundToInt(seconds * kRecordingRate)));
}

void Audio::Advance() {
  for (Voice& voice : voices_) {
    if (voice.stopped || !voice.source || !voice.clip) {
      voice.stopped = true;
      Silence(voice);
    } else if (!KeepTime(voice)) {
      voice.stopped = true;
      // The device runs a little behind the game, and still has the clip's tail to play.
      if (voice.channel) mixer_->LetRingOut(*voice.channel);
    } else if (mixer_) {
      Sound(voice);
    }
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.stopped; });
}

bool Audio::KeepTime(Voice& voice) const {
  if (paused_ || voice.paused) return true;
  // The frame in which a sound starts is time that passed before it.
  if (std::exchange(voice.begun, true)) {
    voice.seconds += Time::UnscaledDelta() * Limited(voice.source->pitch, kHighestPitch);
  }
  const double length = voice.clip->Length();
  if (voice.Loops() && length > 0) voice.seconds = std::fmod(voice.seconds, length);
  // An empty clip ends at once, as 0 < 0 is false. In a looping clip of 2 seconds, 2.3 has just
  // been wrapped to 0.3.
  return voice.seconds < length;
}

void Audio::Sound(Voice& voice) {
  const AudioSource& source = *voice.source;
  Mixer::Settings settings{.gain = Limited(source.volume * voice.volume, 1) * volume_,
                           .pitch = Limited(source.pitch, kHighestPitch),
                           .loops = voice.Loops()};
  if (const Ref<Camera> ear = source.positional ? Camera::Main() : nullptr) {
    const Vec3 offset = source.transform().position() - ear->transform().position();
    // The floor avoids dividing by zero when both distances are equal. With 8 and 45, a source
    // 26.5 away gets 1 - 18.5 / 37, half its gain.
    const float fadeLength = std::max(source.farDistance - source.nearDistance, 0.01f);
    settings.gain *= Clamp01(1 - (Length(offset) - source.nearDistance) / fadeLength);
    settings.direction = Inverse(ear->transform().rotation()) * Normalized(offset);
  }

  // `!(gain > 0)` also catches not-a-number. An unheard voice gives up its channel but keeps its
  // time, so it can come back at the right place.
  if (paused_ || voice.paused || source.muted || !(settings.gain > 0) || settings.pitch == 0) {
    Silence(voice);
  } else if (voice.channel) {
    mixer_->Adjust(*voice.channel, settings);
  } else {
    // Joining in mid-wave would click: it comes in silent, and the next frame fades it up.
    if (voice.seconds > 0) settings.gain = 0;
    // With all channels taken this stays empty, and the next frame tries again.
    voice.channel = mixer_->Start(*voice.clip, static_cast<float>(voice.seconds), settings);
  }
}

void Audio::Silence(Voice& voice) {
  if (voice.channel) mixer_->FadeOut(*voice.channel);
  voice.channel.reset();
}

}  // namespace tumble
