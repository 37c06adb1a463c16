/*
 * Pairs each arena scene's name with a builder that makes its map's look only when run and hands
 * it to one shared function.
 */
#include "content/scenes/wizard_arena/arena_scenes.h"

#include "content/scenes/wizard_arena/arena_site.h"

namespace tumble::scenes {

SceneTable ArenaScenes() {
  return {
      {"ArenaStart", [](Scene& scene) { arena::BuildArenaMap(scene, arena::StartMap()); }},
      {"ArenaMapOne", [](Scene& scene) { arena::BuildArenaMap(scene, arena::MapOne()); }},
      {"ArenaMapTwo", [](Scene& scene) { arena::BuildArenaMap(scene, arena::MapTwo()); }},
  };
}

}  // namespace tumble::scenes
