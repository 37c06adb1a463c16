/*
 * Runs the park: the build kind decides the QA console, and the result of `Play` becomes the exit
 * code.
 */
#include "content/scenes/scene_table.h"
#include "platform/desktop/program.h"
#include "platform/sdk/build_settings.h"

int main() {
  using namespace tumble;
  const auto console = build::IsDevelopment() ? kits::QaConsole::Shown : kits::QaConsole::Absent;
  return Play({.title = "Tumble Park", .dataFolder = "tumblepark", .scenes = scenes::ParkScenes(console)});
}
