/*
 * Pairs each scene's name with the function that builds it, in an order that is itself data, since
 * a scene's index is its place in the list.
 */
#include "content/scenes/scene_table.h"

#include "content/scenes/boot_quest.h"
#include "content/scenes/colour_drop.h"
#include "content/scenes/glass_walk.h"
#include "content/scenes/jump_towers.h"
#include "content/scenes/lava_climb/lava_climb.h"
#include "content/scenes/menu/menu.h"
#include "content/scenes/plane_workshop/plane_workshop.h"
#include "content/scenes/rope_run.h"
#include "content/scenes/slap_summit.h"
#include "content/scenes/speed_lane.h"
#include "content/scenes/spiral_spire.h"
#include "content/scenes/survive_lava/survive_lava.h"
#include "content/scenes/toy_trials/toy_trials.h"
#include "content/scenes/tsunami/tsunami.h"

namespace tumble::scenes {

// Counting from 0, the indices that the rules rely on are Menu 0, Slap 3, Hell 4, Rope 6 and
// Bridge 7, so a new scene goes at the end. Menu's lambda copies `console`, as its builder takes a
// second argument.
SceneTable ParkScenes(kits::QaConsole console) {
  return {
      {"Menu", [console](Scene& scene) { BuildMenu(scene, console); }},
      {"Plane", BuildPlaneWorkshop},
      {"Tsunami", BuildTsunami},
      {"Slap", BuildSlapSummit},
      {"Hell", BuildSpiralSpire},
      {"Jump", BuildBootQuest},
      {"Rope", BuildRopeRun},
      {"Bridge", BuildGlassWalk},
      {"Fast", BuildSpeedLane},
      {"Color", BuildColourDrop},
      {"Enter", BuildJumpTowers},
      {"Lava", BuildLavaClimb},
      {"SurviveLava", BuildSurviveLava},
      {"Lobby", BuildToyTrials},
  };
}

}  // namespace tumble::scenes
