/*
 * Plays clips on a fixed set of OpenAL sources, made at the start and reused. `Start` picks a free
 * channel and uploads the clip if no buffer holds it yet, `Adjust` updates the channel while it
 * plays, and `LetRingOut` or `FadeOut` gives it back although its source may still be running.
 * Fading with distance is left to the caller, which supplies a finished gain and a direction.
 */
#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace tumble {

namespace {

bool HasSoundCard() {
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  return cards && std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::OpenDevice() {
  // Without a card, the ALSA back end fills the console with its search for one; a sound server may still play.
  // A player's own choice of back ends stands.
  if (!HasSoundCard()) setenv("ALSOFT_DRIVERS", "-alsa", 0);
  return Open(alcOpenDevice(nullptr), nullptr, false);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int samplesPerSecond) {
  const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                           ALC_STEREO_SOFT,
                           ALC_FORMAT_TYPE_SOFT,
                           ALC_FLOAT_SOFT,
                           ALC_FREQUENCY,
                           samplesPerSecond,
                           0};
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), format, true);
}

// Takes over `device`, and closes it if no context can be made for it.
std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, const ALCint* attributes, bool loopback) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (context) return std::unique_ptr<Mixer>(new Mixer(device, context, loopback));
  alcCloseDevice(device);
  return nullptr;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context, bool loopback)
    : device_(device), context_(context), loopback_(loopback) {
  alcMakeContextCurrent(context_);
  // The gain that arrives already includes the fade with distance, so OpenAL must not apply its
  // own.
  alDistanceModel(AL_NONE);
  for (Channel& channel : channels_) {
    alGenSources(1, &channel.source);
    alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
  }
}

Mixer::~Mixer() {
  // Sources go before buffers, which cannot be deleted while attached, and the context goes before
  // the device, which cannot be closed while it has one.
  for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
  for (const Upload& upload : uploads_) alDeleteBuffers(1, &upload.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::optional<int> Mixer::Start(const AudioClip& clip, float fromSeconds, const Settings& settings) {
  // The channel given back longest ago is the least likely to be still sounding.
  const auto channel = std::ranges::min_element(
      channels_, {}, [](const Channel& each) { return std::pair(each.taken, each.returnedAt); });
  // The pairs sort free channels before taken ones, so a taken minimum means that none is free:
  // (false, 0) comes before (false, 3), and both before (true, 0).
  if (channel->taken) return std::nullopt;

  const int index = static_cast<int>(channel - channels_.begin());
  // `BufferOf` may drop dead clips, and for that `buffer` must still name what this source holds;
  // the new value is stored only afterwards.
  channel->buffer = BufferOf(clip);
  channel->taken = true;
  // A returned channel may still be playing, and OpenAL refuses to change the buffer of a playing
  // source.
  alSourceStop(channel->source);
  alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(channel->buffer));
  alSourcef(channel->source, AL_SEC_OFFSET, fromSeconds);
  Adjust(index, settings);
  alSourcePlay(channel->source);
  return index;
}

void Mixer::Adjust(int channel, const Settings& settings) {
  const ALuint source = channels_[channel].source;
  alSourcef(source, AL_GAIN, settings.gain);
  alSourcef(source, AL_PITCH, settings.pitch);
  alSourcei(source, AL_LOOPING, settings.loops);
  // OpenAL is right-handed: its listener looks along -z.
  alSource3f(source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
}

void Mixer::LetRingOut(int channel) {
  // Without this a looping source would never reach an end.
  alSourcei(channels_[channel].source, AL_LOOPING, AL_FALSE);
  channels_[channel].taken = false;
  channels_[channel].returnedAt = ++returns_;
}

void Mixer::FadeOut(int channel) {
  // OpenAL ramps a change of gain, whereas stopping a source in mid-wave clicks.
  alSourcef(channels_[channel].source, AL_GAIN, 0);
  LetRingOut(channel);
}

std::vector<Vec2> Mixer::Render(int sampleCount) {
  std::vector<Vec2> samples(sampleCount);
  // Each `Vec2` receives one stereo pair of floats, as the loopback format asks.
  if (!samples.empty()) alcRenderSamplesSOFT(device_, samples.data(), sampleCount);
  return samples;
}

ALuint Mixer::BufferOf(const AudioClip& clip) {
  const auto found = std::ranges::find(uploads_, &clip, [](const Upload& upload) { return upload.clip.Get(); });
  if (found != uploads_.end()) return found->buffer;

  DropDeadClips();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, clip.samples().data(),
               static_cast<ALsizei>(clip.samples().size() * sizeof(float)), clip.samplesPerSecond());
  uploads_.push_back({clip, buffer});
  return buffer;
}

// Runs only before a new upload, so a dead clip's buffer stays until then. Several channels may
// hold the same buffer, hence the loop over all of them.
void Mixer::DropDeadClips() {
  std::erase_if(uploads_, [&](const Upload& upload) {
    if (upload.clip) return false;
    // A buffer cannot be deleted while a source holds it.
    for (Channel& channel : channels_) {
      if (channel.buffer != upload.buffer) continue;
      alSourceStop(channel.source);
      alSourcei(channel.source, AL_BUFFER, 0);
      channel.buffer = 0;
    }
    alDeleteBuffers(1, &upload.buffer);
    return true;
  });
}

}  // namespace tumble
