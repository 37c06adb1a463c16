#pragma once

#include <string_view>
#include <vector>

#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/house/house_manager.h"
#include "collect_steal/rebirth/rebirth_manager.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/speed/player_speed_manager.h"
#include "collect_steal/speed/speed_toggle.h"
#include "content/art/ui_theme.h"
#include "content/kits/player_kit.h"
#include "course/player/player_check.h"
#include "shell/wallet/money_manager.h"

// What every collect-and-steal scene wires the same way round its own ground and hazards.
namespace tumble::kits::collect_steal_mode {

/// The store of a mode, the wallet with its coffee breaks beside it, the music and clicks, and the catalogue.
struct Base {
  collect_steal::SaveManagerEscape& store;
  shell::MoneyManager& wallet;
};
Base AddBase(Scene& scene, const char* gameId);

struct Runner {
  PlayerRig rig;
  collect_steal::HoldManager& hands;
  course::PlayerCheck& check;
};

struct RunnerOptions {
  Vec3 start{0, 0, -8};        ///< Facing +z.
  float thresholdY = -4;       ///< Below it the player is lost.
  std::string_view lostTitle;  ///< The panel after a death, with one way back to the start.
  std::string_view lostText;
};

/// The course player with hands that carry a find overhead in every skin, the carry bar, and its check, whose death
/// panel takes it back to the start and then shows an interstitial.
Runner AddRunner(Scene& scene, Rect& hud, const Base& base, const RunnerOptions& options);

struct Speed {
  collect_steal::PlayerSpeedManager& speed;
  collect_steal::RebirthManager& rebirth;
  collect_steal::SpeedToggleManager& toggle;
};

/// Speed, rebirth and the speed switch on one always-active object, the speed board at `board`, the rebirth panel and
/// the switch on the screen. The run animation of every skin is paced with speed.
Speed AddSpeed(Scene& scene, Rect& hud, const Base& base, const Runner& runner, Vec3 board,
               void (shell::MoneyManager::*freeEntry)());

/// The player's house with the multiplier on its purchase board, the bots' houses, the album of 24, and VIP, whose
/// purchase opens `vipGates`, with its offer at the top of the screen.
collect_steal::HouseManager& AddHomes(Scene& scene, Rect& hud, const Base& base, const Speed& speed, bool moneyPads,
                                      std::vector<Ref<Object>> vipGates);

/// The way back to the menu, coins for an ad, and the one line that says what to do, for six seconds.
void AddHudButtons(Rect& hud, shell::MoneyManager& wallet, std::string_view goal);

/// Four bots that fetch from the first three zones and fill the bots' houses, one a house.
void AddCarriers(Scene& scene, Object& player);

/// The navigation mesh of the bots: the plaza, the ground floors of the houses, and whatever solid ground below
/// `fieldRoot` lies before `fieldEnd` along z.
void BakeBotGround(Scene& scene, const Object& plaza, const Object& fieldRoot, float fieldEnd);

}  // namespace tumble::kits::collect_steal_mode
