/*
 * Times each frame of an autoplay run on one stopwatch, first when its logic ends and again when
 * its drawing has finished, then boils the samples down to a mean and two percentiles. Booting and
 * one first draw come before the sampling, so they stay out of the figures. Resident memory is
 * read once, after the run.
 */
#include "support/benchmark.h"

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// From the address sanitizer's run-time, which GCC ships without its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <fstream>
#include <numeric>

#include "support/autoplay/autoplayer.h"

namespace tumble::support {
namespace {

Timing Summarise(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::ranges::sort(samples);
  // Both indexes stay below the size: 200 samples give 100 and 198, a single one gives 0 twice. Up
  // to 100 samples, p99 is simply the largest.
  return {std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size()),
          samples[samples.size() / 2], samples[samples.size() * 99 / 100]};
}

}  // namespace

Measurement Measure(Driver& game, float seconds, bool draw) {
  Measurement result;
  std::vector<double> logic;
  std::vector<double> frames;
  game.Boot();
  // Start-up and loading have budgets of their own.
  if (draw) game.Draw();

  const auto timeFrame = [&](const std::function<void()>& runFrame) {
    const Stopwatch stopwatch;
    runFrame();
    logic.push_back(stopwatch.Milliseconds());
    if (draw) {
      const auto stats = game.Draw();
      result.drawCalls = std::max(result.drawCalls, stats.drawCalls);
      result.triangles = std::max(result.triangles, stats.triangles);
    }
    frames.push_back(stopwatch.Milliseconds());
  };
  game.AroundEachFrame(timeFrame, [&] {
    // A goal reached early leaves time to play on.
    for (float left = seconds; left > 0;) left -= Autoplay(game, left).seconds;
  });

  result.logic = Summarise(std::move(logic));
  result.frame = Summarise(std::move(frames));
  result.residentMiB = ResidentMiB();
  return result;
}

double ResidentMiB() {
  double pages = 0;
  // The second field counts resident pages, so the second read overwrites the first. A file that
  // cannot be read leaves 0.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double LiveMiB() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
  return ResidentMiB();
#endif
}

}  // namespace tumble::support
