#pragma once

#include "content/art/characters/character.h"

namespace tumble::kits {

/// `art::AddSkin`, with `AnimCorrect`, the booster footwear and an `AccessoriesSkin` of all 54 accessories.
Object& AddDressedSkin(Object& parent, int skin, Vec3 localPosition = {});

/// All the skins as the only children of `meshPlayer`, the first one active, with their `Animation_Manager` and
/// `MapSkinManager` on `player`. Call it once `player` has its walking controller and, if it climbs, its climber.
void AddPlayerSkins(Object& meshPlayer, Object& player);

}  // namespace tumble::kits
