#pragma once

#include "platform/audio/audio_clip.h"

/// The sounds that all modes share. Each is made when first asked for, and lasts for the whole game.
/// They are balanced against one another at source volume 1.
namespace tumble::art::sounds {

AudioClip& Click();
AudioClip& Coin();
AudioClip& Jump();
AudioClip& Step();
AudioClip& Checkpoint();
AudioClip& Death();
AudioClip& Reward();
/// For what cannot be done or afforded.
AudioClip& Refuse();
AudioClip& Whoosh();
/// A swing through the air that ends in a smack.
AudioClip& Slap();
/// A wall of water rolling on, as a seamless loop.
AudioClip& Surf();
/// Molten rock surging, low, as a seamless loop.
AudioClip& Rumble();
/// A soft, seamless loop.
AudioClip& Music();
/// Another, for flying.
AudioClip& FlightMusic();

}  // namespace tumble::art::sounds
