#pragma once

#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/field/brainrot_spawn_manager.h"
#include "collect_steal/rebirth/rebirth_manager.h"
#include "collect_steal/speed/speed_shop.h"
#include "collect_steal/speed/speed_toggle.h"
#include "collect_steal/waves/waves.h"
#include "content/art/ui_theme.h"
#include "shell/wallet/money_manager.h"

namespace tumble::kits {

/// The field of the collect-and-steal scenes runs along +z from z = 0, 28 m wide. Rarity i owns z 30i to 30i + 18;
/// a 12 m refuge strip follows it, which each scene shapes in its own way.
namespace field {
inline constexpr float kWidth = 28;
inline constexpr float kZoneDepth = 18;
inline constexpr float kZoneSpacing = 30;
inline constexpr float kLength = 240;
constexpr float ZoneStart(int rarity) { return kZoneSpacing * static_cast<float>(rarity); }
}  // namespace field

/// A pickup: a sphere trigger and, above it, a panel of about 3 m with the picture, the seconds left, the income and
/// eight rarity grounds, of which the pickup shows its own.
Template FieldPickup();

/// Each zone's coloured mat and name sign, with its eight spawn points as direct children (x ±3.5, ±10.5 at z + 5 and
/// z + 13, so that no two 3 m triggers meet), and the manager, which keeps up to 24 pickups.
collect_steal::BrainrotSpawnManager& AddField(Scene& scene, Object& player, collect_steal::HoldManager& hands,
                                              float groundY = 0);

/// The picture in the player's or a bot's hands: a panel 3 m across.
Template HandPicture();

/// The bar of a stay in a zone, at the top of the screen under the purse, hidden until a bar runs.
void AddCarryBar(Rect& hud, collect_steal::HoldManager& hands);

enum class WaveKind {
  Water,  ///< Walls 28 wide, 4 thick, 0.3 to 12 m high: nobody jumps them.
  Lava,   ///< Surges 28 wide, 2 thick and 1.2 high, cleared by a running jump.
};

/// The waves' lines, at z 243 and 3, and their four kinds, each its own colour and sound. They cross the field in
/// 120, 48, 24 and 12 s; the two fastest come every 20 to 30 and 25 to 40 s, so that there are gaps to dash through.
collect_steal::WaveSpawnManager& AddWaves(Scene& scene, WaveKind kind);

/// The speed board, facing -z, with its cards for +1, +5 and +10 points. Each card's free button sits in its
/// not-enough-coins panel beside a close button; a press on it first reports `freeEntry` of the wallet.
collect_steal::SpeedShopUI& AddSpeedBoard(Scene& scene, Vec3 position, collect_steal::PlayerSpeedManager& speed,
                                          shell::MoneyManager& wallet, void (shell::MoneyManager::*freeEntry)());

/// The switch between slow and full speed, at the left of the screen.
collect_steal::SpeedToggleUI& AddSpeedToggle(Rect& hud, collect_steal::SpeedToggleManager& toggle);

/// The rebirth panel, closed, and its button at the left. A rebirth asked for too soon opens a panel over it that
/// tells how many speed points are still missing.
collect_steal::RebirthShopUI& AddRebirthPanel(Rect& hud, collect_steal::RebirthManager& rebirth);

}  // namespace tumble::kits
