#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

namespace tumble {

/// A fixed number of channels on an OpenAL device. Private to this folder.
class Mixer {
 public:
  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loops = false;
    Vec3 direction;  ///< In the listener's space; zero for the middle.
  };

  /// Both give null when they fail.
  static std::unique_ptr<Mixer> OpenDevice();
  static std::unique_ptr<Mixer> OpenLoopback(int samplesPerSecond);
  Mixer(const Mixer&) = delete;
  ~Mixer();

  /// The channel that now plays the clip, or nothing when all are taken.
  std::optional<int> Start(const AudioClip& clip, float fromSeconds, const Settings& settings);
  void Adjust(int channel, const Settings& settings);
  /// These two give the channel back.
  void LetRingOut(int channel);
  void FadeOut(int channel);

  bool IsLoopback() const { return loopback_; }
  std::vector<Vec2> Render(int sampleCount);

 private:
  struct Channel {
    ALuint source = 0;
    ALuint buffer = 0;
    bool taken = false;
    uint64_t returnedAt = 0;  ///< The value of `returns_` then.
  };
  struct Upload {
    Ref<const AudioClip> clip;
    ALuint buffer = 0;
  };

  Mixer(ALCdevice* device, ALCcontext* context, bool loopback);
  static std::unique_ptr<Mixer> Open(ALCdevice* device, const ALCint* attributes, bool loopback);
  ALuint BufferOf(const AudioClip& clip);
  void DropDeadClips();

  ALCdevice* device_;
  ALCcontext* context_;
  bool loopback_;
  std::array<Channel, 32> channels_;
  std::vector<Upload> uploads_;
  uint64_t returns_ = 0;
};

}  // namespace tumble
