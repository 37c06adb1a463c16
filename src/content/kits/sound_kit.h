#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"

namespace tumble::kits {

struct SceneSound {
  AudioSource& music;
  AudioSource& clicks;
};

/// The music, and the click of every button.
SceneSound AddMusicAndClicks(Scene& scene);

}  // namespace tumble::kits
