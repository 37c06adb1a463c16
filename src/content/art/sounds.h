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

// The collect-and-steal house, and a knock for the runner.

/// A soft bonk: the player is hurt but still standing.
AudioClip& Hurt();
/// Two knocks of a mallet and a rising chime: a floor is built.
AudioClip& Build();
/// A latch that clacks open and a bright ding: a slot is unlocked.
AudioClip& Unlock();
/// A handful of coins tumbling into the purse.
AudioClip& CoinShower();
/// A quick climb of notes that ends high: something is upgraded.
AudioClip& LevelUp();
/// A short toy-trumpet fanfare: VIP is granted.
AudioClip& Fanfare();

}  // namespace tumble::art::sounds
