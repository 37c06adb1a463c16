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
/// A deep burst: a rocket, a cannon ball landing.
AudioClip& Boom();
/// A cannon's thump.
AudioClip& CannonShot();
/// The roar of a turbo, which loops.
AudioClip& Roar();

// The player's plane.
/// A propeller's buzzing drone, which loops.
AudioClip& Propeller();
/// A part snapping off and clattering away.
AudioClip& PartBreaks();
/// A wall of water rolling on, as a seamless loop.
AudioClip& Surf();
/// Molten rock surging, low, as a seamless loop.
AudioClip& Rumble();
/// A soft, seamless loop.
AudioClip& Music();
/// Another, for flying.
AudioClip& FlightMusic();

}  // namespace tumble::art::sounds
