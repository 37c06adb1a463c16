#pragma once

#include "collect_steal/album/collection.h"
#include "collect_steal/bots/bot_house.h"
#include "collect_steal/bots/bot_storage_point.h"
#include "collect_steal/house/house_manager.h"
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

struct HouseOptions {
  Vec3 center{0, 0, -24};  ///< Of floor 1. The door faces +z.
  float floorHeight = 5;   ///< Metres between floors; also the height of every ramp.
  bool moneyPads = false;  ///< A pad in the aisle beside each slot collects, instead of the slot.
};

/// The player's house: an open-sided block 14 by 20 m of three floors, eight slots on the first and six on each
/// above, in two rows along a middle aisle. Floors 2 and 3 each bring their own 12 m ramp up from the floor below, on
/// the left and on the right, so that copies of them stack and can be climbed. The purchase board stands by the door.
/// The slots stand where they will stay: their places are their saves' keys.
collect_steal::HouseManager& AddPlayerHouse(Scene& scene, shell::MoneyManager& wallet,
                                            const HouseOptions& options = {});

/// Four bot houses, 10 by 12 m, of three floors of four slots each, at x -35, -20, 20 and 35 beside the player's house,
/// under one manager that fills them with finds up to Rare.
collect_steal::BotHouseManager& AddBotHouses(Scene& scene, float z = -24);

/// A card of the album: the picture on a tinted ground, in a tinted frame, over the rarity's name.
Template AlbumCard();

/// The album on the screen, closed, and its button in the row at the top left: a grid of cards and a count of the kinds
/// found. The manager sits on an object of its own that is always active.
collect_steal::CollectionUIManager& AddAlbum(Scene& scene, Rect& hud, int totalKinds);

}  // namespace tumble::kits
