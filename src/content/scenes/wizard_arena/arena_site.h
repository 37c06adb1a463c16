#pragma once

#include "content/art/shapes.h"
#include "content/art/ui_theme.h"
#include "wizard_arena/bootstrap.h"
#include "wizard_arena/enemies.h"
#include "wizard_arena/menus.h"
#include "wizard_arena/player.h"
#include "wizard_arena/spells.h"

// What the arena's three maps share while one is built.
namespace tumble::scenes::arena {

/// What the first-person view leaves out: the wizard's own figure and what it wears.
inline constexpr std::string_view kWizardLayer = "Wizard";

/// What tells one map from another.
struct MapLook {
  enum class Theme { Meadow, Snowfield, Volcano };

  std::string name;
  Theme theme;
  int level;             ///< The map's difficulty, which decides the kinds that spawn.
  int requirementLevel;  ///< From which the new-location notice shows.
  int requirementMana;
  int firstWave;
  Vec2 size;  ///< Metres of floor, x by z.
  Color ground, wall, pillar, sky, horizon;
  /// Where the pillars stand.
  std::vector<Vec3> pillars;
  float pillarWidth;
  bool ownController;  ///< The wizard walks by the arena's own controller, not the lobby's.
};

MapLook StartMap();
MapLook MapOne();
MapLook MapTwo();

struct Site {
  Scene& scene;
  const MapLook& map;
  Rect& hud;
  Rect& touch;     ///< The on-screen controls.
  Object& wizard;  ///< The object named "PlayerController", its origin at the feet.
  Object& view;    ///< The camera's object, which turns with the look.
  Object& staff;   ///< In the wizard's hand, in view.
  Object& spine;   ///< Where a bought accessory hangs.
  wizard_arena::Bootstrap& bootstrap;
};

/// A whole map: ground, wizard, crowd, spells and panels.
void BuildArenaMap(Scene& scene, const MapLook& map);
/// The floor, its walls and pillars, the light and the navigation mesh.
void AddGround(Scene& scene, const MapLook& map);
/// What stands around the walls and on the pillars, which tells the maps apart at a glance.
void AddDressing(Scene& scene, const MapLook& map);
/// The four kinds of enemy, each with its pool.
void AddEnemies(const Site& site);
/// The fourteen spells and their cards.
void AddSpells(const Site& site);
/// Mana and health, the countdown, the settings, the end menu and the accessory shop.
void AddPanels(const Site& site);

/// Models.
art::Model Slime();
art::Model Skeleton();
art::Model Imp();
art::Model Golem();
art::Model Wizard();
art::Model Staff();

/// The spell data, shared by the three maps: one asset a spell, made once for the whole game.
std::vector<Ref<wizard_arena::AbilitiesInfo>> SpellCatalogue();

}  // namespace tumble::scenes::arena
