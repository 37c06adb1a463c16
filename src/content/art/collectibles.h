#pragma once

#include <array>
#include <string_view>

#include "content/art/shapes.h"
#include "platform/graphics/texture.h"

// The collectibles of the collect-and-steal modes: small blocky creatures that are half a household thing. Each stands
// on a pedestal of its rarity, and the rarer ones carry more finery: a gem, orbs, a crown, a halo, wings.
namespace tumble::art::collectibles {

inline constexpr int kRarities = 8;
inline constexpr int kPerRarity = 3;

/// The picture keys, by rarity from the commonest.
const std::array<std::array<std::string_view, kPerRarity>, kRarities>& Keys();
/// The rarity of a key; -1 for none of ours.
int RarityOf(std::string_view key);

/// About 1.3 m high, standing on its origin and facing -z. An unknown key gives an empty model.
Model Look(std::string_view key);
/// Its picture, drawn from the model when first shown.
Sprite Picture(std::string_view key);
/// Lets the sprite library make every collectible's picture by its key.
void RegisterPictures();

}  // namespace tumble::art::collectibles
