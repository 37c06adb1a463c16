// The built programs, as other processes see them.

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/math.h"
#include "platform/core/text.h"
#include "platform/storage/preferences.h"
#include "platform/storage/store_file.h"
#include "support/temporary_folder.h"

namespace tumble {
namespace {

using ::testing::HasSubstr;

struct Outcome {
  int status;
  std::string output;
};

Outcome Shell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> block;
  while (const size_t got = std::fread(block.data(), 1, block.size(), pipe)) output.append(block.data(), got);
  return {WEXITSTATUS(pclose(pipe)), output};
}

/// A command that runs beside the test, and ends with it at the latest.
class Background {
 public:
  explicit Background(const std::string& command) {
    const std::string line = "exec " + command;
    const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
    posix_spawn(&process_, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ);
  }
  ~Background() { Terminate(); }

  bool IsRunning() const { return process_ > 0 && waitpid(process_, nullptr, WNOHANG) == 0; }

  /// Ends it as a phone that runs out of power or memory would: with no chance to save.
  void Kill() {
    if (process_ > 0 && kill(process_, SIGKILL) == 0) waitpid(std::exchange(process_, 0), nullptr, 0);
  }

  /// The status that `wait` gives.
  int Terminate() {
    int status = -1;
    if (process_ > 0 && kill(process_, SIGTERM) == 0) waitpid(std::exchange(process_, 0), &status, 0);
    return status;
  }

 private:
  pid_t process_ = 0;
};

bool Eventually(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 600; ++tries) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

struct Programs : ::testing::Test {
  support::TemporaryFolder folder;
  std::string home = folder.path().string();
  /// What the graphics driver never frees is not the game's to answer for.
  std::string game =
      fmt::format("XDG_DATA_HOME={} ASAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=none {}", home, GAME_PROGRAM);

  std::vector<nlohmann::json> Playtest(const std::string& commands, int expectedStatus,
                                       const std::string& options = "") {
    std::ofstream(folder.path() / "commands") << commands;
    const auto [status, output] =
        Shell(fmt::format("{0} --data {1} {2} < {1}/commands", PLAYTEST_PROGRAM, home, options));
    EXPECT_EQ(status, expectedStatus) << output;
    std::vector<nlohmann::json> answers;
    for (const std::string& line : Split(Trim(output), '\n')) answers.push_back(nlohmann::json::parse(line));
    return answers;
  }

  /// Plays `commands` in the background until the store holds a record under `key`, then kills the game.
  void PlayUntilStoredAndKill(const std::string& commands, const std::string& key) {
    std::ofstream(folder.path() / "play") << commands;
    Background play(fmt::format("{0} --data {1} < {1}/play > /dev/null", PLAYTEST_PROGRAM, home));
    // Read as another program would: the running game holds its folder against a second copy of itself.
    const auto stored = [&] {
      const Preferences::Values values = StoreFile(folder.path() / "preferences.db").Load();
      const auto found = values.find(key);
      const auto* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
      return text && text->find('|') != std::string::npos;
    };
    ASSERT_TRUE(Eventually(stored));
    ASSERT_TRUE(play.IsRunning()) << "it ended before it could be killed";
    play.Kill();
  }
};

/// The id of the first slot of a house, which stands at (4, 0, -18): the hash of that spot.
constexpr int kFirstSlotId = 506447 + 961 * 400 + 31 * 0 - 1800;

/// Those that show the game, and so need OpenGL ES.
using ProgramsDrawing = Programs;

TEST_F(ProgramsDrawing, TheGameAnswersAClickInARealWindowAndSavesWhenTerminated) {
  const Background server(
      fmt::format("Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir {0} 3>{0}/display 2>/dev/null", home));
  int number = -1;
  ASSERT_TRUE(Eventually([&] { return static_cast<bool>(std::ifstream(home + "/display") >> number); }));
  const std::string display = fmt::format("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:{} ", number);

  // The server keeps its screen in a file that ends with the pixels, each as blue, green, red and a spare byte.
  const auto isGreenAt = [&](int x, int y) {
    std::ifstream screen(home + "/Xvfb_screen0");
    screen.seekg(((y - 720) * 1280 + x) * 4, std::ios::end);
    const int blue = screen.get(), green = screen.get(), red = screen.get();
    return green > 180 && red < 100 && blue < 160;
  };
  constexpr IVec2 kUnder13{398, 420};  // Beside its text.

  Background running(display + game + " 2>/dev/null");
  ASSERT_TRUE(Eventually([&] { return isGreenAt(kUnder13.x, kUnder13.y); })) << "the age question did not appear";
  ASSERT_EQ(Shell(display + fmt::format("xdotool mousemove {} {} click 1", kUnder13.x, kUnder13.y)).status, 0);
  ASSERT_TRUE(Eventually([&] { return !isGreenAt(kUnder13.x, kUnder13.y); })) << "the picture did not change";
  ASSERT_EQ(Shell(display + "xdotool search --name 'Tumble Park' windowsize 300 500").status, 0);
  ASSERT_TRUE(Eventually([&] { return Shell(display + "xdotool search --name 'Tumble Park'").status == 0; }));

  EXPECT_EQ(running.Terminate(), 0);
  const Preferences saved(folder.path() / "tumblepark");
  EXPECT_EQ(Preferences::GetString("age_group"), "age_under13") << "nothing but the quit flushes this answer";
}

/// Runs the game in that environment, and expects it to fail at once with one line that holds the advice.
void ExpectOneLineOfAdvice(const std::string& game, const char* environment, const char* advice) {
  SCOPED_TRACE(environment);
  const auto [status, output] = Shell(fmt::format("timeout 60 env {} {} 2>&1", environment, game));
  EXPECT_EQ(status, 1);
  EXPECT_THAT(output, HasSubstr(advice));
  EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
}

TEST_F(Programs, TheGameSaysInOneLineWhatItLacks) {
  ExpectOneLineOfAdvice(game, "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", "set DISPLAY");
  ExpectOneLineOfAdvice(game, "SDL_VIDEODRIVER=dummy", "install libgles2");
}

TEST_F(ProgramsDrawing, TheGameSaysInOneLineThatItLacksItsFonts) {
  // The fonts are looked for once the window has opened with OpenGL ES.
  ExpectOneLineOfAdvice(game, "SDL_VIDEODRIVER=offscreen TUMBLEPARK_FONTS=/nowhere", "fonts-comfortaa");
}

TEST_F(Programs, ThePlaytestAnswersEachLineAndItsFolderMakesARestart) {
  const auto first = Playtest("set Bucks int 1500\nwait 0.5\ntap Under 13\nkey Left Shift down\ntexts\nstate\n", 0);
  ASSERT_EQ(first.size(), 6);
  EXPECT_THAT(first[4]["texts"].dump(), HasSubstr("1.50K"));
  EXPECT_EQ(first[5]["name"], "Menu");

  const auto second = Playtest("get age_group\nget absent\ntap Under 13\nwait soon\nscene 99\nobjects Saves\n", 1);
  ASSERT_EQ(second.size(), 6);
  EXPECT_EQ(second[0]["value"], "age_under13");
  EXPECT_TRUE(second[1]["value"].is_null());
  for (const int failed : {2, 3, 4}) EXPECT_EQ(second[failed]["ok"], false);
  EXPECT_EQ(second[5]["objects"][0]["path"], "Wallet");
}

TEST_F(Programs, ThePlaytestDeliversPushMessagesAndTellsWhichLinksWereOpened) {
  const auto answers = Playtest(
      "wait 1\n"
      R"(push {"notification": {"title": "Gift", "body": "Coins wait"}, "data": {"click_action": "https://a.example/gift"}})"
      "\n"
      R"(push {"notification": {}, "data": {"click_action": "file:///etc/passwd"}})"
      "\n"
      R"(push {"data": {"click_action": "https://a.example/unseen"}})"
      "\n"
      R"(push {"notification": {"title": 7}})"
      "\nlog\ncalls\n",
      1);
  ASSERT_EQ(answers.size(), 7);
  EXPECT_EQ(answers[4]["ok"], false) << "a title is a text";

  std::vector<std::string> lines;
  for (const auto& line : answers[5]["lines"]) lines.push_back(line["text"]);
  EXPECT_THAT(lines, ::testing::IsSupersetOf({"[FirebaseManager] Push received: Gift - Coins wait",
                                              "[FirebaseManager] Push received: Без заголовка - Без текста"}));
  EXPECT_THAT(answers[5].dump(), ::testing::Not(HasSubstr("unseen")));

  std::vector<std::string> links;
  for (const auto& call : answers[6]["calls"]) {
    if (call["name"].get<std::string>().ends_with("Url"))
      links.push_back(call["name"].get<std::string>() + " " + call["arguments"][0].get<std::string>());
  }
  EXPECT_THAT(links,
              ::testing::ElementsAre("device.openUrl https://a.example/gift", "device.refusedUrl file:///etc/passwd"));
}

TEST_F(Programs, ThePlaytestTellsWhatTheServicesWereAskedSinceItLastAsked) {
  std::ofstream(folder.path() / "services.conf") << "ads.paid = 1500000\nattribution.referrer = utm_source=poster\n";
  const auto answers = Playtest(
      "set age_group string age_18\nwait 1\nscene 4\ncalls\ntap FreeCoins\nwait 4\ntap Collect\nwait 1\ncalls\ncalls\n",
      0);
  ASSERT_EQ(answers.size(), 10);
  const auto named = [](const nlohmann::json& answer, std::string_view name) {
    std::vector<std::vector<std::string>> found;
    for (const auto& call : answer["calls"]) {
      if (call["name"] == name) found.push_back(call["arguments"]);
    }
    return found;
  };
  EXPECT_THAT(named(answers[3], "attribution.initialise"), ::testing::SizeIs(1));
  EXPECT_THAT(named(answers[3], "attribution.start"), ::testing::SizeIs(1));
  EXPECT_THAT(named(answers[8], "attribution.revenue"),
              ::testing::ElementsAre(::testing::ElementsAre("local", "admob", "USD", "1.5", "ad_type=rewarded",
                                                            "ad_unit=local-rewarded")));
  EXPECT_THAT(named(answers[8], "ads.show"), ::testing::SizeIs(1));
  EXPECT_EQ(answers[9]["calls"], nlohmann::json::array()) << "each call is told once";
}

TEST_F(Programs, AJumpInThePlaytestMeasuresTheSameAtAnyFrameRate) {
  struct RunningJump {
    float speed;   ///< Metres a second, from the ground covered in one frame just before the take-off.
    float height;  ///< Metres.
    float span;    ///< Metres between rising through half a metre over the ground and falling through it again.
  };
  // Colour Drop's strip is level for its first twenty metres, and drops no colour in the first five seconds.
  const auto jumpAt = [&](int rate) -> RunningJump {
    // A wait is rounded to whole frames: 0.6 of a frame is one only at the rate that the game is stepped at.
    std::string commands =
        fmt::format("scene 9\nkey W down\nwait 1\nstate\nwait {}\nstate\nkey Space down\n", 0.6 / rate);
    for (int frame = 0; frame < rate * 8 / 5; ++frame) commands += fmt::format("wait {}\nstate\n", 1.0 / rate);
    std::vector<Vec3> path;
    for (const auto& answer : Playtest(commands, 0, fmt::format("--fps {}", rate))) {
      if (answer.contains("player")) path.push_back({answer["player"][0], answer["player"][1], answer["player"][2]});
    }
    const float halfUp = path.front().y + 0.5f;
    const auto above = [&](size_t i) { return path[i].y > halfUp; };
    const auto through = [&](size_t i) {
      return Lerp(path[i - 1], path[i], InverseLerp(path[i - 1].y, path[i].y, halfUp));
    };
    size_t up = 1;
    while (up < path.size() && !above(up)) ++up;
    size_t down = up;
    while (down < path.size() && above(down)) ++down;
    if (down == path.size()) {
      ADD_FAILURE() << "no landing at " << rate;
      return {};
    }
    return {Length(Flat(path[1] - path[0])) * static_cast<float>(rate),
            std::ranges::max(path, {}, &Vec3::y).y + 0.5f - halfUp, Length(Flat(through(down) - through(up)))};
  };

  const RunningJump usual = jumpAt(60);
  EXPECT_NEAR(usual.height, 2.87f, 0.05f);
  for (const int rate : {30, 144}) {
    const RunningJump jump = jumpAt(rate);
    EXPECT_NEAR(jump.speed, usual.speed, 0.1f) << rate;
    EXPECT_NEAR(jump.height, usual.height, 0.02f) << rate;
    EXPECT_NEAR(jump.span, usual.span, 0.02f) << rate;
  }
  for (const char* refused : {"--fps 5", "--fps 500", "--fps fast"}) {
    EXPECT_EQ(Shell(fmt::format("{} {} < /dev/null 2>&1", PLAYTEST_PROGRAM, refused)).status, 1) << refused;
  }
}

TEST_F(Programs, AFindInstalledInWaveDashOutlastsAKill) {
  const std::string key = fmt::format("RuvoriZozerer_StoragePointFull_{}", kFirstSlotId);
  ASSERT_NO_FATAL_FAILURE(PlayUntilStoredAndKill("scene 2\nautoplay 120\nwait 600\n", key));
  const auto after = Playtest(fmt::format("scene 2\nwait 2\nget {}\n", key), 0);
  ASSERT_EQ(after.size(), 3);
  EXPECT_THAT(after[2]["value"].get<std::string>(), ::testing::MatchesRegex("[A-Za-z]+_[a-z_]+\\|1\\|.*"));
}

TEST_F(Programs, AFindInstalledInLavaLootersOutlastsAKillAndAVisitLeftInItsFirstFrame) {
  // The first slot of the house stands where Wave Dash's does, under the mode's own prefix.
  const std::string key = fmt::format("SurviveLava_StoragePointFull_{}", kFirstSlotId);
  ASSERT_NO_FATAL_FAILURE(PlayUntilStoredAndKill("scene 12\nautoplay 180\nwait 600\n", key));
  const auto after =
      Playtest(fmt::format("scene 12\nscene 0\nscene 12\nwait 2\nget {}\nget RuvoriZozerer_StoragePointFull_{}\n", key,
                           kFirstSlotId),
               0);
  ASSERT_EQ(after.size(), 6);
  EXPECT_THAT(after[4]["value"].get<std::string>(), ::testing::MatchesRegex("[A-Za-z]+_[a-z_]+\\|1\\|.*"));
  EXPECT_TRUE(after[5]["value"].is_null()) << "Wave Dash's house is its own";
}

}  // namespace
}  // namespace tumble
