// Prints a table of each scene against the budgets. `bench [SECONDS [SCENE]]`; the SCENE "album" measures only the
// album's row.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "content/scenes/scene_table.h"
#include "content/scenes/wizard_arena/arena_scenes.h"
#include "platform/core/text.h"
#include "platform/graphics/quality.h"
#include "platform/storage/preferences.h"
#include "support/benchmark.h"
#include "support/proving_ground.h"

namespace tumble::support {
namespace {

constexpr int kSceneChanges = 50;
constexpr int kLoadsCompared = 10;

void PrintFigure(double value, double budget, int decimals) {
  fmt::print(" {:.{}f}{} |", value, decimals, value > budget ? " **over**" : "");
}

/// A row other than a scene's own: its name, and what the store holds before the game starts.
struct Variant {
  std::string name;
  std::function<void()> store;
};

void PrintRow(const SceneTable& scenes, int buildIndex, float seconds, const Variant& variant = {}) {
  const Stopwatch sinceStart;
  Driver game({.scenes = scenes});
  if (variant.store) variant.store();
  game.Boot();
  game.Draw();
  const double start = sinceStart.Milliseconds();

  const auto load = [&] {
    const Stopwatch sinceRequest;
    game.LoadScene(buildIndex);
    game.Draw();
    return sinceRequest.Milliseconds();
  };
  const double loading = load();
  const Measurement logic = Measure(game, seconds, false);
  load();
  const Measurement high = Measure(game, seconds, true);
  load();
  Quality::SetLevel(Quality::kLow);
  const Measurement low = Measure(game, seconds, true);

  // The first changes fill caches and the allocator's pools. What a scene holds then differs by a few MiB from one
  // load to the next, so growth compares the least held over the first loads with the least over the last: a leak
  // raises both.
  for (int i = 0; i < 5; ++i) load();
  const auto leastHeldOver = [&](int loads) {
    double least = std::numeric_limits<double>::max();
    for (int i = 0; i < loads; ++i) {
      load();
      least = std::min(least, ResidentMiB());
    }
    return least;
  };
  const double settled = leastHeldOver(kLoadsCompared);
  for (int i = 0; i < kSceneChanges - 2 * kLoadsCompared; ++i) load();
  const double grown = leastHeldOver(kLoadsCompared) - settled;

  fmt::print("| {} |", variant.name.empty() ? scenes[buildIndex].name : variant.name);
  PrintFigure(logic.logic.mean, 0.2, 3);
  PrintFigure(logic.logic.p99, 2, 2);
  PrintFigure(high.frame.p50, 16.7, 1);
  PrintFigure(high.frame.p99, 33, 1);
  PrintFigure(low.frame.p50, 8, 1);
  PrintFigure(high.drawCalls, 150, 0);
  PrintFigure(high.triangles, 150'000, 0);
  PrintFigure(start, 600, 0);
  PrintFigure(loading, 500, 0);
  PrintFigure(high.residentMiB, 200, 0);
  PrintFigure(std::floor(grown), 0, 0);
  fmt::print("\n");
}

/// In a process of its own, so that start-up and memory owe nothing to the scenes before it.
bool PrintRowApart(const SceneTable& scenes, int buildIndex, float seconds, const Variant& variant = {}) {
  std::fflush(stdout);
  if (fork() == 0) {
    PrintRow(scenes, buildIndex, seconds, variant);
    std::exit(EXIT_SUCCESS);
  }
  int status = 0;
  return wait(&status) > 0 && status == 0;
}

int Bench(float seconds, std::string_view only) {
  fmt::print(
      "| Scene | Logic mean, ms | Logic p99 | High p50, ms | High p99 | Low p50 | Draw calls | Triangles | Start, ms "
      "| Load, ms | Resident, MiB | Growth over {} loads |\n|---|---|---|---|---|---|---|---|---|---|---|---|\n"
      "| *Budget* | 0.2 | 2 | 16.7 | 33 | 8 | 150 | 150000 | 600 | 500 | 200 | 0 |\n",
      kSceneChanges);
  bool measured = true;
  for (const SceneTable& table : {scenes::ParkScenes(), SceneTable{ProvingGround()}, scenes::ArenaScenes()}) {
    for (int index = 0; index < std::ssize(table); ++index) {
      if (table[index].build && (only.empty() || only == table[index].name)) {
        measured &= PrintRowApart(table, index, seconds);
      }
    }
  }
  // An album whose stored list is far longer than the catalogue, as a damaged store may hold.
  const Variant fullAlbum{"Tsunami, 30,000 ids in the album", [] {
                            std::string ids;
                            for (int i = 0; i < 30'000; ++i) ids += fmt::format("Common_kind{},", i);
                            Preferences::SetString("RuvoriZozerer_CollectedBrainrots", ids);
                          }};
  if (only.empty() || only == "album") measured &= PrintRowApart(scenes::ParkScenes(), 2, seconds, fullAlbum);
  return measured ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tumble::support

int main(int argc, char** argv) {
  return tumble::support::Bench(tumble::ParseFloat(argc > 1 ? argv[1] : "").value_or(20), argc > 2 ? argv[2] : "");
}
