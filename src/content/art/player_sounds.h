#pragma once

#include "platform/audio/audio_clip.h"

namespace tumble::art::sounds {

/// A loop of two steps, as long as the player's stride at running speed.
AudioClip& Footsteps();
/// The two hands of a climber: the rustle of rope and the clink of a buckle.
AudioClip& RopeGrip();
AudioClip& MetalGrip();

}  // namespace tumble::art::sounds
