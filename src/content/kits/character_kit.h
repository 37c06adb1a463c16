#pragma once

#include <vector>

#include "content/art/characters/character.h"

namespace tumble::course_modes {
class SlapHandManager;
}

namespace tumble::kits {

/// The glove, the golden glove and the club in the right hand of `skin`, listed in its `HandsMassive`. Each has its
/// hit volume in front of the character. The player's hands start out and put themselves away; a bot starts with the
/// glove.
void AddSlapHands(Object& skin, course_modes::SlapHandManager& holder);

/// Accessories that would poke through what `skin` wears, by number: the astronaut's helmet takes no hat.
std::vector<int> AccessoriesItCannotWear(int skin);

/// `art::AddSkin`, with `AnimCorrect`, the booster footwear and an `AccessoriesSkin` of all 54 accessories, less those
/// it cannot wear.
Object& AddDressedSkin(Object& parent, int skin, Vec3 localPosition = {});

/// All the skins as the only children of `meshPlayer`, the first one active, with their `Animation_Manager` and
/// `MapSkinManager` on `player`. Call it once `player` has its walking controller and, if it climbs, its climber, and
/// its hand holder if it slaps.
void AddPlayerSkins(Object& meshPlayer, Object& player);

}  // namespace tumble::kits
