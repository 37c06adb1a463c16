#include <cstdio>
#include <iostream>

#include "console.h"
#include "content/scenes/scene_table.h"
#include "content/scenes/wizard_arena/arena_scenes.h"
#include "platform/core/time.h"
#include "platform/core/wall_clock.h"
#include "support/proving_ground.h"

namespace tumble::playtest {
namespace {

constexpr std::string_view kUsage =
    "playtest [--data DIR] [--seed N] [--size 1280x720] [--now 2027-01-01T12:00:00Z] [--mobile] [--arena] "
    "[--fps N] [--proving-ground]";

IVec2 ParseSize(const std::string& text) {
  const std::string pair = ReplaceAll(text, "x", " ");
  Words words(pair);
  const IVec2 size{words.Integer(), words.Integer()};
  if (size != glm::clamp(size, 16, 8192)) throw std::invalid_argument("not a size: " + text);
  return size;
}

int64_t ParseMoment(const std::string& text) {
  const auto moment = LocalTime::Parse(ReplaceAll(ReplaceAll(text, "T", " "), "Z", ""));
  if (!moment) throw std::invalid_argument("not a moment: " + text);
  return moment->seconds;
}

/// From a slow phone to a fast screen. Any slower, and a frame would be longer than the game lets one be.
int ParseFrameRate(const std::string& text) {
  const int kSlowest = static_cast<int>(std::ceil(1 / Time::kLongestFrame)), kFastest = 240;
  const int rate = Words(text).Integer();
  if (rate < kSlowest || rate > kFastest) {
    throw std::invalid_argument(fmt::format("--fps takes {} to {} frames a second, not {}", kSlowest, kFastest, text));
  }
  return rate;
}

support::DriverOptions ParseOptions(const std::vector<std::string>& arguments) {
  support::DriverOptions options{.scenes = scenes::ParkScenes()};
  for (auto at = arguments.begin(); at != arguments.end(); ++at) {
    const std::string& flag = *at;
    const auto value = [&]() -> const std::string& {
      if (++at == arguments.end()) throw std::invalid_argument(flag + " needs a value");
      return *at;
    };
    if (flag == "--data") {
      options.data = value();
    } else if (flag == "--seed") {
      options.seed = Words(value()).Integer();
    } else if (flag == "--size") {
      options.size = ParseSize(value());
    } else if (flag == "--now") {
      options.now = ParseMoment(value());
    } else if (flag == "--fps") {
      options.framesPerSecond = ParseFrameRate(value());
    } else if (flag == "--mobile") {
      options.mobile = true;
    } else if (flag == "--proving-ground") {
      options.scenes = {support::ProvingGround()};
    } else if (flag == "--arena") {
      options.scenes = scenes::ArenaScenes();
    } else {
      throw std::invalid_argument("unknown option " + flag);
    }
  }
  return options;
}

int Serve(const std::vector<std::string>& arguments) {
  try {
    Console console(ParseOptions(arguments));
    for (std::string line; std::getline(std::cin, line);) {
      if (!Trim(line).empty()) std::cout << console.Run(line) << std::endl;
    }
    return console.Finish() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::invalid_argument& error) {
    std::cerr << error.what() << '\n' << kUsage << '\n';
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  }
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace tumble::playtest

int main(int argc, char** argv) { return tumble::playtest::Serve({argv + 1, argv + argc}); }
