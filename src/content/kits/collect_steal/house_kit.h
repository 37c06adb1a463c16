#pragma once

#include "collect_steal/album/collection.h"
#include "collect_steal/bots/bot_storage_point.h"
#include "collect_steal/house/storage_point.h"
#include "content/art/ui_theme.h"

namespace tumble::kits {

/// The colour of a rarity on badges and signs, from grey through green and blue to gold and beyond.
Color RarityColor(collect_steal::BrainrotRarity rarity);

struct SlotOptions {
  float yaw = 0;          ///< Degrees; the panel is read looking along the slot's forward axis.
  bool moneyPad = false;  ///< A pad beside the slot collects, instead of the slot itself.
  Vec3 padOffset{1.8f, 0, 0};
};

/// A slot of the player's house: a round plinth with one 1.2 m trigger, and a panel above it with the collectible's
/// picture and rarity, what it earns and what waits, its level, and the upgrade and sell buttons far apart.
collect_steal::StoragePoint& AddStorageSlot(Object& floor, std::string name, Vec3 localPosition,
                                            shell::MoneyManager& wallet, const SlotOptions& options = {});

/// A slot of a bot's house: the same plinth, in the bots' colours, with only picture, rarity and income.
collect_steal::BotStoragePoint& AddBotSlot(Object& floor, std::string name, Vec3 localPosition, float yaw = 0);

/// A card of the album: the picture on a tinted ground, in a tinted frame, over the rarity's name.
Template AlbumCard();

/// The album on the screen, closed, and its button in the column at the right: a grid of cards and a count of the kinds
/// found. The manager sits on an object of its own that is always active.
collect_steal::CollectionUIManager& AddAlbum(Scene& scene, Rect& hud, int totalKinds);

}  // namespace tumble::kits
