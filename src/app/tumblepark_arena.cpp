/*
 * Runs the arena scenes on their own, with their own title and data folder.
 */
#include "content/scenes/wizard_arena/arena_scenes.h"
#include "platform/desktop/program.h"

int main() {
  using namespace tumble;
  return Play({.title = "Wizard Arena", .dataFolder = "tumblepark-arena", .scenes = scenes::ArenaScenes()});
}
